#pragma once

#include "engine/scene/node.h"
#include "gameplay/level_format/extensions.h"
#include "ui_kit/theme.h"

namespace belay::gameplay {

// The rope colours are the kit's hues, in order.
constexpr ui_kit::Hue HueOf(MaterialType type) { return static_cast<ui_kit::Hue>(type); }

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
