#pragma once

#include "competitions/league/league_data.h"
#include "competitions/tournament/tournament_event_data.h"

namespace belay::competitions {

// The stored league record, and the data files that go with it.
class TournamentDataHelper {
 public:
  // The difficulty folder that a league falls back to when its own file is missing.
  static constexpr int MIGRATION_DATA_INDEX = 100;

  // The reference shows each later save; copy the record to keep an old league.
  static const LeaguePersistedData& GetPersistedData();
  static void SetPersistedData(LeaguePersistedData record);

  // Of the active type; with the check, the fall-back folder for a league that has moved there.
  static int GetDifficulty(bool migrationCheckEnabled);
  // For the league record's tier, and by default the active type and its difficulty. Null when even the fall-back is
  // missing. A file lasts for the whole run.
  static const TournamentEventData* GetEventData(std::optional<TournamentType> type = {},
                                                 std::optional<int> difficulty = {});
  // The file that was first asked for answers for the whole run.
  static const TournamentBotsOffsetData& GetOffsetData(std::optional<TournamentType> type = {},
                                                       std::optional<int> difficulty = {});
  static std::vector<LeaguePartialProgressData> GetDefaultPartialData();

  // What finishing in that 0-based place of the running league brings.
  static EndInfo GetEndInfo(int index);
};

}  // namespace belay::competitions
