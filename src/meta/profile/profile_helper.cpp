#include "meta/profile/profile_helper.h"

#include "engine/core/random.h"
#include "framework/persistence/persistence_manager.h"

namespace belay::meta {
namespace {

constexpr PersistedItem<std::string> kPlayerName{"PlayerName", ""};
constexpr PersistedItem<int> kEquippedAvatar{"EquippedAvatar", 6};
constexpr PersistedItem<int> kEquippedFrame{"EquippedFrame", 2};
constexpr int kIconCount = 12;
constexpr int kFrameCount = 8;

}  // namespace

std::string ProfileHelper::GetPlayerName() {
  if (PersistenceManager::Get(kPlayerName).empty()) PersistenceManager::Set(kPlayerName, GetRandomName());
  return PersistenceManager::Get(kPlayerName);
}

std::string ProfileHelper::GetRandomName() { return fmt::format("Player{}", Random::Game().Range(1000, 9999)); }

int ProfileHelper::GetRandomIcon() { return Random::Game().Range(0, kIconCount); }

int ProfileHelper::GetRandomFrame() { return Random::Game().Range(0, kFrameCount); }

int ProfileHelper::GetActiveProfileElementIndex(AvatarElementType type) {
  return PersistenceManager::Get(type == AvatarElementType::Icon ? kEquippedAvatar : kEquippedFrame);
}

std::string ProfileHelper::GetProfileElementSpriteForIndex(AvatarElementType type, int index) {
  const bool isIcon = type == AvatarElementType::Icon;
  const bool exists = index >= 0 && index < (isIcon ? kIconCount : kFrameCount);
  return fmt::format("avatars/{}_{}", isIcon ? "icon" : "frame", exists ? index : 0);
}

}  // namespace belay::meta
