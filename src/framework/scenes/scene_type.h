#pragma once

#include "engine/core/enum.h"

namespace belay::inline framework {

// A scene is registered with the engine under its value's name.
BELAY_ENUM(SceneType, None, Initial, Menu, Game);

struct SceneLoadParametersKeys {
  static constexpr const char* LevelStartPreBoosters = "LevelStartPreBoosters";
  static constexpr const char* GameStartType = "GameStartType";
  static constexpr const char* LevelIndex = "LevelIndex";
  static constexpr const char* LevelLoadType = "LevelLoadType";
  static constexpr const char* LevelEndType = "LevelEndType";
  static constexpr const char* AfterWin = "AfterWin";
  static constexpr const char* LevelCategory = "LevelCategory";
  static constexpr const char* ChallengeLevelIndex = "ChallengeLevelIndex";
};

}  // namespace belay::inline framework
