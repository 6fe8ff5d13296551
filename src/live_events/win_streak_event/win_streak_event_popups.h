/*
 * Declares the popups around a run: the intro that offers it, the start screen that gathers the
 * participants and the reward screen that presents a payout. Their handles must be set before
 * PrepareOnce, which adds the listeners through them, while Prepare sets up a single showing.
 */
#pragma once

#include "engine/text/text.h"
#include "framework/ui/vanu_button.h"
#include "live_events/win_streak_event/screen_parameters.h"
#include "views/avatar_visual_updater.h"
#include "views/profiles_bubble.h"

namespace belay::live_events {

class WinStreakEventIntroScreen : public BaseScreen {
 public:
  EventStage eventStage{};
  Handle<VanuButton> exitButton;
  // Prepare leaves at most one of these two active.
  Handle<VanuButton> startButton;
  Handle<VanuButton> rewardedButton;
  // Takes the place of both start buttons.
  Handle<Node> lockPanel;
  Handle<Text> introText;
  Handle<Text> descriptionText;
  Handle<Text> prizeText;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;

 private:
  void StartButtonClick();
  void StartRun();

  // Goes into the ad caller's name and on to StartEvent.
  std::string _source;
  // Called on exit, or moved to the start screen when a run starts, which leaves it null here.
  Action _onFlowComplete;
};

// Counts the participants in.
class WinStreakEventStartScreen : public OnCompleteScreen {
 public:
  EventStage eventStage{};
  Handle<VanuButton> startButton;
  Handle<views::ProfilesBubble> profilesBubble;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;

 private:
  void StartBubble();
  void StartButtonClick();
};

// Shows the player's share of a pot, which was granted with the win.
class WinStreakEventRewardScreen : public BaseScreen {
 public:
  Handle<Node> bigReward;
  Handle<Node> halfReward;
  Handle<Text> winnerText;
  Handle<Text> rewardAmountText;
  Handle<views::AvatarVisualUpdater> userAvatarVisual;
  // Fixed slots, filled from the front.
  std::vector<Handle<views::AvatarVisualUpdater>> botAvatars;
  Handle<VanuButton> claimButton;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;

 private:
  Action _onComplete;
};

}  // namespace belay::live_events
