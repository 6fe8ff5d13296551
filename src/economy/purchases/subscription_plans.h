#pragma once

#include "economy/shop/shop_item.h"
#include "engine/ui/pointer_events.h"

namespace belay::economy {

// The monthly and the lifetime plan on two panels, with arrows and swipes between them.
class SubscriptionPlans : public Component, public DragHandler {
 public:
  Handle<ShopItemButton> subscriptionButton;
  Handle<ShopItemButton> lifeTimeButton;
  Handle<VanuButton> rightButton;
  Handle<VanuButton> leftButton;
  Handle<Animator> animation;
  std::string slideRightState;
  std::string slideLeftState;

  // Writes the prices, and says what a tap on either buys.
  void Prepare(std::function<void(IAPItemType)> onBuy);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void SlideTo(bool left);
  // Gets the drags that are not sideways.
  DragHandler* ListAround() const;

  std::function<void(IAPItemType)> _onBuy;
  bool _isLeft = true;
  bool _isSwiping = false;
};

}  // namespace belay::economy
