#pragma once

#include "engine/scene/node.h"
#include "gameplay/level_format/extensions.h"

namespace belay::gameplay {

// The board's templates and pictures by type.
class Factory {
 public:
  static void Register(PrefabType type, Node::Builder builder);
  // Throws when the template is missing.
  static Node& Create(PrefabType type, Node& parent);

  // The sprite of a destination ("Climber", "Accessory", "Rope", "Flag", "FlagSecondary", "Footprint") in that colour.
  static std::string GetMaterialForType(MaterialType type, std::string_view dest);
  static std::string GetSpriteForType(SpriteTypeTarvel type);
  // Any other palette sprite in that colour.
  static std::string InColor(std::string_view sprite, MaterialType type);
};

}  // namespace belay::gameplay
