#pragma once

#include <functional>
#include <string>
#include <vector>

namespace belay::views {

// What the win streak's track shows. The name and the stages are read as it is built, the rest when it first shows.
struct TrackSource {
  std::string name;
  // For each stage from the first, the sprites of the pieces that its gift holds.
  std::vector<std::vector<std::string>> stageRewards;
  std::function<bool()> isOpen;
  std::function<int()> openLevel;
  // The stage reached.
  std::function<int()> progress;
  // The sprites of the pieces that the stage reached stands for.
  std::function<std::vector<std::string>()> progressRewards;
};

}  // namespace belay::views
