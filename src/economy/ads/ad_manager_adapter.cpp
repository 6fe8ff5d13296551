/*
 * Passes ad requests on to handlers registered at run time, so that callers need not know the ad
 * manager. One static table holds a show event and a readiness query for each request type; the
 * Register methods fill it, and TriggerEvent and IsAdReady consult it.
 */
#include "economy/ads/ad_manager_adapter.h"

#include <map>

#include "engine/platform/display.h"

namespace belay::economy {
namespace {

struct Route {
  Event<const AdCallerInfo&, const AdCompletion&> show;
  std::function<bool()> isReady;
};

Route& RouteOf(ShowAdRequestType type) {
  static std::map<ShowAdRequestType, Route> routes;
  // The first lookup of a type creates an empty route, so asking about an unregistered type finds
  // no subscribers and no query.
  return routes[type];
}

}  // namespace

void AdManagerAdapter::ShowRewardedAd(const AdCallerInfo& callerInfo, AdCompletion onComplete) {
  TriggerEvent(ShowAdRequestType::Rewarded, callerInfo, std::move(onComplete));
}

void AdManagerAdapter::ShowInterstitialAd(const AdCallerInfo& callerInfo, AdCompletion onComplete) {
  TriggerEvent(ShowAdRequestType::Interstitial, callerInfo, std::move(onComplete));
}

void AdManagerAdapter::TriggerEvent(ShowAdRequestType type, const AdCallerInfo& callerInfo, AdCompletion onComplete) {
  if (RouteOf(type).show.HasSubscribers()) return RouteOf(type).show.Raise(callerInfo, onComplete);
  Invoke(onComplete, AdShowResult::Success);
}

bool AdManagerAdapter::IsAdReady(ShowAdRequestType type) { return RouteOf(type).isReady && RouteOf(type).isReady(); }

float AdManagerAdapter::GetBannerAdOffset() {
  if (IsNoAd()) return 0;
  const Vec2 banner = GetAdSize()(), screen = Display::Size();
  // The banner is scaled to the screen's width, then turned into canvas units. On a 1080 by 1920
  // screen, 320 by 50 scales by 3.375 to 168.75 pixels, about 0.088 of kCanvasHeight.
  return banner.y * (screen.x / banner.x) * kCanvasHeight / screen.y;
}

// Returned by reference so that AdManager::Initialize can put its own provider in place of this
// default.
std::function<Vec2()>& AdManagerAdapter::GetAdSize() {
  static std::function<Vec2()> provider = [] { return Vec2(320, 50); };
  return provider;
}

Subscription AdManagerAdapter::Register(ShowAdRequestType type, ShowHandler handler) {
  return RouteOf(type).show.Subscribe(kForever, std::move(handler));
}

void AdManagerAdapter::Unregister(ShowAdRequestType type, Subscription subscription) {
  RouteOf(type).show.Unsubscribe(subscription);
}

void AdManagerAdapter::RegisterAdReadyEvent(ShowAdRequestType type, std::function<bool()> isReady) {
  RouteOf(type).isReady = std::move(isReady);
}

}  // namespace belay::economy
