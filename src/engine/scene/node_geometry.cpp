/*
 * Turns anchors, size, pivot, rotation and scale into rectangles and transforms, and sets
 * positions back from global points. A node's rectangle is measured from its pivot, and its
 * transform is chained through the parents until a canvas or a parentless node ends the walk.
 * Nothing is kept between calls, so a change to an ancestor shows at the next query.
 */
#include "engine/platform/display.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"

namespace belay::inline engine {

Node& Node::Stretched(Insets margins) {
  anchorMin = kBottomLeft;
  anchorMax = kTopRight;
  sizeDelta = -Vec2(margins.left + margins.right, margins.top + margins.bottom);
  // Margins of 10 on the left and 30 on the right with pivot 0.5 give sizeDelta.x -40 and
  // position.x 10 - 20 = -10. In a parent 200 wide the node then spans 10 to 170.
  position = Vec2(margins.left, margins.bottom) + sizeDelta * pivot;
  return *this;
}

Node& Node::FullWidth(float margin) {
  anchorMin.x = 0;
  anchorMax.x = 1;
  sizeDelta.x = -2 * margin;
  position.x = margin + sizeDelta.x * pivot.x;
  return *this;
}

Node& Node::AddCanvas(std::string childName, SortingLayer layer, int order) {
  Node& canvas = AddChild(std::move(childName));
  canvas.MakeCanvas(layer, order);
  return canvas;
}

void Node::MakeCanvas(SortingLayer layer, int order) {
  _isCanvas = true;
  SortedAt(layer, order);
}

Sorting Node::EffectiveSorting() const {
  return sorting ? *sorting : _parent ? _parent->EffectiveSorting() : Sorting{};
}

Rect Node::ParentRect() const { return _parent && !_isCanvas ? _parent->LocalRect() : Rect{}; }

Rect Node::LocalRect(const Rect& parentRect) const {
  if (_isCanvas) return Display::CanvasRect();
  // Anchors that lie apart take their share of the parent's size; where they meet, sizeDelta alone
  // is the size.
  const Vec2 size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
  return {-size * pivot, size * (1.0f - pivot)};
}

Affine Node::LocalToParent(const Rect& parentRect) const {
  if (_isCanvas) return {};
  const Vec2 origin = parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot) + position + offset;
  const Vec2 right = rotation == 0 ? Vec2(1, 0) : Heading(rotation);
  return {right * scale.x, Vec2(-right.y, right.x) * scale.y, origin};
}

Affine Node::ParentToGlobal() const { return _parent && !_isCanvas ? _parent->LocalToGlobal() : Affine{}; }

Affine Node::LocalToGlobal() const { return ParentToGlobal() * LocalToParent(ParentRect()); }

void Node::SetGlobalPosition(Vec2 point) {
  const Rect parentRect = ParentRect();
  const Vec2 anchor = parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot);
  // Undoes the origin worked out in LocalToParent, so offset is taken off here and the node lands
  // on the point with its offset included.
  position = ParentToGlobal().Inverse().Point(point) - anchor - offset;
}

Vec3 Node::GlobalPosition3() const {
  float depth = 0;
  // Depth is the plain sum of z up to the top; scale and canvases have no part in it.
  for (const Node* node = this; node; node = node->_parent) depth += node->z;
  return {GlobalPosition(), depth};
}

void Node::SetGlobalPosition3(Vec3 point) {
  SetGlobalPosition(Vec2(point));
  z = point.z - _parent->GlobalPosition3().z;
}

Affine Node::LocalToScreen() const {
  return (IsOnCanvas() ? Display::CanvasToScreen() : Camera::Main().WorldToScreen()) * LocalToGlobal();
}

Vec2 Node::CanvasPosition() const { return Display::ScreenToCanvas(LocalToScreen().origin); }

// Goes by way of the screen because the node may stand in the world, where the camera decides its
// place on the canvas.
Rect Node::CanvasBounds() const { return (Display::CanvasToScreen().Inverse() * LocalToScreen()).Bounds(LocalRect()); }

}  // namespace belay::inline engine
