#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/text/distance_field.h"
#include "engine/text/text_style.h"

struct FT_FaceRec_;

namespace belay::inline engine {

struct GlyphField {
  // Has no page when the glyph is blank.
  Sprite sprite;
  // In ems from the pen.
  Rect bounds;
};

struct Glyph {
  // In ems.
  float advance = 0;
  FT_FaceRec_* face = nullptr;
  unsigned index = 0;
  mutable std::optional<GlyphField> field;
};

// Only measures. A character that the font lacks comes from the fallback font, or else is a question mark.
const Glyph& GlyphOf(Font font, char32_t code);
// Paints the glyph onto a page the first time it is asked for.
const GlyphField& FieldOf(const Glyph& glyph);
// Paints ASCII ahead of need, so that no screen stalls on it.
void PaintCommonGlyphs();

}  // namespace belay::inline engine
