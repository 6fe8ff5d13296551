/*
 * Turns taps on two plan buttons into one callback that carries the plan, and slides an animation
 * between two sides by arrow or swipe. A drag is judged once, when it begins: a sideways one moves
 * the panels, and any other is passed to the scroll view around them until it ends.
 */
#include "economy/purchases/subscription_plans.h"

#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"

namespace belay::economy {

void SubscriptionPlans::OnCreate() {
  subscriptionButton->GetButton().AddListener(this, [this] { Invoke(_onBuy, IAPItemType::limited_sub); });
  lifeTimeButton->GetButton().AddListener(this, [this] { Invoke(_onBuy, IAPItemType::lifetime_sub); });
  rightButton->AddListener(this, [this] { SlideTo(false); });
  leftButton->AddListener(this, [this] { SlideTo(true); });
}

void SubscriptionPlans::OnEnable() {
  _isLeft = true;
  // Played directly, since SlideTo does nothing when _isLeft already holds the side asked for.
  animation->Play(slideLeftState, 1);
}

void SubscriptionPlans::Prepare(std::function<void(IAPItemType)> onBuy) {
  _onBuy = std::move(onBuy);
  subscriptionButton->Prepare(IAPItemType::limited_sub, "", " / Monthly");
  lifeTimeButton->Prepare(IAPItemType::lifetime_sub, "", " / Lifetime");
}

void SubscriptionPlans::SlideTo(bool left) {
  // The exchange stores the new side and yields the old one, so asking for the side already shown
  // does not restart its animation.
  if (std::exchange(_isLeft, left) != left) animation->Play(left ? slideLeftState : slideRightState);
}

DragHandler* SubscriptionPlans::ListAround() const {
  return _isSwiping ? nullptr : GetNode().GetInParents<ScrollView>();
}

void SubscriptionPlans::OnBeginDrag(const PointerEvent& event) {
  const Vec2 travel = event.position - event.pressPosition;
  // Equal travel both ways counts as the list's drag.
  _isSwiping = std::abs(travel.x) > std::abs(travel.y);
  // The panels follow the finger.
  if (_isSwiping) SlideTo(travel.x > 0);
  if (DragHandler* list = ListAround()) list->OnBeginDrag(event);
}

void SubscriptionPlans::OnDrag(const PointerEvent& event) {
  if (DragHandler* list = ListAround()) list->OnDrag(event);
}

void SubscriptionPlans::OnEndDrag(const PointerEvent& event) {
  // The list is told before the flag is cleared. The other way round, a sideways swipe would send
  // it the end of a drag that it never saw begin.
  if (DragHandler* list = ListAround()) list->OnEndDrag(event);
  _isSwiping = false;
}

void SubscriptionPlans::OnWheel(float notches) {
  if (DragHandler* list = ListAround()) list->OnWheel(notches);
}

}  // namespace belay::economy
