#pragma once

#include <string>
#include <string_view>

#include "engine/render/graphic.h"
#include "engine/scene/node.h"

namespace belay::inline engine {

struct Sprite;

// Horizontal fills from the left, Vertical from the bottom, Radial clockwise from the top.
enum class Fill { None, Horizontal, Vertical, Radial };

// A sprite, a nine-slice or a plain colour over the node's rectangle.
class Image : public Graphic {
 public:
  explicit Image(std::string_view sprite = {}) { SetSprite(sprite); }

  // Empty gives a plain rectangle. A missing sprite is logged and draws nothing. The node keeps its size.
  void SetSprite(std::string_view name);
  const std::string& SpriteName() const { return _spriteName; }
  const Sprite* GetSprite() const { return _sprite; }

  // A nine-slice fills by growing, so that a bar keeps its round end; anything else is cut off.
  Fill fill = Fill::None;
  float fillAmount = 1;
  bool fillReversed = false;
  // Centres the sprite in the rectangle instead of stretching it. A nine-slice always stretches.
  bool preserveAspect = true;
  // The size of a nine-slice's corners.
  float borderScale = 1;
  // 0 is grey.
  float saturation = 1;
  bool additive = false;

  void Draw(DrawList& list, const NodeView& view) override;

 private:
  std::string _spriteName;
  const Sprite* _sprite = nullptr;
};

// A new child, named after the sprite. A zero size is the sprite's own.
Image& AddImage(Node& parent, std::string_view sprite, Vec2 size = {});
// A new child that covers the parent in one colour.
Image& AddFill(Node& parent, Color color);

}  // namespace belay::inline engine
