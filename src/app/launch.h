#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/event.h"

namespace belay::app {

inline constexpr const char* kApplicationId = "com.vanu.belay";
inline constexpr const char* kVersion = "1.0.0";

struct LaunchOptions {
  std::filesystem::path dataFolder;
  uint64_t seed = 0;
  // Runs once the preferences are open, before anything reads them.
  Action beforeStart;
  // When set, the level editor opens on this folder of level files in place of the game.
  std::filesystem::path editorFolder;
};

// Starts the game up to its first scene; the caller then steps the frames. False, with the reason logged, when it
// cannot run on that data folder.
bool Launch(const LaunchOptions& options);

}  // namespace belay::app
