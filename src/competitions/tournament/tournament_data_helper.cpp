/*
 * Keeps the saved league record and the loaded data files in one state that lasts for the run.
 * GetPersistedData reads the save on first use and creates a record when there is none to read;
 * SetPersistedData updates the save and the cache together. GetEventData finds the file for a
 * type, difficulty and tier, and when it is missing marks the league as migrated and turns to the
 * fall-back folder. From then on GetDifficulty, when asked to check, leads straight to that
 * folder.
 */
#include "competitions/tournament/tournament_data_helper.h"

#include "competitions/tournament/persisted_types.h"
#include "competitions/tournament/tournament_helper.h"
#include "config/config_system.h"
#include "engine/core/resources.h"
#include "framework/time/date_time_utils.h"

namespace belay::competitions {
namespace {

using tournament::PersistedTypes;

struct State {
  std::optional<LeaguePersistedData> league;
  // By path. A missing file is remembered too, so that it is reported once.
  std::map<std::string, std::optional<TournamentEventData>> files;
  std::optional<TournamentBotsOffsetData> offsets;
};

// Created on the first call, so it does not depend on the start-up order of other statics.
State& GetState() {
  static State state;
  return state;
}

}  // namespace

const LeaguePersistedData& TournamentDataHelper::GetPersistedData() {
  std::optional<LeaguePersistedData>& league = GetState().league;
  if (league) return *league;

  constexpr auto kItem = PersistedTypes::LeaguePersistedData;
  const std::string text = PersistenceManager::GetRecordText(kItem);
  if (!text.empty()) league = TryFromJson<LeaguePersistedData>(text, fmt::format("The saved {}", kItem.Key));
  // Reached with no saved text and also with text that does not parse; in both cases the new
  // record replaces what was saved.
  if (!league) {
    LeaguePersistedData fresh;
    fresh.JoinTimeSeconds = DateTimeUtils::GetSecondsSinceEpochLocal();
    // This asks for the difficulty without the migration check. With the check it would come back
    // to GetPersistedData while the cache is still empty, and recurse without end.
    fresh.PartialData = GetDefaultPartialData();
    // Also fills the optional that league refers to, which makes the return below valid.
    SetPersistedData(std::move(fresh));
  }
  return *league;
}

void TournamentDataHelper::SetPersistedData(LeaguePersistedData record) {
  // The save comes first, because the next line moves the record away.
  PersistenceManager::SetRecord(PersistedTypes::LeaguePersistedData, record);
  GetState().league = std::move(record);
}

int TournamentDataHelper::GetDifficulty(bool migrationCheckEnabled) {
  if (migrationCheckEnabled && GetPersistedData().isMigrationLeague) return MIGRATION_DATA_INDEX;
  switch (TournamentHelper::GetActiveTournamentType()) {
    case TournamentType::Tournament1: return ConfigSystem::GetInt(ConfigKey::Tournament1Difficulty);
    case TournamentType::Tournament2: return ConfigSystem::GetInt(ConfigKey::Tournament2Difficulty);
    case TournamentType::Tournament3: return ConfigSystem::GetInt(ConfigKey::Tournament3Difficulty);
  }
  throw std::logic_error("Invalid tournament type");
}

// A lookup can change the save: a missing file sets isMigrationLeague on the stored record.
const TournamentEventData* TournamentDataHelper::GetEventData(std::optional<TournamentType> type,
                                                              std::optional<int> difficulty) {
  if (!type) type = TournamentHelper::GetActiveTournamentType();
  if (!difficulty) difficulty = GetDifficulty(true);
  const LeaguePersistedData& league = GetPersistedData();

  // try_emplace adds an empty entry for a new path and leaves a known one alone, so each path is
  // loaded once. Map entries do not move when others are added, so pointers handed out earlier
  // stay valid.
  const auto [entry, isNew] = GetState().files.try_emplace(EventDataPath(*type, *difficulty, league.LeagueType));
  auto& [path, file] = *entry;
  if (isNew) {
    file = Resources::Load<TournamentEventData>(path);
    for (const std::string& fault : file ? file->Faults : std::vector<std::string>{}) {
      Log::Error("[league] {} has a faulty entry, which is skipped: {}", path, fault);
    }
  }
  if (file) return &*file;

  if (isNew) Log::Error("League Event Data not found for {}-{}. Starting migration", *difficulty, league.LeagueId);
  // Ends the recursion: if the fall-back folder has no file either, there is nothing further to
  // try.
  if (*difficulty == MIGRATION_DATA_INDEX) {
    if (isNew) Log::Error("Migration data missing");
    return nullptr;
  }
  if (!league.isMigrationLeague) {
    // The reference is const and points into the cache, so the change is made on a copy and stored
    // through SetPersistedData.
    LeaguePersistedData migrated = league;
    migrated.isMigrationLeague = true;
    SetPersistedData(std::move(migrated));
  }
  // Goes one level deep at most. A missing file for difficulty 3, say, leads to 100, which returns
  // its file or null.
  return GetEventData(type, MIGRATION_DATA_INDEX);
}

const TournamentBotsOffsetData& TournamentDataHelper::GetOffsetData(std::optional<TournamentType> type,
                                                                    std::optional<int> difficulty) {
  std::optional<TournamentBotsOffsetData>& offsets = GetState().offsets;
  if (!offsets) {
    const std::string path = OffsetDataPath(type.value_or(TournamentHelper::GetActiveTournamentType()),
                                            difficulty.value_or(GetDifficulty(true)));
    // A missing file is kept as a default record, so the load is not tried again.
    offsets = Resources::Load<TournamentBotsOffsetData>(path).value_or(TournamentBotsOffsetData());
  }
  return *offsets;
}

std::vector<LeaguePartialProgressData> TournamentDataHelper::GetDefaultPartialData() {
  return {{.Difficulty = GetDifficulty(false), .startSeconds = DateTimeUtils::GetStartSecondOfWeekUTC()}};
}

EndInfo TournamentDataHelper::GetEndInfo(int index) {
  const TournamentEventData* file = GetEventData();
  // With no file, index 4 gives Rank 5 with no rewards and no change of league.
  return file ? file->EndInfoAt(index) : EndInfo{.Rank = index + 1};
}

}  // namespace belay::competitions
