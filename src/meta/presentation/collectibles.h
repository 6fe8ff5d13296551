#pragma once

#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "meta/flow/flow_item.h"
#include "views/curved_collect_parameters.h"

namespace belay::meta {

// Something in the scene that flies itself to a target.
class CollectibleBase : public Component {
 public:
  float startDelay = 0;
  // Starts from this node.
  views::CurvedCollectParameters flight{.destroyOnComplete = true, .startRandom = 0.1f, .movementRandom = 0.1f};

  virtual void GoToTarget() {}
  virtual float GetTotalTime() const { return 0; }
};

// Sends a stream of copies, under a label that says how many were won.
class CurrencyCollectible : public CollectibleBase {
 public:
  // Plays "Show".
  Handle<Animator> collectibleTextAnimation;
  Handle<Text> collectibleAmountText;
  Event<> onSingleComplete;
  Event<> onSequenceComplete;

  void SetCollectibleAmount(int amount) { _collectibleAmount = amount; }
  void GoToTarget() override;
  float GetTotalTime() const override;

 private:
  int _collectibleAmount = 0;
};

class CollectibleHelper {
 public:
  static void RegisterCollectible(CollectibleBase& collectible);
  // Runs the completion that CollectibleExists was last given, whenever none is left.
  static void UnregisterCollectible(CollectibleBase& collectible);
  // Sends off all that are registered, and says whether there were any.
  static bool CollectibleExists(Action onComplete);
};

class CollectibleFlowItem : public IFlowItem {
 public:
  void Process(Action onComplete) override { Invoke(onComplete); }
};

}  // namespace belay::meta
