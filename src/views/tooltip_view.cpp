/*
 * Shows tooltips in two ways. TooltipView is one shared window that Show fills and places for a
 * caller, while CustomTooltipBase opens and closes a node of its own. In both, a press starts the
 * closing. TooltipView also remembers its last caller, so that the tap which closes the window
 * does not reopen it.
 */
#include "views/tooltip_view.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "ui_kit/kit.h"

namespace belay::views {
namespace {

// The share of the screen's width, from either side, beyond which a Dynamic tooltip does not reach.
constexpr float kScreenSafeSpaceOffset = 0.95f;
// What shows of the arrow below the bubble.
constexpr float kArrowLength = 44;

}  // namespace

void TooltipView::Show(Node& caller, const TooltipPlacement& placement, const Node::Builder& contents) {
  static Handle<TooltipView> view;
  // Built on first use, and again whenever the handle has become empty.
  if (!view) view = Scenes::Root().AddCanvas("TooltipView", SortingLayer::Screens).Add<TooltipView>();
  if (!view->CanShowTooltip(caller)) return;
  view->_lastCallerObject = caller;
  // Switched off for the refill and on again after it, so the window is enabled afresh even if it
  // was already open.
  view->_window->SetActive(false);
  view->_container->DestroyChildren();
  contents(*view->_container);
  view->_window->SetActive(true);
  view->Place(caller, placement);
}

void TooltipView::OnAttach() {
  _window = GetNode().AddChild("Tooltip").Inactive();
  ui_kit::Animate(*_window, ui_kit::PopIn(*_window, 0.2f));
  _bubble = AddImage(*_window, "kit/bubble").GetNode();
  _arrow = AddImage(*_window, "kit/bubble_arrow").GetNode().Pivoted(kBottom);
  _container = AddRow(*_bubble, 10);
}

void TooltipView::OnUpdate() {
  const bool callerIsGone = !_lastCallerObject || !_lastCallerObject->IsActiveInHierarchy();
  if (_window->IsActive() && (Input::WasPointerPressed() || callerIsGone)) {
    // Only a press holds back the next opening; a window closed because its caller has gone leaves
    // _canOpen true.
    _canOpen = !Input::WasPointerPressed();
    _window->SetActive(false);
  }
  if (Input::WasPointerReleased()) _canOpen = true;
}

bool TooltipView::CanShowTooltip(Node& caller) {
  if (_canOpen || _lastCallerObject.Get() != &caller) return true;
  // Forgetting the caller limits the refusal to one attempt: the next one passes the check above
  // even if _canOpen is still false.
  _lastCallerObject = nullptr;
  return false;
}

void TooltipView::Place(Node& caller, const TooltipPlacement& placement) {
  GetNode().SortedAt(SortingLayer::Screens, placement.sortingOrder);
  // Has to run before the next line, which takes the bubble's size from the laid-out contents.
  UpdateLayout(*_container);
  _bubble->Sized(_container->Size() + Vec2(90, 70));

  const Vec2 position = placement.position.value_or(caller.CanvasPosition());
  const bool below = placement.vertical == VerticalViewType::Dynamic
                         ? position.y > placement.centerPosition.y
                         : placement.vertical == VerticalViewType::AlwaysOnBottom;
  const float side = below ? -1 : 1;
  _window->At(position.x, position.y + side * placement.verticalOffset);
  _arrow->scale.y = side;

  const float x = placement.horizontal == HorizontalViewType::Centered ? caller.CanvasPosition().x : position.x;
  const float share = placement.horizontal == HorizontalViewType::Dynamic ? kScreenSafeSpaceOffset : 1;
  // How far the bubble's middle may stray from the screen's. On a canvas 1000 wide, a bubble of
  // 400 gets 450 - 200 = 250 if Dynamic and 500 - 200 = 300 otherwise. One too wide gets 0 and
  // stays in the middle.
  const float reach = std::max(GetNode().Size().x * (share - 0.5f) - _bubble->Size().x / 2, 0.0f);
  // Relative to the window, which stands at position.x, so the bubble can slide inwards while the
  // arrow keeps pointing at its target.
  _bubble->Pivoted(below ? kTop : kBottom).At(std::clamp(x, -reach, reach) - position.x, side * kArrowLength);
}

void CustomTooltipBase::Reset() {
  _isTooltipActive = false;
  GetNode().SetActive(false);
}

void CustomTooltipBase::PlayOpenAnimation() {
  // The flag stays set until Reset, so a call while the tooltip is open or still closing does
  // nothing.
  if (std::exchange(_isTooltipActive, true)) return;
  GetNode().SetActive(true);
  animation->Play("CustomTooltipOpen");
}

void CustomTooltipBase::OnUpdate() {
  if (_isTooltipActive && Input::WasPointerPressed()) PlayCloseAnimation();
}

}  // namespace belay::views
