#pragma once

#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"
#include "live_events/win_streak_event/stage_look.h"

namespace belay::live_events {

// One row of the ladder: the climb to a step, which lies along its top edge.
class WinStreakEventScreenItem : public Component {
 public:
  Handle<Slider> slider;
  // On the badge that marks the player's step, and on the one that marks the start or a pot.
  Handle<Text> numberTextSlider;
  Handle<Text> numberText;
  Handle<Node> levelDotLine;
  // The pot of an ordinary step, and that of the last.
  Handle<Animator> rewardObject1;
  Handle<Animator> rewardObject2;

  void Prepare(int index, int currentIndex, bool isWin, bool isLose);
  void PlayRiseAnimation();

 private:
  int _index = 0;
  Handle<Animator> _currentRewardObject;
};

WinStreakEventScreenItem& AddLadderRow(Node& parent, EventStage stage);

}  // namespace belay::live_events
