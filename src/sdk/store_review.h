#pragma once

#include <functional>

#include "engine/core/enum.h"

namespace belay::sdk {

BELAY_ENUM(ReviewErrorCode, NoError, ErrorRequestingFlow, ErrorLaunchingFlow);

// The store's own rating sheet.
class StoreReview {
 public:
  using Answer = std::function<void(ReviewErrorCode)>;

  static void RequestReviewFlow(Answer onAnswer);
  // After a granted request. It answers when the sheet has closed, without telling what the player did.
  static void LaunchReviewFlow(Answer onClosed);
};

}  // namespace belay::sdk
