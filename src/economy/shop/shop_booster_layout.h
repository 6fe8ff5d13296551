#pragma once

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/layout.h"
#include "framework/inventory/reward_data.h"

namespace belay::economy {

class ShopBoosterItem : public Component {
 public:
  Handle<Image> image;
  // Optional: a tile may have its amount written by a ShopTextItem of its own.
  Handle<Text> amountText;

  void Prepare(const RewardData& reward);
};

// Lays a product's boosters out as tiles in rows, beside its unlimited lives.
class ShopBoosterLayout : public Component {
 public:
  struct Slot {
    Handle<ShopBoosterItem> item;
    int lineIndex = 0;
  };
  struct Size {
    Vec2 column;
    float verticalSpacing = 0;
    float horizontalSpacing = 0;
  };
  struct SizeWithLife {
    Size boosters;
    Vec2 life;
    float lifeSpacing = 0;
  };

  std::vector<Slot> items;
  std::vector<Handle<StackLayout>> horizontalLayoutGroups;
  Handle<StackLayout> verticalLayoutGroup;
  // Entry k is for k + 1 boosters.
  std::vector<Size> sizes;
  std::vector<SizeWithLife> sizesWithLife;
  Handle<StackLayout> lifeLayoutGroup;
  Handle<Node> unlimitedLifeContainer;

  // Throws when there are more boosters than sizes.
  void Prepare(const std::vector<RewardData>& rewards);

 private:
  void Apply(const Size& size);
  void Apply(const SizeWithLife& size);
};

}  // namespace belay::economy
