#pragma once

#include <optional>
#include <string>

#include "engine/core/enum.h"
#include "framework/screens/base_screen.h"

namespace belay::economy {

BELAY_ENUM(LevelFailReason, Move, Time, Pedestrian);
BELAY_ENUM(EGOAcceptType, None, Coin, AdWatch, AdSkip);

// The keys of the EndGameOfferUsed event.
struct EndGameOfferAcceptParameters {
  // An EGOAcceptType.
  static constexpr const char* AcceptType = "accept_type";
  static constexpr const char* RewardAmount = "reward_amount";
  static constexpr const char* FailReason = "fail_reason";
  static constexpr const char* FailWarning = "fail_warning";
};

struct LevelFailedScreenParameters : BaseScreenParameters {
  int attemptCount = 0;
  LevelFailReason failReason = LevelFailReason::Move;
  // The seconds that a continue gives, when paid with an ad and with coins.
  int rewardedRewardAmount = 0;
  int coinRewardAmount = 0;
  int coinPrize = 0;
  bool canShowSkipButton = true;
  std::optional<std::string> customVisuals;
};

}  // namespace belay::economy
