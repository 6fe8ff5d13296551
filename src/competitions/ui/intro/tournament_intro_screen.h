#pragma once

#include <vector>

#include "competitions/ui/screen_parameters.h"
#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"
#include "framework/ui/vanu_button.h"

namespace belay::competitions {

// One tournament's plate on the intro's track.
class TournamentNamePanel : public Component {
 public:
  Handle<Animator> plateAnimation;

  // Neither done nor locked, and not yet the player's.
  void Reset() { plateAnimation->Play("Waiting"); }
  void PlayCompletedAnimation() { plateAnimation->Play("Tournament_Completed"); }
  void PlayInactiveAnimation() { plateAnimation->Play("TournamentPlatesDisabled"); }
  void PlayActiveAnimation() { plateAnimation->Play("Tournament_Active"); }
};

// Shows how far the player has come through the three tournaments. Continuing starts a first one.
class TournamentIntroScreen : public BaseScreen {
 public:
  Handle<VanuButton> continueButton;
  Handle<Slider> slider;
  // In order of type.
  std::vector<Handle<TournamentNamePanel>> tournamentNamePanels;
  Handle<Text> continueAreaText;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;

 private:
  void PlayFillAnimation(int activeTournament);
  void OnContinueClick();
  void Proceed();

  TournamentIntroScreenParameters _parameters;
};

void BuildTournamentIntroScreen(Node& root);

}  // namespace belay::competitions
