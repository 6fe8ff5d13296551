#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "framework/inventory/reward_data.h"

namespace belay::meta {

BELAY_ENUM(RewardTargetType, PlayButton, MultiplierGage, X2Button, CoinBar, TicketBar, Shop, WheelOfLuck);

struct TargetRectReference {
  // False is found by the target's type alone.
  bool IsInventoryTarget = true;
  InventoryItemType ItemType{};
  Handle<Node> TargetRect;
};

// Where flying rewards land.
class RewardTarget : public Component {
 public:
  explicit RewardTarget(RewardTargetType type) : type(type) {}

  RewardTargetType type;
  std::vector<TargetRectReference> targets;

  // Adds the rectangle for each of the kinds; with none, for the lookup by type alone.
  void AddRect(Node& rect, const std::vector<InventoryItemType>& kinds = {});

  virtual void OnSingleComplete(InventoryItemType) {}
  virtual void OnSequenceComplete(InventoryItemType) {}
  virtual Node* GetTargetRect(InventoryItemType itemType);
  virtual Node* GetFirstTargetRect() { return targets.empty() ? nullptr : targets[0].TargetRect.Get(); }
};

struct GenericRewardTarget : RewardTarget {
  using RewardTarget::RewardTarget;
};

// Plays its animator's "Hit" at every landing.
struct CoinBarRewardTarget : RewardTarget {
  using RewardTarget::RewardTarget;
  Handle<Animator> targetAnimation;
  void OnSingleComplete(InventoryItemType) override;
};

// Plays its animator's "Hit" once for each flight.
struct PlayButtonRewardTarget : RewardTarget {
  using RewardTarget::RewardTarget;
  Handle<Animator> targetAnimation;
  void OnSequenceComplete(InventoryItemType) override;
};

// Both are absent when nothing was found.
struct FoundRewardTarget {
  Handle<RewardTarget> target;
  Handle<Node> rect;
};

// Finds the first of the scene's active targets that fits.
class RewardTargetHelper {
 public:
  static FoundRewardTarget TryGetTarget(InventoryItemType type);
  static FoundRewardTarget TryGetTarget(RewardTargetType type);
};

}  // namespace belay::meta
