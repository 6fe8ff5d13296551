#pragma once

#include <string>

#include "competitions/tournament/tournament_types.h"
#include "engine/core/event.h"

namespace belay::competitions {

// The sequence of tournaments: the one-hour, the 24-hour, then the weekly league for good. Times are epoch seconds.
class TournamentHelper {
 public:
  static inline constinit Event<> OnTournamentStart;
  static inline constinit Event<> OnTournamentBreakStart;

  static int OpenLevel();
  static bool CanParticipate();
  static bool IsTournamentEnabled(TournamentType type);
  static bool IsAllTournamentsEnabled();
  static std::string GetTournamentName(TournamentType type);

  static const TournamentPersistedData& GetPersistedData();
  static void UpdatePersistedData();

  // The furthest type that has been started, or else the first that is enabled.
  static TournamentType GetActiveTournamentType();
  static TournamentType GetFirstEnabledTournamentType();
  static std::optional<TournamentType> GetPreviousTournamentType();
  static TournamentStatus GetStatus(TournamentType type);
  static TournamentStatus GetActiveTournamentStatus();
  // 0 and 1 for the two tournaments, then one for each tier.
  static int GetNormalizedLeagueIndex();

  // The sequence has begun.
  static bool IsTournamentActive();
  // Wins earn trophies: a league is running or awaits its result, and the menu flow is not holding it back.
  static bool IsAnyTournamentActive();
  // As above, and it has not been ended.
  static bool IsCurrentTournamentActive();
  static bool IsCurrentTournamentEnded();
  static bool IsReadyToMultiply();
  static std::string GetActiveTournamentRemainingTimeString();

  static bool IsWeekFinished(int64_t joinTimeSeconds);
  // The last weekday, from Monday 0, that bots have played.
  static int GetProgressCalculationStartDayIndex();
  static int64_t GetActualStartTimeForTournament(TournamentType type);
  static int64_t GetEndTimeFromStartTime(int64_t start, TournamentType type);

  static bool CanPromote();
  // Marks a league whose time is up as won or failed.
  static void EndTournamentIfNeeded();
  // Unless it is the first, closes the ended league and advances. False when that begins a break instead.
  static bool TryStartNewTournament(bool isFirstTournament);
  // Leaves saving the tournament record to the caller.
  static void ResetProgress();
  static void ForceToTournament3();
  // Turns the league of a save from before the tournaments into the weekly league.
  static void MigrateTournament();

 private:
  static void FinishTournament(TournamentType type);
  // The rank is 0-based.
  static bool TryUpdateActiveTournament(int userRank);
};

}  // namespace belay::competitions
