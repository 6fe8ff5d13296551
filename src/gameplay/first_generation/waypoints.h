#pragma once

#include "engine/render/image.h"
#include "gameplay/level_format/level_data.h"

namespace belay::gameplay {

class Climber;

inline constexpr const char* kFlagTag = "Flag";

// A point on the paths of some climbers.
class Waypoint : public Component {
 public:
  std::vector<Handle<Climber>> registeredClimbers;

  Vec3 Position() const { return GetNode().GlobalPosition3(); }
  void RegisterClimber(Climber& climber);
  void UnregisterClimber(Climber& climber);
  // Destroys it when it is on no one's path.
  void CheckDestroy();
};

class Nut : public Waypoint {
 public:
  int id = 0;

  void Init(int nutId) { id = nutId; }
};

class Flag : public Waypoint {
 public:
  std::string id;
  Handle<Image> crossRenderer;
  // By MaterialType.
  std::vector<Color> crossColors;

  void Init(std::string flagId) { id = std::move(flagId); }
  void SetColor(MaterialType type) { crossRenderer->color = crossColors.at(static_cast<size_t>(type)); }
};

}  // namespace belay::gameplay
