/*
 * Declares the page that holds back its Continue button while the badges rain, and the function
 * that builds it, which has to set both handles before the page is prepared.
 */
#pragma once

#include "competitions/tournament/tournament_types.h"
#include "competitions/ui/intro/badge_participating.h"
#include "competitions/ui/screen_parameters.h"
#include "framework/ui/vanu_button.h"

namespace belay::competitions {

// The field gathering for a new tournament.
class TournamentParticipatingScreen : public OnCompleteScreen {
 public:
  Handle<VanuButton> continueButton;
  Handle<BadgeParticipating> badgeParticipating;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;
};

void BuildTournamentParticipatingScreen(Node& root, TournamentType type);

}  // namespace belay::competitions
