/*
 * Supplies the league timers with their text and the conditions to show and end them, as functions
 * that can be asked again whenever the state changes. It also restarts a timer when a new league
 * is announced.
 */
#include "competitions/ui/league_timer.h"

#include "competitions/league/league_helper.h"
#include "competitions/tournament/tournament_helper.h"

namespace belay::competitions {

using TimerType = views::Timer::TimerType;

views::Timer& FollowLeague(views::Timer& timer) {
  LeagueHelper::OnNewLeagueStart.Subscribe(timer, [&timer] {
    // A timer that isn't active and enabled is left alone.
    if (timer.IsActiveAndEnabled()) timer.Restart();
  });
  return timer;
}

views::Timer::Source LeagueCountdown(TimerType type) {
  // Without an active tournament the text invites the player to join; with one, it gives the time
  // left, or says that it has ended.
  const auto leagueTime = []() -> std::optional<std::string> {
    if (!TournamentHelper::IsTournamentActive()) return "JOIN";
    return TournamentHelper::IsCurrentTournamentActive() ? TournamentHelper::GetActiveTournamentRemainingTimeString()
                                                         : "ENDED";
  };
  switch (type) {
    case TimerType::Leaderboard:
      return {.isShown =
                  [] {
                    // Having had an earlier tournament is enough, so the board's timer can also
                    // show between two of them.
                    const bool begun =
                        TournamentHelper::IsTournamentActive() || TournamentHelper::GetPreviousTournamentType();
                    return begun && TournamentHelper::CanParticipate();
                  },
              .isEnded = [] { return TournamentHelper::IsCurrentTournamentEnded(); },
              .text = leagueTime};
    case TimerType::HudLeague:
      return {.isShown = [] { return TournamentHelper::CanParticipate(); }, .text = leagueTime};
    default: return {.onEnd = [] { Log::Error("--- ERROR! TIMER ENUM TYPE NOT ASSIGNED! ---"); }};
  }
}

}  // namespace belay::competitions
