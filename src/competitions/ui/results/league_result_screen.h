#pragma once

#include <array>

#include "competitions/tournament/tournament_types.h"
#include "competitions/ui/results/league_reward_bar.h"
#include "competitions/ui/screen_parameters.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "framework/inventory/reward_data.h"
#include "framework/ui/vanu_button.h"

namespace belay::competitions {

// Closes an ended league. Showing it pays the prize and starts the next league in one frame, hence in one save:
// a kill can neither repeat the prize nor lose it. Claiming only lets the counters catch up.
class LeagueResultScreen : public BaseScreen {
 public:
  Handle<VanuButton> claimButton;
  Handle<Text> title;
  Handle<Text> content;
  Handle<Image> trophy;
  Handle<LeagueRewardBar> coinReward;
  Handle<Text> boosterAmount;
  Handle<Image> boosterImage;
  Handle<Node> confetti;
  Handle<Animator> animator;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;

 private:
  void OnClaimClicked();

  std::array<RewardData, 2> _rewards;
  Action _onFlowComplete;
  bool _canStartNewTournament = false;
};

void BuildLeagueResultScreen(Node& root, TournamentType type);

}  // namespace belay::competitions
