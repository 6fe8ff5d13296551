#pragma once

#include "engine/scene/node.h"
#include "framework/inventory/reward_data.h"
#include "meta/presentation/sprite_type.h"

namespace belay::meta {

// Keeps the image on its node at an identifier's sprite.
class SpriteUpdater : public Component {
 public:
  explicit SpriteUpdater(SpriteType type, SpriteStyle style = SpriteStyle::Default)
      : spriteType(type), spriteStyle(style) {}

  SpriteType spriteType;
  SpriteStyle spriteStyle;

  void UpdateSprite();
  void UpdateSprite(SpriteType type, SpriteStyle style);

 protected:
  void OnCreate() override { UpdateSprite(); }
};

class SpriteUpdaterContainer : public Component {
 public:
  void CollectSpriteUpdaterItems();
  // Gives the boosters among the rewards, in order, to the updaters that show a booster.
  void UpdateSprites(const std::vector<RewardData>& rewards);

 private:
  std::vector<Handle<SpriteUpdater>> _items;
};

}  // namespace belay::meta
