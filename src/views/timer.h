#pragma once

#include "engine/animation/animator.h"
#include "engine/core/routine.h"
#include "engine/text/text.h"

namespace belay::views {

// The countdown label of a league or a live event. It goes on the node that holds the label and its plate.
class Timer : public Component {
 public:
  BELAY_MEMBER_ENUM(TimerType, Leaderboard, Result, HudLeague, PVP, SeasonalEvent, LimitedTimeOffer);

  Timer(Text& timeLeftText, TimerType type) : timeLeftText(timeLeftText), type(type) {}

  Handle<Text> timeLeftText;
  TimerType type;
  // If there is one, it has "LeagueTimerAnimation" and "LeagueEndedAnim".
  Handle<Animator> animator;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  bool ShouldShow() const;
  std::optional<std::string> CurrentText() const;
  Routine Refresh();

  RoutineHandle _refresh;
};

// On a dark pill with a clock. The widget is the timer's node.
Timer& AddTimer(Node& parent, Timer::TimerType type, Vec2 size = {360, 92});

}  // namespace belay::views
