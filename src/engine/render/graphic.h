#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace belay::inline engine {

class DrawList;
struct NodeView;

// What a node looks like: an image, a text, a line, particles or a mesh of the game's own.
class Graphic : public Component {
 public:
  // Tints this graphic alone; a node's alpha fades all below it.
  Color color = kWhite;

  // Only called while enabled. Must not change the tree.
  virtual void Draw(DrawList& list, const NodeView& view) = 0;
};

}  // namespace belay::inline engine
