#include "views/timer.h"

#include "competitions/league/league_helper.h"
#include "competitions/tournament/tournament_helper.h"
#include "live_events/limited_time_offer/limited_time_offer_helper.h"
#include "live_events/seasonal_event/seasonal_event_helper.h"
#include "ui_kit/kit.h"

namespace belay::views {

using competitions::LeagueHelper;
using competitions::TournamentHelper;

using namespace ui_kit;

void Timer::OnCreate() {
  LeagueHelper::OnNewLeagueStart.Subscribe(this, [this] {
    if (IsActiveAndEnabled()) OnEnable();
  });
}

void Timer::OnEnable() {
  _refresh.Stop();
  GetNode().visible = ShouldShow();
  if (!GetNode().visible) return;
  if (animator) {
    const bool ended =
        type == TimerType::Result || (type == TimerType::Leaderboard && TournamentHelper::IsCurrentTournamentEnded());
    animator->Play(ended ? "LeagueEndedAnim" : "LeagueTimerAnimation");
  }
  _refresh = StartRoutine(WhileEnabled(), Refresh());
}

bool Timer::ShouldShow() const {
  if (type == TimerType::HudLeague) return TournamentHelper::CanParticipate();
  if (type != TimerType::Leaderboard) return true;
  const bool begun = TournamentHelper::IsTournamentActive() || TournamentHelper::GetPreviousTournamentType();
  return begun && TournamentHelper::CanParticipate();
}

std::optional<std::string> Timer::CurrentText() const {
  switch (type) {
    case TimerType::Leaderboard:
    case TimerType::HudLeague:
      if (!TournamentHelper::IsTournamentActive()) return "JOIN";
      return TournamentHelper::IsCurrentTournamentActive() ? TournamentHelper::GetActiveTournamentRemainingTimeString()
                                                           : "ENDED";
    case TimerType::SeasonalEvent:
      if (live_events::SeasonalEventHelper::IsEventCompleted()) return "ENDED";
      return live_events::SeasonalEventHelper::GetRemainingTimeString();
    case TimerType::Result: return "0s";
    case TimerType::LimitedTimeOffer: return live_events::LimitedTimeOfferHelper::GetRemainingTimeString();
    default: return std::nullopt;
  }
}

Routine Timer::Refresh() {
  while (const std::optional<std::string> text = CurrentText()) {
    timeLeftText->SetText(*text);
    co_await Seconds(1, TimeBase::Real);
  }
  Log::Error("--- ERROR! TIMER ENUM TYPE NOT ASSIGNED! ---");
}

Timer& AddTimer(Node& parent, Timer::TimerType type, Vec2 size) {
  Text& label = AddCounter(parent, "icons/clock", "", size);
  Node& plate = PlateOf(label).Named("Timer");
  Node& clock = *plate.Find("Icon");
  auto& animator = plate.Add<Animator>()
                       .Add(Sway(clock, 7, 2).Named("LeagueTimerAnimation"))
                       .Add(Beckon(clock, 1.4f).Named("LeagueEndedAnim"));
  auto& timer = plate.Add<Timer>(label, type);
  timer.animator = animator;
  return timer;
}

}  // namespace belay::views
