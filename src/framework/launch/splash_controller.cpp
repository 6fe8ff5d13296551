/*
 * Leads from the country lookup through consent to the loading controller. Init starts the lookup,
 * and its failure shows a screen that retries Init. The routine started in OnCreate checks
 * waitForConsent every frame, so it does not matter whether consent is settled before or after the
 * routine begins.
 */
#include "framework/launch/splash_controller.h"

#include "analytics/analytics_manager.h"
#include "engine/core/routine.h"
#include "engine/scene/templates.h"
#include "framework/backend/country_helper.h"
#include "framework/consent/consent_helper.h"
#include "framework/launch/loading_scene_controller.h"
#include "framework/screens/screen_manager.h"

namespace belay::inline framework {
namespace {

constinit bool waitForConsent = true;

void OnConsentSettled() {
  // Loading may go on from here; the tracking status is only reported and holds nothing up.
  waitForConsent = false;
  sdk::Consent::GetTrackingStatus([](sdk::TrackingStatus status) {
    AnalyticsManager::SendEvent("att", {}, {{"status", EnumName(status)}});
  });
}

void OnLookupFailed(const std::string& error) {
  Log::Error("No internet connection {}", error);
  ScreenManager::ShowScreen(ScreenType::ConnectionProblemsScreenInitial, SplashController::Init);
}

Routine LoadAfterConsent(Handle<Node> splash) {
  while (waitForConsent) co_await NextFrame();
  if (const Node* loading = Templates::Instantiate(LoadingSceneController::kTemplate, *splash)) {
    loading->Get<LoadingSceneController>()->Initialize();
  }
}

}  // namespace

void SplashController::Init() {
  CountryHelper::GetCountryDataServer([](const CountryDataServer&) { ConsentHelper::ProcessConsent(OnConsentSettled); },
                                      OnLookupFailed);
}

void SplashController::ShowForceUpdatePanel() { Templates::Instantiate("ForceUpdateScreen", GetNode()); }

void SplashController::OnCreate() {
  // A second controller removes itself before starting a routine, so the loading template is not
  // built twice.
  if (Instance) return GetNode().Destroy();
  Instance = this;
  StartRoutine(this, LoadAfterConsent(GetNode()));
}

}  // namespace belay::inline framework
