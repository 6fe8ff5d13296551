#pragma once

namespace belay::sdk {

// The ad mediation service.
class Mediation {
 public:
  static void SetHasUserConsent(bool hasConsent);
  static void SetDoNotSell(bool doNotSell);
};

}  // namespace belay::sdk
