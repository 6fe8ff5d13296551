#pragma once

#include "competitions/level_race/level_race_leaderboard_item.h"
#include "engine/animation/animator.h"
#include "framework/screens/base_screen.h"
#include "framework/ui/vanu_button.h"

namespace belay::competitions {

// The first race is free; each later one costs an ad.
class LevelRaceIntroScreen : public OnCompleteScreen {
 public:
  // Takes the place of both join buttons.
  Handle<Node> levelLockPanel;
  Handle<VanuButton> adButton;
  Handle<VanuButton> freeButton;
  Handle<VanuButton> closeButton;
  Handle<Text> descriptionText;
  Handle<Text> screenLockText;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;

 private:
  void OnAdButtonClicked();
  void Join();
};

class LevelRaceLeaderboardScreen : public OnCompleteScreen {
 public:
  LevelRaceItems Items;
  Handle<Text> timeLeftText;
  Handle<Text> descriptionText;
  Handle<VanuButton> backButton;
  Handle<VanuButton> continueButton;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;
};

// The final standings. Continuing pays the prize and resets the race in one frame, so both are saved together.
class LevelRaceLeaderboardEndScreen : public OnCompleteScreen {
 public:
  LevelRaceItems Items;
  Handle<Text> endText;
  Handle<Text> continueText;
  Handle<VanuButton> successContinueButton;
  // Over the board, for a player who has won a prize.
  Handle<Node> successPanel;
  Handle<Text> successText;
  Handle<Node> successTaptoContinueText;
  Handle<VanuButton> fullScreenSuccessContinueButton;
  std::vector<Handle<Node>> successPanelWinnerImages;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;

 private:
  void ShowSuccessPanel();
  void CloseSuccessPanel();
  void OnContinueClicked();

  int _userOrder = 0;
};

class LevelRaceClaimChest : public Component {
 public:
  static constexpr const char* kOpenState = "RailRaceChestOpen";

  Handle<Animator> animator;
  // The labels of item widgets; one without a reward is hidden.
  std::vector<Handle<Text>> rewardTexts;

  void Prepare(std::vector<RewardData> rewards);
  void Play(Action onEnd);

  // Called by the clip.
  void PlaySound();
  void OnClaimEnd();

 private:
  std::vector<RewardData> _rewards;
  Action _onClaimEnd;
};

struct LevelRaceClaimScreenParameters : BaseScreenParameters {
  int order = 0;
  // Already granted, and held for display.
  std::vector<RewardData> rewards;
  Action onComplete;

  void OnNotShown() const override { Invoke(onComplete); }
};

class LevelRaceClaimScreen : public BaseScreen {
 public:
  // By place.
  std::vector<Handle<LevelRaceClaimChest>> chests;
  Handle<VanuButton> continueButton;
  Handle<Text> endText;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;
  void HideScreen(const std::string& source = {}) override;

 private:
  Action _onComplete;
};

}  // namespace belay::competitions
