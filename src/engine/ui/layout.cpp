/*
 * Turns the sizes of a node's children into positions. A group first measures its contents, then
 * lets PlaceContents apply the fits and pick the aligned area, and last places the children inside
 * it. Since a fitted group resizes its own node while arranging, UpdateLayout works from the
 * leaves up, so that an outer group measures sizes that are already settled. The safe area reads
 * the display instead and insets its node.
 */
#include "engine/ui/layout.h"

#include "engine/platform/display.h"

namespace belay::inline engine {
namespace {

// Anchors one axis of the child to its parent's low edge, with its own low edge at `start`.
void Place(Node& child, int axis, float start) {
  // With both anchors at the low edge, the pivot's share of the size is all that separates
  // position from start: a width of 40 with a pivot of 0.5 and a start of 10 gives 30.
  child.anchorMin[axis] = child.anchorMax[axis] = 0;
  child.position[axis] = start + child.sizeDelta[axis] * child.pivot[axis];
}

bool Stretches(const Node& child, int axis) { return child.anchorMin[axis] != child.anchorMax[axis]; }

Node& Fitted(LayoutGroup& group) {
  group.fitWidth = group.fitHeight = true;
  return group.GetNode();
}

}  // namespace

Rect LayoutGroup::PlaceContents(Vec2 size) {
  Node& node = GetNode();
  const Vec2 margins(padding.left + padding.right, padding.top + padding.bottom);
  // A stretched axis takes its size from the parent, so a fit leaves it alone. Fits come before
  // node.Size() is read below.
  if (fitWidth && !Stretches(node, 0)) node.sizeDelta.x = size.x + margins.x;
  if (fitHeight && !Stretches(node, 1)) node.sizeDelta.y = size.y + margins.y;
  // Alignment shares out the spare room: a width of 100 with 10 of padding on both sides and
  // contents of 60 leaves 20, so 0.5 starts them at 10 + 10 = 20.
  const Vec2 corner = Vec2(padding.left, padding.bottom) + (node.Size() - margins - size) * alignment;
  return {corner, corner + size};
}

void StackLayout::Arrange() {
  const int along = axis == Axis::Row ? 0 : 1;
  const int across = 1 - along;

  Vec2 size(0);
  int count = 0;
  for (const Node* child : GetNode().Children()) {
    if (!TakesPart(*child)) continue;
    size[along] += child->sizeDelta[along] + (count++ > 0 ? spacing : 0);
    size[across] = std::max(size[across], child->sizeDelta[across]);
  }

  const Rect area = PlaceContents(size);
  float used = 0;
  for (Node* child : GetNode().Children()) {
    if (!TakesPart(*child)) continue;
    const Vec2 extent = child->sizeDelta;
    // A column runs downward while y grows upward, so the low edge lies below the used length by
    // the child's own height.
    Place(*child, along, axis == Axis::Row ? area.min.x + used : area.max.y - used - extent.y);
    if (!Stretches(*child, across)) {
      Place(*child, across, area.min[across] + (size[across] - extent[across]) * alignment[across]);
    }
    used += extent[along] + spacing;
  }
}

void GridLayout::Arrange() {
  const int count =
      static_cast<int>(std::ranges::count_if(GetNode().Children(), [](Node* c) { return TakesPart(*c); }));
  // Fewer children than columns narrow the grid. The lower bound of 1 keeps the divisions defined
  // when there are no children.
  const int width = std::max(1, std::min(columns, count));
  const int rows = (count + width - 1) / width;
  const Vec2 step = cellSize + spacing;
  const Rect area = PlaceContents(glm::max(step * Vec2(width, rows) - spacing, Vec2(0)));

  int index = 0;
  for (Node* child : GetNode().Children()) {
    if (!TakesPart(*child)) continue;
    const int row = index / width;
    // Above 0 in the last row alone: 7 children in rows of 3 leave 9 - 7 = 2 empty cells there,
    // and an alignment of 0.5 shifts that row by one step.
    const int emptyCells = std::max(0, (row + 1) * width - count);
    const Vec2 cell(area.min.x + step.x * (index % width + emptyCells * alignment.x),
                    area.max.y - step.y * row - cellSize.y);
    for (int axis : {0, 1}) Place(*child, axis, cell[axis] + (cellSize[axis] - child->sizeDelta[axis]) / 2);
    ++index;
  }
}

void SafeAreaLayout::Arrange() {
  const Rect safe = Display::SafeArea();
  const Vec2 low = safe.min / Display::PixelsPerCanvasUnit();
  const Vec2 high = (Display::Size() - safe.max) / Display::PixelsPerCanvasUnit();
  GetNode().Stretched({.left = low.x, .top = high.y, .right = high.x, .bottom = low.y});
}

Node& AddRow(Node& parent, float spacing) {
  return Fitted(parent.AddChild("Row").Add<StackLayout>(StackLayout::Axis::Row, spacing));
}

Node& AddColumn(Node& parent, float spacing) {
  return Fitted(parent.AddChild("Column").Add<StackLayout>(StackLayout::Axis::Column, spacing));
}

Node& AddGrid(Node& parent, int columns, Vec2 cellSize, Vec2 spacing) {
  return Fitted(parent.AddChild("Grid").Add<GridLayout>(columns, cellSize, spacing));
}

Node& AddSafeArea(Node& parent) { return parent.AddChild("SafeArea").Add<SafeAreaLayout>().GetNode(); }

void UpdateLayout(Node& root) {
  for (Node* child : root.Children()) {
    if (child->IsActive()) UpdateLayout(*child);
  }
  if (LayoutGroup* group = root.GetLayoutGroup(); group && group->IsEnabled()) group->Arrange();
}

}  // namespace belay::inline engine
