#pragma once

#include "engine/ui/scroll_view.h"
#include "framework/ui/vanu_button.h"
#include "live_events/win_streak_event/screen_parameters.h"
#include "live_events/win_streak_event/win_streak_event_character.h"
#include "live_events/win_streak_event/win_streak_event_counters.h"
#include "live_events/win_streak_event/win_streak_event_screen_item.h"

namespace belay::live_events {

// The ladder of a run, with everyone's balloons at the present step: to look at, or to show a win or a loss.
class WinStreakEventScreen : public BaseScreen {
 public:
  // Follows the ladder at a fraction of its speed.
  struct CloudLayer {
    Handle<Node> node;
    float speed;
    bool showsWhenCompleted;
  };

  explicit WinStreakEventScreen(EventStage eventStage) : eventStage(eventStage) {}

  const EventStage eventStage;
  Handle<VanuButton> exitButton;
  Handle<VanuButton> tapToContinueButton;
  // Has "ShowDelayed" and "ShowInstantly".
  Handle<Animator> tapToContinueButtonAnimator;
  Handle<ScrollView> scroll;
  // These three lie in the scroll view's content; the first two cover it.
  Handle<Node> itemParent;
  Handle<Node> characterParent;
  Handle<Node> ground;
  std::vector<CloudLayer> clouds;
  Handle<WinStreakEventParticipantCount> participantCount;
  Handle<WinStreakEventStageCount> stageCount;
  Handle<Node> eventCompleteText;
  Handle<Node> eventFailedText;
  Handle<Node> eventActivatedText;
  Handle<Text> timerText;
  Handle<Text> completedTimerText;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;

 protected:
  void OnLateUpdate() override;

 private:
  void ExitButtonClick();
  void UpdateLayoutForBanner();
  void UpdateEventTexts(bool isWin, bool isLose);
  void BuildLadder(bool isWin, bool isLose);
  void InstantiateCharacters(float lineY, bool withDropped);
  WinStreakEventCharacter& AddCharacter(Vec2 position, std::optional<BotInfo> bot);
  void SetInitialPosition(bool isFirstOpen, bool canScroll);
  void PlayWinAnimation(Action onComplete);
  void PlayBotAnimations();
  void PlayLoseAnimation(SceneType sceneAfterEnd);

  // By step.
  std::vector<Handle<WinStreakEventScreenItem>> _items;
  Handle<WinStreakEventCharacter> _player;
  std::vector<Handle<WinStreakEventCharacter>> _bots;
  int _winCount = 0;
  Action _onFlowComplete;
};

}  // namespace belay::live_events
