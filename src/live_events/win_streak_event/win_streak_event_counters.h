#pragma once

#include "engine/animation/animator.h"
#include "engine/text/text.h"

namespace belay::live_events {

// "12/100", whose first number rolls through a window like an odometer.
class RollingCount : public Component {
 public:
  // The number on show, and the next higher one above it.
  Handle<Text> lowerText;
  Handle<Text> upperText;
  Handle<Text> maximumText;
  Handle<Animator> endAnimation;

 protected:
  void Show(int number, int maximum);
  void Roll(int from, int to, float duration);

 private:
  void ShowBetween(float value);
};

class WinStreakEventParticipantCount : public RollingCount {
 public:
  // For an animation it starts from before the last drop.
  void Prepare(bool forAnim);
  void PlayAnimation();
};

class WinStreakEventStageCount : public RollingCount {
 public:
  // For a win it starts from the step before.
  void Prepare(bool isWin);
  void PlayAnimation(bool isWin);
};

WinStreakEventParticipantCount& AddParticipantCount(Node& parent);
WinStreakEventStageCount& AddStageCount(Node& parent);

}  // namespace belay::live_events
