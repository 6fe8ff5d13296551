#pragma once

#include <string>

#include "framework/screens/base_screen.h"

namespace belay::economy {

struct LifeScreenParameters : BaseScreenParameters {
  static constexpr const char* kHud = "life_hud";
  // From these two, getting a life leads straight into the level.
  static constexpr const char* kPlayButton = "life_play_button";
  static constexpr const char* kFailRetry = "life_fail_retry";

  explicit LifeScreenParameters(std::string source = kHud) : source(std::move(source)) {}

  bool canBuyWithRewarded = true;
  bool canBuyWithCoin = true;
  // Also the ad's placement and the source of what is spent or bought.
  std::string source;
};

}  // namespace belay::economy
