/*
 * Turns a sprite identifier or an item kind into a sprite name, using one library resource for
 * each style. An item kind is first mapped to an identifier, and from there both routes go through
 * FindSprite, which scans the style's entries. A library is loaded when its style is first asked
 * for and then kept. A missing sprite yields an empty name, but an item kind without a mapping
 * throws.
 */
#include "meta/presentation/sprite_library_helper.h"

#include <algorithm>

#include "engine/core/resources.h"

namespace belay::meta {
namespace {

std::string FindSprite(SpriteType type, SpriteStyle style) {
  const SpriteLibrary* library = SpriteLibraryHelper::GetSpriteLibrary(style);
  if (!library) return {};
  const auto entry = std::ranges::find(library->SpriteData, type, &SpriteLibrary::Entry::SpriteType);
  return entry == library->SpriteData.end() ? std::string() : entry->Sprite;
}

}  // namespace

bool SpriteLibrary::IsBoosterSpriteType(SpriteType type) {
  using enum SpriteType;
  // Depends on the enum's order: the plain and timed boosters alternate from 1 to 6, so one range
  // covers both.
  return (type >= Booster1 && type <= Booster3Timed) || (type >= PreBooster1 && type <= PreBooster3);
}

const SpriteLibrary* SpriteLibraryHelper::GetSpriteLibrary(SpriteStyle style) {
  // Inserting into a std::map leaves its other elements where they are, so pointers handed out
  // earlier stay valid.
  static std::map<SpriteStyle, SpriteLibrary> libraries;
  if (libraries.contains(style)) return &libraries[style];
  const std::string path = "SpriteLibrary/" + EnumName(style);
  const std::optional<std::string> text = Resources::FindText(path);
  std::optional<SpriteLibrary> library = text ? TryFromJson<SpriteLibrary>(*text, path) : std::nullopt;
  // Only a successful load is kept. A missing or unreadable resource is tried, and logged, again
  // at the next call.
  if (library) return &(libraries[style] = std::move(*library));
  Log::Error("SpriteLibrary {} not found", style);
  return nullptr;
}

std::string SpriteLibraryHelper::GetSprite(SpriteType spriteType, SpriteStyle style) {
  std::string sprite = FindSprite(spriteType, style);
  if (sprite.empty()) Log::Error("Sprite {} not found in {} SpriteLibrary", spriteType, style);
  return sprite;
}

std::string SpriteLibraryHelper::GetSprite(InventoryItemType itemType, SpriteStyle style) {
  // Unlike the overload above, this one doesn't log a missing entry; the caller just gets an empty
  // name.
  return FindSprite(GetSpriteType(itemType), style);
}

SpriteType SpriteLibraryHelper::GetSpriteType(InventoryItemType itemType) {
  using enum InventoryItemType;
  // In this range both enums must keep the same numbers, as the value is simply cast. A name
  // inserted into one alone would shift the sprites.
  if (itemType >= Currency1 && itemType <= UnlimitedLifeTimed) return static_cast<SpriteType>(itemType);
  switch (itemType) {
    case SkipAdTicket: return SpriteType::SkipAdTicketPack;
    case PreBooster1:
    // The timed pre-boosters share the plain ones' sprites.
    case PreBooster1Timed: return SpriteType::PreBooster1;
    case PreBooster2:
    case PreBooster2Timed: return SpriteType::PreBooster2;
    case PreBooster3:
    case PreBooster3Timed: return SpriteType::PreBooster3;
    case WheelSpinTicket: return SpriteType::WheelSpinTicket;
    case Booster4: return SpriteType::Booster4;
    case Booster4Timed: return SpriteType::Booster4Timed;
    default: throw std::out_of_range("No sprite for the item kind " + EnumName(itemType));
  }
}

}  // namespace belay::meta
