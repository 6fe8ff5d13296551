/*
 * Turns the pointer's state into calls on press and drag handlers. Once per Dispatch the shared
 * gesture gets its new position and movement, and then press, drag and release are handled in that
 * order, so a press and release within one frame still make a click. Hit tests walk the views from
 * last to first, and the node found passes the event to the nearest enabled handler on itself or
 * above. Boxes that swallow presses are kept apart from the gesture and lapse by real time.
 */
#include "engine/ui/pointer_events.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/scene/scenes.h"

namespace belay::inline engine {
namespace {

// In canvas units: how far a finger may wander and still tap.
constexpr float kDragThreshold = 30;

// What is known of the current press. It holds handles because nodes may go away between the press
// and the release; Send tests them before each call.
struct Gesture {
  PointerEvent event{};
  Handle<Node> pressed;
  Handle<Node> draggable;
  bool dragging = false;
  bool touchedInterfaceThisFrame = false;
};

constinit Gesture gesture;

struct Swallowed {
  Rect pixels;
  double until = 0;
};

// What a closed screen uncovered goes with its scene.
std::vector<Swallowed>& SwallowedBoxes() {
  static std::vector<Swallowed> boxes = [] {
    // The initialiser runs once, on first use, so there is one subscription however many boxes are
    // added.
    Scenes::OnUnloaded.Subscribe(kForever, [](const std::string&) { SwallowedBoxes().clear(); });
    return std::vector<Swallowed>();
  }();
  return boxes;
}

bool IsSwallowed(Vec2 pixels) {
  const double now = Time::SinceStart(TimeBase::Real);
  return std::ranges::any_of(SwallowedBoxes(),
                             [&](const Swallowed& box) { return now < box.until && box.pixels.Contains(pixels); });
}

template <class Handler>
Handler* EnabledHandler(const Node& node) {
  Handler* handler = node.Get<Handler>();
  // A cast across from the handler interface to Component: a handler class must derive publicly
  // from both, or the cast throws.
  return handler && dynamic_cast<Component&>(*handler).IsActiveAndEnabled() ? handler : nullptr;
}

template <class Handler>
Node* NearestWith(Node* node) {
  while (node && !EnabledHandler<Handler>(*node)) node = node->Parent();
  return node;
}

// The type_identity_t keeps the argument out of deduction, so the method's signature alone settles
// its type. The handler is looked up anew, so one disabled since the press hears nothing more.
template <class Handler, class Argument>
void Send(Handle<Node> node, void (Handler::*notice)(Argument), std::type_identity_t<Argument> argument) {
  Handler* handler = node ? EnabledHandler<Handler>(*node) : nullptr;
  if (handler) CallGuarded([&] { (handler->*notice)(argument); });
}

using Views = std::vector<NodeView>;

// What scrolls inside a clipped window is seen only where nothing from outside the window is drawn over it: a header
// or an awning that overhangs a list hides the rows beneath from a press as from the eye.
bool IsHiddenInItsWindow(Views::const_reverse_iterator view, const Views& views, Vec2 pixels) {
  if (!view->clipper) return false;
  // Covers the views drawn after this one. They hide it even if they do not catch the pointer,
  // unless they lie under the same clipper.
  return std::any_of(views.rbegin(), view, [&](const NodeView& above) {
    return above.DrawsAt(pixels) && !above.node->IsUnder(*view->clipper);
  });
}

Node* Topmost(Vec2 pixels, const Views& views) {
  for (auto view = views.rbegin(); view != views.rend(); ++view) {
    if (view->catchesPointer && view->Contains(pixels) && !IsHiddenInItsWindow(view, views, pixels)) return view->node;
  }
  return nullptr;
}

// Asking can change the handler, as a scroll view ends its glide here, so ask once per press.
bool IsCaught(Handle<Node> draggable, const PointerEvent& event) {
  DragHandler* handler = draggable ? EnabledHandler<DragHandler>(*draggable) : nullptr;
  bool caught = false;
  if (handler) CallGuarded([&] { caught = handler->CatchesPress(event); });
  return caught;
}

// A swallowed press reaches nothing, and nothing behind the interface either.
void Press() {
  const bool swallowed = IsSwallowed(gesture.event.position);
  Node* hit = swallowed ? nullptr : PointerEvents::NodeAt(gesture.event.position);
  // Replacing the whole gesture also clears dragging. The zero delta keeps the jump from the last
  // touch to this one out of the drag.
  gesture = {.event = {gesture.event.position, gesture.event.position, Vec2(0)},
             .pressed = NearestWith<PressHandler>(hit),
             .draggable = NearestWith<DragHandler>(hit),
             .touchedInterfaceThisFrame = swallowed || hit != nullptr};
  // Must come before OnPointerDown, so that a caught press gives its target no down, up or click.
  // The draggable stays, and the same finger can go on to drag it.
  if (IsCaught(gesture.draggable, gesture.event)) gesture.pressed = nullptr;
  Send(gesture.pressed, &PressHandler::OnPointerDown, gesture.event);
}

void Drag() {
  const float travel = glm::distance(gesture.event.position, gesture.event.pressPosition);
  if (!gesture.dragging && travel > kDragThreshold * Display::PixelsPerCanvasUnit()) {
    gesture.dragging = true;
    // A node that takes both roles keeps its press until the release. Any other gets OnPointerUp
    // now, and clearing the handle stops Release from sending it again or clicking.
    if (gesture.pressed != gesture.draggable) {
      Send(std::exchange(gesture.pressed, nullptr), &PressHandler::OnPointerUp, gesture.event);
    }
    Send(gesture.draggable, &DragHandler::OnBeginDrag, gesture.event);
  }
  if (gesture.dragging) Send(gesture.draggable, &DragHandler::OnDrag, gesture.event);
}

void Release() {
  Node* hit = PointerEvents::NodeAt(gesture.event.position);
  // The hit test and the reset come before the handlers run, since a click may close the very
  // screen it hit; IsPointerOverInterface still answers true for this frame.
  const Gesture ended = std::exchange(gesture, {.event = gesture.event, .touchedInterfaceThisFrame = hit != nullptr});
  // Two nulls count as equal too, but Send then finds no handler to call.
  const bool isClick = !ended.dragging && NearestWith<PressHandler>(hit) == ended.pressed.Get();
  Send(ended.pressed, &PressHandler::OnPointerUp, ended.event);
  if (isClick) Send(ended.pressed, &PressHandler::OnPointerClick, ended.event);
  if (ended.dragging) Send(ended.draggable, &DragHandler::OnEndDrag, ended.event);
}

}  // namespace

Node* PointerEvents::NodeAt(Vec2 pixels) {
  // Shared by all calls to spare an allocation, so hit tests must stay on one thread.
  static std::vector<NodeView> views;
  CollectViews(views);
  return Topmost(pixels, views);
}

Node* PointerEvents::PressTargetAt(Vec2 pixels, const std::vector<NodeView>& views) {
  return IsSwallowed(pixels) ? nullptr : NearestWith<PressHandler>(Topmost(pixels, views));
}

Node* PointerEvents::PressTargetAt(Vec2 pixels) {
  return IsSwallowed(pixels) ? nullptr : NearestWith<PressHandler>(NodeAt(pixels));
}

void PointerEvents::Swallow(Rect pixels, float seconds) {
  const double now = Time::SinceStart(TimeBase::Real);
  // Lapsed boxes are cleared out here, as a new one comes in; until then IsSwallowed passes over
  // them.
  std::erase_if(SwallowedBoxes(), [&](const Swallowed& box) { return box.until <= now; });
  SwallowedBoxes().push_back({pixels, now + seconds});
}

bool PointerEvents::IsPointerOverInterface() {
  return gesture.touchedInterfaceThisFrame || NodeAt(Input::PointerPosition());
}

void PointerEvents::Dispatch() {
  gesture.touchedInterfaceThisFrame = false;
  // Needs the previous position, so it must come before the next line.
  gesture.event.delta = Input::PointerPosition() - gesture.event.position;
  gesture.event.position = Input::PointerPosition();

  if (Input::WasPointerPressed()) Press();
  // Without a drag handler no threshold applies, and a press may wander any distance and still
  // click if released over its target.
  if (gesture.draggable) Drag();
  if (Input::WasPointerReleased()) Release();
  if (Input::Wheel() != 0) {
    Send(NearestWith<DragHandler>(NodeAt(gesture.event.position)), &DragHandler::OnWheel, Input::Wheel());
  }
}

}  // namespace belay::inline engine
