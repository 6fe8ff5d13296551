/*
 * Puts library sprites on images, singly or for a group of nodes. A container must collect the
 * updaters beneath it before UpdateSprites can hand them rewards.
 */
#include "meta/presentation/sprite_updater.h"

#include "engine/render/image.h"
#include "framework/inventory/inventory_helper.h"
#include "meta/presentation/sprite_library_helper.h"

namespace belay::meta {

void SpriteUpdater::UpdateSprite() {
  Image* image = GetNode().Get<Image>();
  if (!image) return Log::Error("SpriteUpdater requires an Image component");
  image->SetSprite(SpriteLibraryHelper::GetSprite(spriteType, spriteStyle));
  // An image without a sprite is switched off, and comes back once a later update finds one.
  image->SetEnabled(!image->SpriteName().empty());
}

void SpriteUpdater::UpdateSprite(SpriteType type, SpriteStyle style) {
  spriteType = type;
  spriteStyle = style;
  UpdateSprite();
}

void SpriteUpdaterContainer::CollectSpriteUpdaterItems() {
  const std::vector<SpriteUpdater*> updaters = GetNode().GetAllInChildren<SpriteUpdater>();
  // Replaces the earlier list; updaters added afterwards are missed until the next call.
  _items.assign(updaters.begin(), updaters.end());
}

void SpriteUpdaterContainer::UpdateSprites(const std::vector<RewardData>& rewards) {
  auto reward = rewards.begin();
  for (const Handle<SpriteUpdater>& item : _items) {
    if (!SpriteLibrary::IsBoosterSpriteType(item->spriteType)) continue;
    // The search resumes after the last booster used, so currency, Booster2, Booster1 gives
    // Booster2 to the first booster updater and Booster1 to the second. When the boosters run out,
    // the remaining updaters keep their sprites.
    reward = std::ranges::find_if(reward, rewards.end(), InventoryHelper::IsBoosterType, &RewardData::Type);
    if (reward == rewards.end()) return;
    item->UpdateSprite(SpriteLibraryHelper::GetSpriteType(reward++->Type), SpriteStyle::Default);
  }
}

}  // namespace belay::meta
