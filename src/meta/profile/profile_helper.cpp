/*
 * Saves the player's name and chosen icon and frame, and turns saved choices into sprite names.
 * Icons and frames share one set of methods, with Catalogue choosing the list and Equipped the
 * saved entry. Only an index is saved, so reordering a catalogue changes what existing players
 * see.
 */
#include "meta/profile/profile_helper.h"

#include <cctype>

#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "framework/persistence/persistence_manager.h"

namespace belay::meta {
namespace {

constexpr PersistedItem<std::string> kPlayerName{"PlayerName", ""};
constexpr PersistedItem<int> kEquippedAvatar{"EquippedAvatar", 6};
constexpr PersistedItem<int> kEquippedFrame{"EquippedFrame", 2};

struct ProfileElement {
  std::string sprite;
  BELAY_RECORD(sprite);
};

struct ProfileData {
  std::vector<ProfileElement> elements;
  BELAY_RECORD(elements);
};

const std::vector<ProfileElement>& Catalogue(AvatarElementType type) {
  // Both lists load at the first call, whichever type is asked for. A failed load leaves its list
  // empty for the rest of the run.
  static const ProfileData icons = Resources::Load<ProfileData>("IconData").value_or(ProfileData());
  static const ProfileData frames = Resources::Load<ProfileData>("FrameData").value_or(ProfileData());
  return type == AvatarElementType::Icon ? icons.elements : frames.elements;
}

const PersistedItem<int>& Equipped(AvatarElementType type) {
  return type == AvatarElementType::Icon ? kEquippedAvatar : kEquippedFrame;
}

}  // namespace

std::string ProfileHelper::GetPlayerName() {
  // The random name is saved at once, so that later calls return the same one.
  if (PersistenceManager::Get(kPlayerName).empty()) SetPlayerName(GetRandomName());
  return PersistenceManager::Get(kPlayerName);
}

void ProfileHelper::SetPlayerName(std::string_view name) { PersistenceManager::Set(kPlayerName, name); }

bool ProfileHelper::IsCharAllowedInName(char32_t character) {
  // The limit of 128 comes first because isalnum is only defined for small values. Accented
  // letters are refused, and so are spaces and punctuation.
  return character < 128 && std::isalnum(static_cast<int>(character));
}

std::string ProfileHelper::GetRandomName() { return fmt::format("Player{}", Random::Game().Range(1000, 9999)); }

int ProfileHelper::GetRandomIcon() { return Random::Game().Range(0, GetElementCount(AvatarElementType::Icon)); }

int ProfileHelper::GetRandomFrame() { return Random::Game().Range(0, GetElementCount(AvatarElementType::Frame)); }

int ProfileHelper::GetElementCount(AvatarElementType type) { return static_cast<int>(Catalogue(type).size()); }

std::string ProfileHelper::GetProfileElementSpriteForIndex(AvatarElementType type, int index) {
  // The fallback to index 0 needs at least one element, so an empty catalogue is dealt with first.
  // With five icons, a saved 6 shows the first.
  if (Catalogue(type).empty()) return {};
  return Catalogue(type)[index >= 0 && index < GetElementCount(type) ? index : 0].sprite;
}

int ProfileHelper::GetActiveProfileElementIndex(AvatarElementType type) {
  // This is the index as saved, which may lie outside the catalogue; the sprite lookup copes with
  // that, but other users must check it.
  return PersistenceManager::Get(Equipped(type));
}

std::string ProfileHelper::GetSpriteForEquippedProfileElement(AvatarElementType type) {
  return GetProfileElementSpriteForIndex(type, GetActiveProfileElementIndex(type));
}

void ProfileHelper::SetEquippedProfileElement(AvatarElementType type, int id) {
  // Saved before the event is raised, so that listeners reading the choice back get the new one.
  // The id is not checked against the catalogue.
  PersistenceManager::Set(Equipped(type), id);
  OnAvatarUpdate.Raise();
}

}  // namespace belay::meta
