#pragma once

#include "engine/scene/node.h"

namespace belay::inline engine {

// Places its node's active children, anew in every frame, by their sizes. Scale, rotation and offset are left to
// animations and take up no room.
class LayoutGroup : public Component {
 public:
  Insets padding;
  // Where the children gather when there is room to spare.
  Vec2 alignment = kCenter;
  // The node takes the size of its contents.
  bool fitWidth = false;
  bool fitHeight = false;

  virtual void Arrange() = 0;

 protected:
  // Applies the fits, and returns where contents of that size go, measured from the node's bottom left corner.
  Rect PlaceContents(Vec2 size);
  static bool TakesPart(const Node& child) { return child.IsActive() && !child.ignoresLayout; }
};

// A row from left to right, or a column from top to bottom. A child that stretches across the direction keeps doing so.
class StackLayout final : public LayoutGroup {
 public:
  enum class Axis { Row, Column };

  StackLayout(Axis axis, float spacing) : axis(axis), spacing(spacing) {}

  Axis axis;
  float spacing;

  void Arrange() override;
};

// Equal cells, row by row from the top left, each child in the middle of its cell. A short last row is aligned.
class GridLayout final : public LayoutGroup {
 public:
  GridLayout(int columns, Vec2 cellSize, Vec2 spacing) : columns(columns), cellSize(cellSize), spacing(spacing) {}

  int columns;
  Vec2 cellSize;
  Vec2 spacing;

  void Arrange() override;
};

// Keeps a child of a canvas over the part of the display that no notch covers.
class SafeAreaLayout final : public LayoutGroup {
 public:
  void Arrange() override;

 protected:
  void OnAttach() override { Arrange(); }
};

// Each adds a child that fits its contents; clear the group's fits to give it a size of its own.
Node& AddRow(Node& parent, float spacing = 0);
Node& AddColumn(Node& parent, float spacing = 0);
Node& AddGrid(Node& parent, int columns, Vec2 cellSize, Vec2 spacing = {0, 0});
Node& AddSafeArea(Node& parent);

// Arranges a subtree now, innermost groups first, for code that needs the places before the end of the frame.
void UpdateLayout(Node& root);

}  // namespace belay::inline engine
