#pragma once

#include <vector>

#include "engine/text/markup.h"

namespace belay::inline engine {

struct Glyph;

struct PlacedCharacter {
  const Character* source;
  // Null for a picture.
  const Glyph* glyph;
  // On the baseline, from the box's bottom left corner.
  Vec2 pen;
  // After shrinking.
  float size;
  // In ems, as are the rectangles, which count from the pen.
  float advance;

  // Its share of the line.
  Rect Cell() const;
  Rect PictureRect() const;
};

// Points into the markup that it was made from.
struct TextLayout {
  std::vector<PlacedCharacter> characters;
  // 1 unless the text had to shrink.
  float scale = 1;
};

// The box that the text needs at full size, outline included. It wraps if given a width.
Vec2 MeasureText(const Markup& markup, const TextStyle& style, float wrapWidth);
// Shrinks the text as little as makes it fit. A side of the box that is zero sets no limit.
TextLayout LayOutText(const Markup& markup, const TextStyle& style, Vec2 box);

}  // namespace belay::inline engine
