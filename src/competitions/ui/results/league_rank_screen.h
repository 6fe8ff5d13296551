#pragma once

#include <vector>

#include "competitions/tournament/tournament_types.h"
#include "competitions/ui/screen_parameters.h"
#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "framework/ui/vanu_button.h"

namespace belay::competitions {

// One tier of the ladder. Its states are "RankIdle", and "RankUp", "RankDown" and "RankStabil" for the player's.
class LeagueRankItem : public Component {
 public:
  Handle<Animator> animator;
  // The glow of the player's tier.
  Handle<Node> rankBg;

  void PlayAnimation(Action onComplete, std::string_view animationName);
  void SetRankBgEnable(bool enabled) { rankBg->SetActive(enabled); }
  // The clips call this as they end.
  void OnRankUpAnimComplete() { InvokeOnce(_onComplete); }

 private:
  Action _onComplete;
};

// The six tiers of the weekly league, with the player's move among them.
class LeagueRankScreen : public BaseScreen {
 public:
  Handle<VanuButton> backButton;
  Handle<VanuButton> continueButton;
  // In order of tier.
  std::vector<Handle<LeagueRankItem>> rankItems;
  Handle<Node> lockPanel;
  Handle<Text> lockText;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;

  void ShowTrophyVisuals() { SetTrophyVisualsActive(true); }
  void HideTrophyVisuals() { SetTrophyVisualsActive(false); }
  void SetParticleActive(bool isActive);
  // The player's climber calls this as it reaches its tier: that tier alone lights up.
  void UpdateRankVisuals(LeagueType leagueType);

 private:
  void SetTrophyVisualsActive(bool active);
  void LeaveLadder();
  void OnFirstStartButtonClicked();
  void OnContinueButtonClicked();
  void OnBackButtonClicked();

  bool _isFromInfo = false;
  Action _onFlowComplete;
};

void BuildLeagueRankScreen(Node& root);

}  // namespace belay::competitions
