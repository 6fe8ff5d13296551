#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace belay::views {

// Static and Centered stand over the position and the caller; Dynamic also keeps a margin from the screen's sides.
BELAY_ENUM(HorizontalViewType, Static, Dynamic, Centered);
// Dynamic opens towards the middle.
BELAY_ENUM(VerticalViewType, AlwaysOnTop, AlwaysOnBottom, Dynamic);

struct TooltipPlacement {
  float verticalOffset = 50;
  HorizontalViewType horizontal = HorizontalViewType::Centered;
  VerticalViewType vertical = VerticalViewType::AlwaysOnTop;
  // Among the screens.
  int sortingOrder = 100;
  // On the canvas: what the arrow points at, by default the caller, and what counts as the middle.
  std::optional<Vec2> position = {};
  Vec2 centerPosition{0};
};

// The scene's one tooltip window. It closes on the next press anywhere.
class TooltipView : public Component {
 public:
  // Fills a row with the contents. A tap that has just closed the caller's tooltip does not open it again.
  static void Show(Node& caller, const TooltipPlacement& placement, const Node::Builder& contents);

 protected:
  void OnAttach() override;
  void OnUpdate() override;

 private:
  bool CanShowTooltip(Node& caller);
  void Place(Node& caller, const TooltipPlacement& placement);

  // At the arrow's tip.
  Handle<Node> _window;
  Handle<Node> _bubble;
  Handle<Node> _arrow;
  Handle<Node> _container;
  Handle<Node> _lastCallerObject;
  bool _canOpen = true;
};

// A tooltip that a screen owns. Its animator has the states "CustomTooltipOpen" and "CustomTooltipClose"; the latter
// ends by calling OnCloseAnimationComplete.
class CustomTooltipBase : public Component {
 public:
  Handle<Animator> animation;

  virtual void Init() {}
  virtual void Reset();
  virtual void PlayCloseAnimation() { animation->Play("CustomTooltipClose"); }
  virtual void PlayOpenAnimation();
  virtual void OnCloseAnimationComplete() { CustomTooltipBase::Reset(); }

 protected:
  void OnUpdate() override;

 private:
  bool _isTooltipActive = false;
};

}  // namespace belay::views
