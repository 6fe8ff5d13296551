/*
 * Maps each hue to its two colours and to sprite names, and fills in the text styles that widgets
 * pass to their labels.
 */
#include "ui_kit/theme.h"

#include "engine/core/strings.h"

namespace belay::ui_kit {
namespace {

struct Swatch {
  uint32_t face;
  uint32_t shade;
};

// Indexed by the hue's enum value, so the rows must keep the order of Hue, one for each: Yellow is
// 3 and takes the fourth row.
constexpr Swatch kPalette[] = {{0xff5d5d, 0xc22f45}, {0x3fa2ff, 0x2162c4}, {0x58cf5a, 0x2a8f43}, {0xffd23f, 0xd1900f},
                               {0xff8ccb, 0xcc4f98}, {0xa274ff, 0x6a41c9}, {0xff9838, 0xcc5f14}, {0xaab2c5, 0x6d7690}};

}  // namespace

Color Face(Hue hue) { return Color::Hex(kPalette[static_cast<int>(hue)].face); }

Color Shade(Hue hue) { return Color::Hex(kPalette[static_cast<int>(hue)].shade); }

// The lower-case enum name is part of the sprite's name, so renaming a hue changes which sprites
// are asked for.
std::string InHue(std::string_view sprite, Hue hue) { return fmt::format("{}_{}", sprite, ToLower(EnumName(hue))); }

std::string Inline(std::string_view sprite) { return fmt::format("<sprite={}>", sprite); }

TextStyle Outlined(float size, Color color) {
  return {.size = size, .color = color, .outlineColor = kInk, .outlineWidth = 0.11f, .shadowDrop = 0.07f};
}

TextStyle Plain(float size, Color color) { return {.size = size, .color = color}; }

TextStyle Paragraph(float size, Color color) { return {.size = size, .color = color, .wraps = true}; }

}  // namespace belay::ui_kit
