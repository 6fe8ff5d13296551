#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "config/config_key.h"

namespace belay::inline framework {

template <class T>
struct PersistedItem;

// Whether a text is a valid record of one JSON tunable's type.
using RecordValidator = bool (*)(const std::string& text, bool debuggingEnabled);
using RecordValidators = std::map<ConfigKey, RecordValidator>;

// What the layers below the features need to know from them. The application fills these in.
struct GameHooks {
  std::function<int()> levelIndex = [] { return 1; };
  std::function<int()> lastStartedLevelIndex = [] { return 1; };
  std::function<int()> attemptNumber = [] { return 0; };
  std::function<std::string()> attemptId = [] { return std::string(); };
  // Both since this run began.
  std::function<int()> sessionPassedLevelCount = [] { return 0; };
  std::function<int()> sessionInterstitialCount = [] { return 0; };
  // Every record type's validator, by key; asked at the first check of a record.
  std::function<RecordValidators()> recordValidators = [] { return RecordValidators(); };
  // Where the lifetime-value tracker keeps the list of purchases.
  std::function<const PersistedItem<std::string>&()> purchaseRecords;
  // The room, in canvas units, that the ad banner takes at the foot of the screen.
  std::function<float()> bannerAdOffset = [] { return 0.0f; };
  // The pictures of an avatar's icon and frame of these indices, and the indices that the player wears.
  std::function<std::pair<std::string, std::string>(int icon, int frame)> avatarPictures = [](int, int) {
    return std::pair<std::string, std::string>();
  };
  std::function<std::pair<int, int>()> playerAvatar = [] { return std::pair(0, 0); };
};

inline GameHooks& Hooks() {
  static GameHooks hooks;
  return hooks;
}

}  // namespace belay::inline framework
