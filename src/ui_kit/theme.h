#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/text/text.h"

namespace belay::ui_kit {

// Green confirms or buys, blue is secondary or an ad, red closes or warns.
BELAY_ENUM(Hue, Red, Blue, Green, Yellow, Pink, Purple, Orange, Gray);

inline constexpr Color kInk = Color::Hex(0x22305c);
inline constexpr Color kPaper = Color::Hex(0xfff6e3);
// A recess in the paper.
inline constexpr Color kPaperShade = Color::Hex(0xf3e2bd);

// The narrowest canvas is 1152 wide; this fits it with a margin.
inline constexpr float kContentWidth = 1080;
inline constexpr float kMinimumTouchSize = 130;

Color Face(Hue hue);
Color Shade(Hue hue);
// The variant of a palette sprite: "kit/button" in green is "kit/button_green".
std::string InHue(std::string_view sprite, Hue hue);
// Markup that sets a picture into a line of text.
std::string Inline(std::string_view sprite);

// Outlined in ink, for text on colour or on pictures.
TextStyle Outlined(float size, Color color = kWhite);
// For text on paper, or in white on a dark pill.
TextStyle Plain(float size, Color color = kInk);
// As Plain, wrapping inside its box.
TextStyle Paragraph(float size = 54, Color color = kInk);

}  // namespace belay::ui_kit
