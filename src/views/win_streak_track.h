#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/ui/vanu_button.h"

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

// The win streak's track as the pre-booster screen shows it.
struct TrackPanel {
  Node& node;
  // Alone in a parent of its own size.
  VanuButton& infoButton;
};
TrackPanel AddWinStreakPreBoosterTrack(Node& parent, TrackSource source);

// The gift of a stage of the track, shut or open.
std::string GiftOfStage(int stage, bool isOpen = false);

}  // namespace belay::views
