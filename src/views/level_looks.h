/*
 * Pairs each level type with a hue and a label; the order of the rows is the mapping, so a row's
 * index must match its type.
 */
#pragma once

#include "ui_kit/theme.h"

namespace belay::views {

struct LevelLook {
  ui_kit::Hue hue;
  const char* label;
};

// By level type.
inline constexpr LevelLook kLevelLooks[] = {{ui_kit::Hue::Green, ""},
                                            {ui_kit::Hue::Orange, "MEDIUM"},
                                            {ui_kit::Hue::Red, "HARD"},
                                            {ui_kit::Hue::Purple, "SUPER HARD"},
                                            {ui_kit::Hue::Pink, "SURVIVOR"}};

}  // namespace belay::views
