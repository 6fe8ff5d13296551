#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/core/event.h"

namespace belay::meta {

BELAY_ENUM(AvatarElementType, Icon, Frame);

// The player's name and avatar. The resources "IconData" and "FrameData" list the pictures to choose from.
class ProfileHelper {
 public:
  // Chooses and stores a random one when there is none yet.
  static std::string GetPlayerName();
  static void SetPlayerName(std::string_view name);
  static bool IsCharAllowedInName(char32_t character);

  static std::string GetRandomName();
  static int GetRandomIcon();
  static int GetRandomFrame();

  static int GetElementCount(AvatarElementType type);
  // An index outside the catalogue gives its first sprite.
  static std::string GetProfileElementSpriteForIndex(AvatarElementType type, int index);
  static int GetActiveProfileElementIndex(AvatarElementType type);
  static std::string GetSpriteForEquippedProfileElement(AvatarElementType type);
  static void SetEquippedProfileElement(AvatarElementType type, int id);

  static inline constinit Event<> OnAvatarUpdate;
};

}  // namespace belay::meta
