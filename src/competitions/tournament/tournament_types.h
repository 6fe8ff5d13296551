#pragma once

#include <map>
#include <optional>

#include "engine/core/record.h"

namespace belay::competitions {

// In the order in which the player meets them: one hour, one day, then the weekly league.
BELAY_ENUM(TournamentType, Tournament1, Tournament2, Tournament3);
// Failed and Won wait for their result screen; Completed has been left behind.
BELAY_ENUM(TournamentStatus, Inactive, Active, Failed, Completed, Won);
// The tiers of the weekly league.
BELAY_ENUM(LeagueType, Bronze, Silver, Gold, Platinum, Ruby, Legend);

inline constexpr int kDaysPerWeek = 7;
inline constexpr int kSecondsPerDay = 86400;

struct TournamentData {
  // In seconds.
  static constexpr int Duration(TournamentType type) {
    constexpr int Durations[] = {3600, kSecondsPerDay, kDaysPerWeek * kSecondsPerDay};
    return Durations[static_cast<int>(type)];
  }
};

struct TournamentPersistedData {
  std::map<TournamentType, TournamentStatus> TournamentStatuses{
      {TournamentType::Tournament1, TournamentStatus::Inactive},
      {TournamentType::Tournament2, TournamentStatus::Inactive},
      {TournamentType::Tournament3, TournamentStatus::Inactive}};
  // The type that was active when the sequence last advanced.
  std::optional<TournamentType> PreviousTournament;
  // The sequence is paused: the menu button hides and the intro is offered again.
  bool IsInBreak = false;
  BELAY_RECORD(TournamentStatuses, PreviousTournament, IsInBreak);
};

}  // namespace belay::competitions
