#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace belay::inline engine {

// A node as it appears on the display.
struct NodeView {
  Node* node;
  Affine toScreen;
  // In the node's own space.
  Rect rect;
  // In pixels.
  Rect clip;
  // The nearest node above that clips this one, if any.
  const Node* clipper;
  float alpha;
  Sorting sorting;
  bool catchesPointer;

  // Within its pointer margin too.
  bool Contains(Vec2 pixels) const;
  // Puts something on the display at that pixel, as far as its rectangle tells.
  bool DrawsAt(Vec2 pixels) const;
  bool Draws() const;
};

// Once one of these nodes is shown whole, nothing sorted beneath the screens' layer is drawn or takes a press: a
// screen that covers the display spares the drawing of all it hides.
void SetDisplayCovers(std::vector<Handle<Node>> covers);

// Fills the list, back to front, with the active and visible nodes that draw something or catch the pointer.
// Drawing and hit testing both go through this, so what is on top is what takes a press.
void CollectViews(std::vector<NodeView>& views);

}  // namespace belay::inline engine
