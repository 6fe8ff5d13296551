/*
 * Finds the chest for a level in a list that can repeat past its end. CurrentChests loads the list
 * for the configured version and keeps it until that version changes. GetDataForLevel first checks
 * that chests are enabled and open to the player, then folds an unlisted level back into the
 * repeating stretch.
 */
#include "economy/rewards/saga_chest_helper.h"

#include <map>

#include "config/config_system.h"
#include "engine/core/resources.h"
#include "gameplay/progress/level_helper.h"

namespace belay::economy {
namespace {

struct Chests {
  std::optional<int> version;
  std::map<int, SagaChestItemData> byLevel;
  int loopStart = 0;
  int period = 0;
};

const Chests& CurrentChests() {
  static Chests chests;
  const int version = ConfigSystem::GetInt(ConfigKey::SagaChestJson);
  if (chests.version == version) return chests;

  const auto file = Resources::Load<SagaChestData>(fmt::format("SagaChest{}", version)).value_or(SagaChestData{});
  chests = {.version = version, .loopStart = file.loopStart};
  // If a level is listed twice, the first entry stays.
  for (const SagaChestItemData& chest : file.data) chests.byLevel.emplace(chest.level, chest);
  // With a last chest at 50, an interval of 10 and a loop start of 20, the period is 50 + 10 - 20
  // = 40. An empty list leaves it at 0, which means no repeat.
  if (!file.data.empty()) chests.period = chests.byLevel.rbegin()->first + file.interval - file.loopStart;
  return chests;
}

}  // namespace

std::optional<SagaChestItemData> SagaChestHelper::GetDataForLevel(int level) {
  if (!ConfigSystem::GetBool(ConfigKey::SagaChestEnabled) ||
      gameplay::LevelHelper::GetLevelIndex() < ConfigSystem::GetInt(ConfigKey::SagaChestOpenLevel)) {
    return std::nullopt;
  }
  const Chests& chests = CurrentChests();
  if (!chests.byLevel.contains(level) && chests.period != 0) {
    // In that example level 60 becomes 20 + 40 % 40 = 20, and level 70 becomes 30. Level 15 stays
    // 15, since -5 % 40 is -5.
    level = chests.loopStart + (level - chests.loopStart) % chests.period;
  }
  const auto found = chests.byLevel.find(level);
  return found == chests.byLevel.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace belay::economy
