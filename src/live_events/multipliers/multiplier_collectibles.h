#pragma once

#include "meta/presentation/collectibles.h"
#include "meta/presentation/reward_target.h"

namespace belay::live_events {

// Takes the x2 item: on the x2 button while one is running, otherwise on the gage.
class MultiplierTarget : public meta::RewardTarget {
 public:
  using RewardTarget::RewardTarget;

  // Plays "Hit".
  Handle<Animator> targetAnimation;

  Node* GetTargetRect(InventoryItemType itemType) override;
  void OnSequenceComplete(InventoryItemType) override;
};

// A token that carries a factor to the gage.
class MultiplierCollectible : public meta::CollectibleBase {
 public:
  float multiplyAmount = 1;
  // It leaves its place when it flies.
  bool isLevelBatch = false;

  void GoToTarget() override;

 protected:
  // A token that can no longer fly must not hold the flow.
  void OnDestroy() override;

 private:
  void OnTargetReached(const meta::FoundRewardTarget& gage);
};

// The bump and the haptic of a factor that lands.
void HitGage(const meta::FoundRewardTarget& gage);

// The gage that follows the multiplier and takes the tokens. Add it before whatever reports a factor.
Node& AddMapGage(Node& parent);
// Makes that node the landing place.
void AddMultiplierTarget(Node& node, meta::RewardTargetType type);
// Makes a token of the node; a badge of that size flies for it.
MultiplierCollectible& AddMultiplierToken(Node& node, float size);

}  // namespace belay::live_events
