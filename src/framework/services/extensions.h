/*
 * Models eight directions as steps of 45 degrees, and declares text helpers for names and
 * parameter dictionaries.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/parameters.h"

namespace belay::inline framework {

// Clockwise.
BELAY_ENUM(Direction, Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft);

constexpr int ToEuler(Direction direction) { return static_cast<int>(direction) * 45; }
constexpr Direction Rotate(Direction direction, int amount) {
  // The remainder lies between -7 and 7, so adding 8 keeps the sum from going negative: Up turned
  // by -1 is 0 - 1 + 8 = 7, UpLeft.
  return static_cast<Direction>((static_cast<int>(direction) + amount % 8 + 8) % 8);
}

// "PreBooster12" gives "pre_booster_12".
std::string ToUnderscoreCase(std::string_view text);

std::string DictionaryToJson(const Parameters& dictionary, bool prettyPrint = false);
std::string DictionaryToString(const Parameters& dictionary, std::string_view separator,
                               std::string_view keyValueSeparator);

}  // namespace belay::inline framework
