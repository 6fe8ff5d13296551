#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace belay::inline engine {

struct Page;

// A picture from assets/art, named by its path there without the extension: "icons/gear".
struct Sprite {
  std::string name;
  // In canvas units, as is the border.
  Vec2 size{0};
  // The edges of a nine-slice, which keep their thickness while the middle stretches.
  Insets border;

  const Page* page = nullptr;
  // From the picture's bottom left corner to its top right.
  Rect uv;

  bool IsSliced() const { return border.left + border.top + border.right + border.bottom > 0; }
};

// Sprites live as long as the program. Looking one up reads no pixels.
const Sprite* FindSprite(std::string_view name);
// Logs an error, once, that names a missing sprite.
const Sprite* LoadSprite(std::string_view name);

}  // namespace belay::inline engine
