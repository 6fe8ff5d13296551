#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/record.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"

// A tool for baking a badge rain into tracks that play back without physics. The game itself uses neither.
namespace belay::competitions {

struct BadgeMovementData {
  struct Position {
    float x = 0, y = 0, z = 0;
    BELAY_RECORD(x, y, z);
  };
  // A quaternion.
  struct PositionW {
    float x = 0, y = 0, z = 0, w = 1;
    BELAY_RECORD(x, y, z, w);
  };

  // One of each for every sample.
  std::vector<Position> position;
  std::vector<PositionW> rotation;
  BELAY_RECORD(position, rotation);
};

struct BadgeMovementDataList {
  std::vector<BadgeMovementData> badgeMovementData;
  BELAY_RECORD(badgeMovementData);
};

// Once enabled, samples the registered badges every third frame, a hundred times, and writes their tracks.
class BadgeMovementRecorder : public Component {
 public:
  std::filesystem::path output = "assets/data/BadgeMovementData.json";

  // A second registration starts the track anew.
  void RegisterBadge(Node& badge);

 protected:
  void OnEnable() override { StartRoutine(WhileEnabled(), Record()); }

 private:
  Routine Record();

  std::vector<Handle<Node>> _badges;
  BadgeMovementDataList _tracks;
};

// Makes a badge for each track of the resource "BadgeMovementData", and moves it by one sample every second frame.
void SimulateAnimationsFromJSON(Node& badgeContainer);

}  // namespace belay::competitions
