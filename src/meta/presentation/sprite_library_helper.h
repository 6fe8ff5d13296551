#pragma once

#include <string>

#include "framework/inventory/reward_data.h"
#include "meta/presentation/sprite_type.h"

namespace belay::meta {

// The resource "SpriteLibrary/" and a style's name. Default lists every identifier, the others those of item kinds.
struct SpriteLibrary {
  struct Entry {
    meta::SpriteType SpriteType{};
    std::string Sprite;
    BELAY_RECORD(SpriteType, Sprite);
  };

  std::vector<Entry> SpriteData;
  BELAY_RECORD(SpriteData);

  static bool IsBoosterSpriteType(SpriteType type);
};

// Sprite names by identifier and style; empty when there is none.
class SpriteLibraryHelper {
 public:
  // Null, and logged, when it is missing.
  static const SpriteLibrary* GetSpriteLibrary(SpriteStyle style);
  // Logs a missing sprite.
  static std::string GetSprite(SpriteType spriteType, SpriteStyle style = SpriteStyle::Default);
  static std::string GetSprite(InventoryItemType itemType, SpriteStyle style = SpriteStyle::Default);
  static SpriteType GetSpriteType(InventoryItemType itemType);
};

}  // namespace belay::meta
