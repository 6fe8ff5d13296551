#pragma once

#include "engine/scene/component.h"
#include "framework/inventory/reward_data.h"

namespace belay::inline engine {
class Text;
}

namespace belay::inline framework {

// Keeps the text on its node at the shown count of one kind.
class InventoryTracker : public Component {
 public:
  explicit InventoryTracker(InventoryItemType type) : type(type) {}

  const InventoryItemType type;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  virtual void OnTrigger(int amount);

  Handle<Text> _trackingText;
};

}  // namespace belay::inline framework
