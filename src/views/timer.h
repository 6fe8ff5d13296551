#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/text/text.h"

namespace belay::views {

// A countdown label, on the node that holds the label and its plate. It reads its source when it is enabled and
// writes the text then and every second after; what the time is, it leaves to whoever adds it.
class Timer : public Component {
 public:
  // The kinds of label the game has. The timer itself reads none: the league makes its own into sources.
  BELAY_MEMBER_ENUM(TimerType, Leaderboard, Result, HudLeague, PVP, SeasonalEvent, LimitedTimeOffer);

  struct Source {
    // Read when enabled: a label not shown stays hidden until it is enabled again.
    std::function<bool()> isShown = [] { return true; };
    // Read when enabled, to pick the animator's clip.
    std::function<bool()> isEnded = [] { return false; };
    // The text now; none ends the countdown.
    std::function<std::optional<std::string>()> text;
    // Once the countdown has ended.
    Action onEnd;
  };

  Timer(Text& timeLeftText, Source source) : timeLeftText(timeLeftText), _source(std::move(source)) {}

  Handle<Text> timeLeftText;
  // If there is one, it has "LeagueTimerAnimation" and "LeagueEndedAnim".
  Handle<Animator> animator;

  // Reads the source afresh, as when enabled; for a change that the clock does not show.
  void Restart();

 protected:
  void OnEnable() override { Restart(); }

 private:
  Routine Refresh();

  Source _source;
  RoutineHandle _refresh;
};

// On a dark pill with a clock. The widget is the timer's node.
Timer& AddTimer(Node& parent, Timer::Source source, Vec2 size = {360, 92});

}  // namespace belay::views
