/*
 * Translates the level format's ids, colour names and letters into the game's enums. Bad input is
 * logged and replaced by a default, so callers get a usable value and need not check for failure.
 */
#include "gameplay/level_format/extensions.h"

#include "engine/core/strings.h"

namespace belay::gameplay {

PrefabType Extensions::LengthIdToRopePrefab(int id) {
  constexpr PrefabType kRopes[] = {PrefabType::RopeElement_8, PrefabType::RopeElement_6, PrefabType::RopeElement_4};
  static_assert(std::size(kRopes) == kLengthClassCount);
  if (id >= 0 && id < std::ssize(kRopes)) return kRopes[id];
  Log::Error("Error - Wrong input in LengthIdToRopePrefab");
  return PrefabType::RopeElement_6;
}

MaterialType Extensions::ToMaterialType(std::string_view color) {
  const std::optional<MaterialType> type = ParseEnum<MaterialType>(color);
  if (type && type != MaterialType::Gray) return *type;
  Log::Error("Unexpected parameter - Extensions.ToMaterialType");
  return MaterialType::Red;
}

// The cast relies on SpriteTypeTarvel opening with the rope shakes in MaterialType's order, so a
// colour added to or moved in one enum must be matched in the other.
SpriteTypeTarvel Extensions::ToSpriteType(MaterialType type) {
  if (IsDefined(type) && type != MaterialType::Gray) return static_cast<SpriteTypeTarvel>(type);
  Log::Error("Unexpected parameter - Extensions.ToSpriteType");
  return SpriteTypeTarvel::RopeShakeRed;
}

SpriteTypeTarvel Extensions::ToSpriteType(std::string_view color) {
  // An unknown name turns into Gray, which the other overload logs and answers with the red
  // sprite.
  return ToSpriteType(ParseEnum<MaterialType>(color).value_or(MaterialType::Gray));
}

std::string Extensions::ToInternalColor(std::string_view letter) {
  // In the order of the colours.
  constexpr std::string_view kLetters = "rbgypmo";
  const std::string lower = ToLower(letter);
  // The position is the enum's value: "G" is lowered to "g", found at 2, and gives "Green"; "p" is
  // pink and "m" purple. The size check keeps out the empty text, which find would match at 0, and
  // runs such as "rb".
  const size_t index = lower.size() == 1 ? kLetters.find(lower) : std::string_view::npos;
  if (index != std::string_view::npos) return EnumName(static_cast<MaterialType>(index));
  Log::Error("Unexpected color from level editor-{}", lower);
  return "Red";
}

}  // namespace belay::gameplay
