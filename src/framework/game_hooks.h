#pragma once

#include <functional>
#include <string>

namespace belay::inline framework {

// What the framework, the tunables and analytics need to know from the features. The application fills these in.
struct GameHooks {
  std::function<int()> levelIndex = [] { return 1; };
  std::function<int()> lastStartedLevelIndex = [] { return 1; };
  std::function<int()> attemptNumber = [] { return 0; };
  std::function<std::string()> attemptId = [] { return std::string(); };
  // Both since this run began.
  std::function<int()> sessionPassedLevelCount = [] { return 0; };
  std::function<int()> sessionInterstitialCount = [] { return 0; };
};

inline GameHooks& Hooks() {
  static GameHooks hooks;
  return hooks;
}

}  // namespace belay::inline framework
