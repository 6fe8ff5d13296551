#pragma once

#include "engine/core/event.h"
#include "sdk/consent.h"

namespace belay::inline framework {

class ConsentHelper {
 public:
  // Once the country is known: the consent service's banner where that is asked for, else our own screen, once.
  static void ProcessConsent(Action onComplete);

  static void RequestAtt();
  static void SetAdNetworkDoNotSell(bool value);
  static bool IsAdNetworkDoNotSell();
  static void ApplyConsentResponse(const sdk::ConsentResponse& response);
};

}  // namespace belay::inline framework
