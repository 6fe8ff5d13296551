#pragma once

#include "engine/core/event.h"
#include "engine/core/record.h"
#include "sdk/consent.h"

namespace belay::inline framework {

// The outside services that need the player's consent, named as the consent service names them.
BELAY_ENUM(ConsentPurpose, Advertising, Analytics, Attribution);

// What the player allowed. The crash reporter counts as measurement, so it follows Analytics.
struct ServiceConsents {
  bool Advertising = false;
  bool Analytics = false;
  bool Attribution = false;
  BELAY_RECORD(Advertising, Analytics, Attribution);

  bool Allows(ConsentPurpose purpose) const;
};

class ConsentHelper {
 public:
  // Once the country is known: the consent service's banner where that is asked for, else our own screen, once.
  static void ProcessConsent(Action onComplete);

  // Settled before the start-up pipeline runs; until then, what the player last answered, if anything.
  static bool IsWithheld(ConsentPurpose purpose);

  static void RequestAtt();
  static void SetAdNetworkDoNotSell(bool value);
  // The choice kept, or where it is lost, what the last answer on the consent service's sheet makes of it.
  static bool IsAdNetworkDoNotSell();
  // Keeps the answer on the consent service's sheet, and returns what it allows.
  static ServiceConsents ApplyConsentResponse(const sdk::ConsentResponse& response);
};

}  // namespace belay::inline framework
