/*
 * Drives a label from a source of callbacks. Restart decides whether it shows and which clip
 * plays, then Refresh rewrites the text each second until the source returns none.
 */
#include "views/timer.h"

#include "ui_kit/kit.h"

namespace belay::views {

using namespace ui_kit;

void Timer::Restart() {
  // Comes before the early return, so a timer that is now hidden does not keep an old routine
  // running to its onEnd.
  _refresh.Stop();
  GetNode().visible = _source.isShown();
  if (!GetNode().visible) return;
  if (animator) animator->Play(_source.isEnded() ? "LeagueEndedAnim" : "LeagueTimerAnimation");
  _refresh = StartRoutine(WhileEnabled(), Refresh());
}

Routine Timer::Refresh() {
  // A source without a text function ends at once.
  while (const std::optional<std::string> text = _source.text ? _source.text() : std::nullopt) {
    timeLeftText->SetText(*text);
    co_await Seconds(1, TimeBase::Real);
  }
  if (_source.onEnd) _source.onEnd();
}

Timer& AddTimer(Node& parent, Timer::Source source, Vec2 size) {
  Text& label = AddCounter(parent, "icons/clock", "", size);
  Node& plate = PlateOf(label).Named("Timer");
  Node& clock = *plate.Find("Icon");
  auto& animator = plate.Add<Animator>()
                       .Add(Sway(clock, 7, 2).Named("LeagueTimerAnimation"))
                       .Add(Beckon(clock, 1.4f).Named("LeagueEndedAnim"));
  auto& timer = plate.Add<Timer>(label, std::move(source));
  timer.animator = animator;
  return timer;
}

}  // namespace belay::views
