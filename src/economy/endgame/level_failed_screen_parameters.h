#pragma once

#include <optional>
#include <string>

#include "engine/core/enum.h"
#include "framework/events/level_event_key.h"
#include "framework/screens/base_screen.h"

namespace belay::economy {

BELAY_ENUM(LevelFailReason, Move, Time, Pedestrian);
BELAY_ENUM(EGOAcceptType, None, Coin, AdWatch, AdSkip);

// The keys of the EndGameOfferUsed event.
struct EndGameOfferAcceptParameters {
  static constexpr LevelEventKey<EGOAcceptType> AcceptType{"accept_type"};
  // The seconds that the continue gives.
  static constexpr LevelEventKey<int> RewardAmount{"reward_amount"};
  static constexpr LevelEventKey<LevelFailReason> FailReason{"fail_reason"};
  // The warning on show when coins paid, or empty text.
  static constexpr LevelEventKey<std::string> FailWarning{"fail_warning"};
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
