/*
 * Declares the consent types and calls. Initialize tells whether to ask, ShowFirstLayer asks and
 * returns the answer per service, and GetTrackingStatus gives it back as a tracking permission.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/enum.h"

namespace belay::sdk {

BELAY_ENUM(UserInteraction, AcceptAll, DenyAll, Granular, NoInteraction);
BELAY_ENUM(TrackingStatus, AUTHORIZED, DENIED, NOT_DETERMINED, RESTRICTED);

struct ConsentStatus {
  bool bannerRequiredAtLocation = false;
  bool shouldCollectConsent = false;
};

struct ServiceConsent {
  std::string dataProcessor;
  bool status = false;
};

struct ConsentResponse {
  std::vector<ServiceConsent> consents;
  UserInteraction userInteraction = UserInteraction::NoInteraction;
  std::string controllerId;
};

// Consent management. The stand-in wants its banner everywhere, until the player has answered it once.
class Consent {
 public:
  static void Initialize(std::function<void(const ConsentStatus&)> onReady,
                         std::function<void(const std::string& message)> onError);
  static void ShowFirstLayer(std::function<void(const ConsentResponse&)> onDismiss);
  static void GetTrackingStatus(std::function<void(TrackingStatus)> onStatus);
};

}  // namespace belay::sdk
