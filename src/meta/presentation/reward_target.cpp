/*
 * Finds the place where a reward should land by walking the scene's targets at the moment of the
 * call. Targets list their rectangles through AddRect, and both lookups share Search, differing
 * only in the function that picks a rectangle. Nothing is cached, so a target that was shown or
 * hidden since the last call is taken into account.
 */
#include "meta/presentation/reward_target.h"

#include "engine/scene/scenes.h"

namespace belay::meta {
namespace {

FoundRewardTarget Search(const std::function<Node*(RewardTarget&)>& rectOf) {
  for (RewardTarget* target : Scenes::Root().GetAllInChildren<RewardTarget>()) {
    // A target that is inactive or has no fitting rectangle is passed over, and the search goes on
    // to the next.
    if (Node* rect = target->GetNode().IsActiveInHierarchy() ? rectOf(*target) : nullptr) return {target, rect};
  }
  return {};
}

}  // namespace

void RewardTarget::AddRect(Node& rect, const std::vector<InventoryItemType>& kinds) {
  // The flag keeps this entry out of lookups by kind, which would otherwise match its default
  // ItemType.
  if (kinds.empty()) targets.push_back({.IsInventoryTarget = false, .TargetRect = rect});
  for (InventoryItemType kind : kinds) targets.push_back({.ItemType = kind, .TargetRect = rect});
}

Node* RewardTarget::GetTargetRect(InventoryItemType itemType) {
  for (const TargetRectReference& entry : targets) {
    // If a kind was added twice, the earlier rectangle wins.
    if (entry.IsInventoryTarget && entry.ItemType == itemType) return entry.TargetRect.Get();
  }
  return nullptr;
}

void CoinBarRewardTarget::OnSingleComplete(InventoryItemType) {
  if (targetAnimation) targetAnimation->Play("Hit");
}

void PlayButtonRewardTarget::OnSequenceComplete(InventoryItemType) {
  if (targetAnimation) targetAnimation->Play("Hit");
}

FoundRewardTarget RewardTargetHelper::TryGetTarget(InventoryItemType type) {
  return Search([type](RewardTarget& target) { return target.GetTargetRect(type); });
}

FoundRewardTarget RewardTargetHelper::TryGetTarget(RewardTargetType type) {
  return Search([type](RewardTarget& target) { return target.type == type ? target.GetFirstTargetRect() : nullptr; });
}

}  // namespace belay::meta
