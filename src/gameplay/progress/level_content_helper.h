#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "gameplay/progress/level_info.h"

namespace belay::gameplay {

// Fetches the levels index and the coming level's file during a scene change, holding the change until it has them.
class LevelContentHelper {
 public:
  // May move a main level to another folder.
  using LevelFolderDecider = std::function<std::optional<int>(int levelIndex)>;
  // Lists the level files of a game type other than Normal.
  using CustomLevelLoader = std::function<void(std::vector<std::string>& keys)>;

  static void AddToInitializer();
  static void SetLevelFolderDecider(LevelFolderDecider decider);
  static void SetCustomLevelLoader(CustomLevelLoader loader);

  // Null until an index has loaded.
  static const LevelsInfoData* LevelsInfo();
  static void SetLevelsInfo(LevelsInfoData info);

  // The key of the level file last asked for, and its text: nothing when it could not be loaded.
  static const std::string& LevelDataKey();
  static const std::optional<std::string>& LevelDataString();
  // For a text that proved malformed, so that the next scene change fetches it anew.
  static void DiscardLevelData();

  static const std::map<std::string, std::string>& CustomLevelDataStrings();
  static std::string GetLevelFolderPathAnalytics();

  template <class T>
  static std::optional<T> GetSurvivorLevelData(int levelFolder, int stage) {
    return Resources::Load<T>(fmt::format("SurvivorLevels/MainLevels{}/level{}", levelFolder, stage));
  }
};

}  // namespace belay::gameplay
