#pragma once

#include <vector>

#include "engine/render/graphic.h"

namespace belay::inline engine {
struct Sprite;
}

namespace belay::gameplay {

// Repeats a sprite from left to right along each stretch between points in the node's space.
class SpriteLine : public Graphic {
 public:
  SpriteLine(float width, float tileLength) : _width(width), _tileLength(tileLength) {}

  std::vector<Vec2> points;
  const Sprite* sprite = nullptr;

  void Draw(DrawList& list, const NodeView& view) override;

 private:
  float _width;
  float _tileLength;
};

}  // namespace belay::gameplay
