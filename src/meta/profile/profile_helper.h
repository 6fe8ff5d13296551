#pragma once

#include <string>
#include "engine/core/enum.h"

namespace belay::meta {

BELAY_ENUM(AvatarElementType, Icon, Frame);

// The player's name and avatar.
class ProfileHelper {
 public:
  // Chooses and stores a random one when there is none yet.
  static std::string GetPlayerName();
  static std::string GetRandomName();
  static int GetRandomIcon();
  static int GetRandomFrame();
  static int GetActiveProfileElementIndex(AvatarElementType type);
  // An index outside the catalogue gives its first sprite.
  static std::string GetProfileElementSpriteForIndex(AvatarElementType type, int index);
};

}  // namespace belay::meta
