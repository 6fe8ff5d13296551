/*
 * Keeps the seasonal event's state as one persisted record and looks up its rewards by stage and
 * its seconds by level. GetPersistedData returns a copy, so a change takes effect only once the
 * whole record goes back through UpdatePersistedData. Durations are sought in the config first,
 * then in the shipped table, and then fall back to a constant.
 */
#include "live_events/seasonal_event/seasonal_event_data.h"

#include <algorithm>

#include "config/config_system.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "gameplay/progress/level_helper.h"

namespace belay::live_events {
namespace {

// For a level that neither table lists, such as one from a downloaded folder.
constexpr int kUnlistedLevelSeconds = 45;

std::optional<int> FindDuration(const SeasonalEventLevelData& table, int level) {
  // A table without LevelData counts as listing no levels. If a level is listed twice, the first
  // entry wins.
  if (!table.LevelData) return std::nullopt;
  const auto entry = std::ranges::find(*table.LevelData, level, &LevelData::Level);
  return entry == table.LevelData->end() ? std::nullopt : std::optional(entry->Duration);
}

std::optional<std::string> FindProblem(const std::string& text) {
  // Parse errors are caught and returned as text like the other problems. An empty list passes,
  // since it has no entry to fail the check.
  try {
    const auto table = FromJson<SeasonalEventLevelData>(text);
    if (!table.LevelData) return "LevelData is missing";
    for (const LevelData& entry : *table.LevelData) {
      if (entry.Level <= 0 || entry.Duration <= 0) return "Every Level and Duration must be above 0";
    }
    return std::nullopt;
  } catch (const JsonError& error) {
    return error.what();
  }
}

}  // namespace

SeasonalEventPersistedData SeasonalEventData::GetPersistedData() {
  // Writes the default state first when nothing is stored yet, so that the read below finds a
  // record.
  if (PersistenceManager::GetRecordText(SeasonalEventPersistedItem).empty()) ResetEvent();
  auto data = PersistenceManager::GetRecord<SeasonalEventPersistedData>(SeasonalEventPersistedItem);
  // Gives exactly three flags, whatever was stored: a list of two gains a false, and a longer one
  // loses its tail.
  data.ShownPhases.resize(kSeasonalPhaseCount);
  return data;
}

void SeasonalEventData::UpdatePersistedData(const SeasonalEventPersistedData& data) {
  PersistenceManager::SetRecord(SeasonalEventPersistedItem, data);
}

void SeasonalEventData::UpdateProgress(int newProgress) {
  SeasonalEventPersistedData data = GetPersistedData();
  data.Progress = newProgress;
  UpdatePersistedData(data);
}

void SeasonalEventData::TryUpdateEventWinLevel() {
  SeasonalEventPersistedData data = GetPersistedData();
  // 0 stands for not yet recorded, so the first call fixes the level and later ones leave it until
  // ResetEvent.
  if (data.EventCompleteLevel != 0) return;
  data.EventCompleteLevel = gameplay::LevelHelper::GetLevelIndex();
  UpdatePersistedData(data);
}

const SeasonalEventRewards& SeasonalEventData::EventRewards() {
  static const SeasonalEventRewards rewards = [] {
    auto loaded =
        Resources::Load<SeasonalEventRewards>("EventData/SeasonalEventRewards").value_or(SeasonalEventRewards());
    // Stage 0 has no reward, so three stages need two entries, and stage 2 reads entry 1. Absent
    // data is padded with empty entries.
    loaded.Phases.resize(kSeasonalPhaseCount - 1);
    return loaded;
  }();
  return rewards;
}

bool SeasonalEventLevelData::TryValidate(const std::string& text, bool debuggingEnabled) {
  const std::optional<std::string> problem = FindProblem(text);
  // The flag decides only whether the problem is logged; the result is the same either way.
  if (problem && debuggingEnabled) Log::Error("SeasonalEventLevelData is invalid: {}", *problem);
  return !problem;
}

std::optional<int> SeasonalEventLevelDataHelper::GetDurationFromConfig(int level) {
  return FindDuration(ConfigSystem::GetJson<SeasonalEventLevelData>(ConfigKey::SeasonalEventGamePlayDurations), level);
}

int SeasonalEventLevelDataHelper::GetDurationForLevel(int level) {
  // The config is asked on every call, while the shipped table is loaded once, the first time the
  // config lacks a level. A level found in neither gets 45.
  if (const std::optional<int> configured = GetDurationFromConfig(level)) return *configured;
  static const auto shipped =
      Resources::Load<SeasonalEventLevelData>("EventData/SeasonalEventDurations").value_or(SeasonalEventLevelData());
  return FindDuration(shipped, level).value_or(kUnlistedLevelSeconds);
}

}  // namespace belay::live_events
