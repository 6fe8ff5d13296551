#pragma once

#include "competitions/ui/board/league_board.h"
#include "competitions/ui/board/league_name_panel.h"
#include "competitions/ui/screen_parameters.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "framework/ui/vanu_button.h"

namespace belay::competitions {

// The whole board of the running league. Once the league has ended, the only way on is to claim its result.
class LeagueLeaderboradScreen : public BaseScreen {
 public:
  Handle<VanuButton> continueButton;
  Handle<VanuButton> claimButton;
  Handle<VanuButton> backButton;
  Handle<VanuButton> infoButton;
  Handle<LeagueNamePanel> namePanel;
  Handle<Image> background;
  Handle<LeagueBoard> board;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;
  // The page's opening calls this.
  void StartParticles() { namePanel->StartParticles(); }

 private:
  void OnClaimButtonClicked();
  void OnContinueButtonClicked();
  void InfoButtonClicked();

  Action _onFlowComplete;
};

void BuildLeagueLeaderboardScreen(Node& root, TournamentType type);

}  // namespace belay::competitions
