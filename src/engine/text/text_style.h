#pragma once

#include "engine/scene/node.h"

namespace belay::inline engine {

enum class Font { Black, Bold };

struct TextStyle {
  // The font's em, in the node's units. Text that does not fit its box is drawn smaller.
  float size = 60;
  Color color = kWhite;
  Color outlineColor = kBlack;
  // How far the outline reaches beyond the letters, as a fraction of the size; at most 0.22.
  float outlineWidth = 0;
  // Repeats the outline this much lower, as a fraction of the size.
  float shadowDrop = 0;
  Font font = Font::Black;
  Vec2 alignment = kCenter;
  bool wraps = false;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace belay::inline engine
