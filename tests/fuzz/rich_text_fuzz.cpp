#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/text/glyphs.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "quiet_log.h"

// Texts with markup come from the game's tables, translations and the remote content. The first two bytes choose the
// box that the text is laid out in; the glyphs it places are traced as a screen would draw them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace belay;
  static const bool silenced = (fuzz::SilenceLog(), true);
  (void)silenced;
  if (size < 2) return 0;
  const Vec2 box{static_cast<float>(data[0]) * 8, static_cast<float>(data[1]) * 2};
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  const TextStyle style{.size = 40, .outlineWidth = 0.1f, .wraps = (data[0] & 1) != 0};
  const Markup markup = ParseMarkup(text, style);
  (void)MeasureText(markup, style, box.x);
  for (const PlacedCharacter& placed : LayOutText(markup, style, box).characters) {
    if (placed.glyph) (void)FieldOf(*placed.glyph);
  }
  (void)WithoutMarkup(text, style);
  return 0;
}
