/*
 * Plays an ad mediation service with house ads built from the game's own scene nodes. Load and
 * Show start a routine that waits out the service's silence; ReportLoad or Present then acts on
 * the health of that moment and calls the callbacks set for the format. They share one State: a
 * load records its unit there, Show uses it up, and an open full-screen ad keeps every format from
 * being ready. The banner has its own refresh routine, started by CreateBanner. Callbacks are
 * looked up when an answer arrives, so ones set after the request still receive it.
 */
#include <map>

#include "engine/core/routine.h"
#include "engine/platform/display.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "sdk/mediation.h"
#include "sdk/services.h"
#include "sdk/sheet.h"

namespace belay::sdk {
namespace {

constexpr int kAdSeconds = 3;
constexpr float kBannerRefreshSeconds = 60;

struct State {
  std::map<AdFormat, AdCallbacks> callbacks;
  // Holds one unit per format, so a later load replaces an earlier one. The banner's loads are
  // recorded here too.
  std::map<AdFormat, std::string> loadedUnits;
  std::optional<bool> hasConsent;
  bool doNotSell = false;
  bool isInitialized = false;
  // IsReady relies on this testing false once the sheet is gone, as nothing here resets it.
  Handle<Node> fullScreenAd;
  int secondsLeft = 0;
  Handle<Node> banner;
};

State& Ads() {
  static State state;
  return state;
}

AdInfo HouseAd(AdFormat format, const std::string& adUnitId) {
  // Indexed by the order of AdFormat: Banner earns 0.0002, Interstitial 0.008 and Rewarded 0.015.
  // A format added or moved there needs its figure in the same place here.
  constexpr double kRevenues[] = {0.0002, 0.008, 0.015};
  return {.revenue = kRevenues[static_cast<int>(format)],
          .revenuePrecision = "exact",
          .networkName = "House",
          .networkPlacement = "house_default",
          .adUnitId = adUnitId,
          .adFormat = EnumName(format),
          .creativeId = "house_mountains",
          .waterfall = AdWaterfall{"Default", 50}};
}

// A silent service keeps its requests and answers them once it is back.
Routine AnswerWhenHeard(Action answer, float delaySeconds = 0.05f) {
  // The delay comes before the wait, so a service that falls silent during it still holds the
  // answer back.
  co_await Seconds(delaySeconds, TimeBase::Real);
  co_await Until([] { return GetHealth(Service::ads) != ServiceHealth::silent; });
  answer();
}

bool IsWell() { return GetHealth(Service::ads) == ServiceHealth::ok && IsInternetReachable(); }

void ReportLoad(AdFormat format, const std::string& adUnitId) {
  const AdCallbacks& callbacks = Ads().callbacks[format];
  // A failed load leaves loadedUnits alone, so an ad loaded earlier for this format stays
  // available.
  if (!IsWell()) return Invoke(callbacks.loadFailed, adUnitId, AdError{"NoFill", "No ad is available"});
  Ads().loadedUnits[format] = adUnitId;
  Invoke(callbacks.loaded, HouseAd(format, adUnitId));
}

Routine CountDown(Handle<Text> body, AdFormat format) {
  const bool rewards = format == AdFormat::Rewarded;
  // The count lives in State because Close reads it to decide on the reward. It shows 3, 2 and 1
  // for a second each and reaches 0 when the loop ends; an ad closed earlier is found with a count
  // above zero.
  for (Ads().secondsLeft = kAdSeconds; Ads().secondsLeft > 0; --Ads().secondsLeft) {
    body->SetText(fmt::format("{} in {}", rewards ? "Reward" : "Ad ends", Ads().secondsLeft));
    co_await Seconds(1, TimeBase::Real);
  }
  body->SetText(rewards ? "Close to collect your reward." : "Thanks for watching.");
}

// The reward waits for the close, so that the game never goes on behind the ad.
void Close(AdFormat format) {
  const AdCallbacks& callbacks = Ads().callbacks[format];
  if (format == AdFormat::Rewarded && Ads().secondsLeft == 0) Invoke(callbacks.rewardReceived);
  Invoke(callbacks.hidden);
}

void Present(AdFormat format, const std::string& adUnitId) {
  Node& sheet = ShowSheet({.name = "AdSheet",
                           .title = "The mountains are calling",
                           .body = "House ad",
                           .buttons = {{"Close", "Close", [format] { Close(format); }}},
                           .opaque = true});
  Node& body = *sheet.Find("Body");
  AddImage(*body.Parent(), "scenery/tent", {640, 480}).GetNode().SetSiblingIndex(1);
  // Set before the callbacks below, so that IsReady already answers false inside them.
  Ads().fullScreenAd = sheet;
  StartRoutine(sheet, CountDown(body.Get<Text>(), format));
  Invoke(Ads().callbacks[format].displayed);
  Invoke(Ads().callbacks[format].revenuePaid, HouseAd(format, adUnitId));
}

// Each round reports a load unless the service is silent, in which case the round is skipped and
// not made up later. Revenue is paid only while the service is well and the banner is shown, so a
// hidden banner keeps reloading but earns nothing.
Routine RefreshBanner(std::string adUnitId) {
  while (true) {
    co_await Seconds(0.05f, TimeBase::Real);
    if (GetHealth(Service::ads) != ServiceHealth::silent) ReportLoad(AdFormat::Banner, adUnitId);
    if (IsWell() && Ads().banner->IsActive()) {
      Invoke(Ads().callbacks[AdFormat::Banner].revenuePaid, HouseAd(AdFormat::Banner, adUnitId));
    }
    co_await Seconds(kBannerRefreshSeconds, TimeBase::Real);
  }
}

// The height follows the canvas width in the shape of a 728 by 90 banner on tablets and a 320 by
// 50 one elsewhere: a canvas 1080 wide gives 1080 * 50 / 320 = 168.75.
float BannerHeight() { return Display::CanvasRect().Size().x * (Mediation::IsTablet() ? 90.f / 728 : 50.f / 320); }

// A real banner keeps its shape as the window changes size.
class BannerShape : public Component {
  void OnLateUpdate() override { GetNode().Sized(0, BannerHeight()); }
};

void SetBannerShown(const std::string& adUnitId, bool isShown) {
  // Returning before the journal means that repeated calls with the same state leave a single
  // entry.
  if (!Ads().banner || Ads().banner->IsActive() == isShown) return;
  Journal(Service::ads, isShown ? "show_banner" : "hide_banner", {{"ad_unit", adUnitId}});
  Ads().banner->SetActive(isShown);
}

}  // namespace

void Mediation::SetHasUserConsent(bool hasConsent) {
  Ads().hasConsent = hasConsent;
  Journal(Service::ads, "user_consent", {{"value", hasConsent}});
}

void Mediation::SetDoNotSell(bool doNotSell) {
  Ads().doNotSell = doNotSell;
  Journal(Service::ads, "do_not_sell", {{"value", doNotSell}});
}

// Do-not-sell overrides consent and gives false. Otherwise this is the general consent answer,
// empty until SetHasUserConsent is called; the provider id plays no part.
std::optional<bool> Mediation::GetAdditionalConsentStatus(int) { return Ads().doNotSell ? false : Ads().hasConsent; }

void Mediation::SetAudienceNetworkDataProcessingOptions(const std::vector<std::string>& options, int country,
                                                        int state) {
  Journal(Service::ads, "data_processing_options", {{"options", options}, {"country", country}, {"state", state}});
}

void Mediation::SetSdkKey(std::string_view key) { Journal(Service::ads, "sdk_key", {{"is_set", !key.empty()}}); }

void Mediation::SetUserId(std::string_view id) { Journal(Service::ads, "user_id", {{"id", id}}); }

void Mediation::Initialize(Action onReady) {
  Journal(Service::ads, "initialize");
  StartRoutine(kForever, AnswerWhenHeard([onReady = std::move(onReady)] {
                 // Set before onReady, so that the callback already sees IsInitialized return
                 // true.
                 Ads().isInitialized = true;
                 Invoke(onReady);
               }));
}

bool Mediation::IsInitialized() { return Ads().isInitialized; }

// Width over height: 1536 by 2048 gives 0.75 and counts as a tablet, while 1080 by 1920 gives
// about 0.56 and does not.
bool Mediation::IsTablet() { return Display::Size().x / Display::Size().y > 0.6f; }

void Mediation::ShowMediationDebugger() {
  std::string body = fmt::format("Service: {}", GetHealth(Service::ads));
  for (const auto& [format, unit] : Ads().loadedUnits) body += fmt::format("\n{} is loaded", format);
  ShowSheet(
      {.name = "MediationDebugger", .title = "Mediation debugger", .body = body, .buttons = {{"Close", "Close"}}});
}

void Mediation::SetCallbacks(AdFormat format, AdCallbacks callbacks) { Ads().callbacks[format] = std::move(callbacks); }

void Mediation::SetLocalExtraParameter(const std::string& adUnitId, std::string_view key, std::string_view value) {
  Journal(Service::ads, "local_extra", {{"ad_unit", adUnitId}, {"key", key}, {"value", value}});
}

void Mediation::Load(AdFormat format, const std::string& adUnitId) {
  Journal(Service::ads, "load", {{"format", EnumName(format)}, {"ad_unit", adUnitId}});
  StartRoutine(kForever, AnswerWhenHeard([format, adUnitId] { ReportLoad(format, adUnitId); }));
}

bool Mediation::IsReady(AdFormat format, const std::string& adUnitId) {
  const auto loaded = Ads().loadedUnits.find(format);
  return !Ads().fullScreenAd && loaded != Ads().loadedUnits.end() && loaded->second == adUnitId;
}

void Mediation::Show(AdFormat format, const std::string& adUnitId) {
  Journal(Service::ads, "show", {{"format", EnumName(format)}, {"ad_unit", adUnitId}});
  // Readiness is settled and the load used up at the call, before any wait. A second Show without
  // a new load therefore fails, even while the first is still waiting for a silent service.
  const bool isReady = IsReady(format, adUnitId);
  Ads().loadedUnits.erase(format);
  StartRoutine(kForever, AnswerWhenHeard(
                             [format, adUnitId, isReady] {
                               if (isReady && IsWell()) return Present(format, adUnitId);
                               Invoke(Ads().callbacks[format].displayFailed);
                             },
                             0));
}

void Mediation::CreateBanner(const std::string& adUnitId, Color background) {
  Journal(Service::ads, "create_banner", {{"ad_unit", adUnitId}});
  // There is one banner at most: a further call, even for another unit, is journalled and changes
  // nothing.
  if (Ads().banner) return;
  const float height = BannerHeight();
  Node& canvas = Scenes::PersistentRoot().AddCanvas("BannerAd", SortingLayer::Overlay, -1).Inactive();
  Node& banner = canvas.AddChild("Ad").Docked(kBottom).Sized(0, height).FullWidth();
  banner.Add<BannerShape>();
  AddFill(banner, background);
  AddImage(banner, "scenery/tent", Vec2(height * 0.8f)).GetNode().At(-430, 0);
  AddText(banner, "The mountains are calling", {.size = 54, .color = kWhite}, {780, 70}).GetNode().At(70, 24);
  AddText(banner, "STAND-IN AD", {.size = 32, .color = kWhite.WithAlpha(0.7f)}, {780, 44}).GetNode().At(70, -38);
  Ads().banner = canvas;
  StartRoutine(canvas, RefreshBanner(adUnitId));
}

void Mediation::ShowBanner(const std::string& adUnitId) { SetBannerShown(adUnitId, true); }

void Mediation::HideBanner(const std::string& adUnitId) { SetBannerShown(adUnitId, false); }

}  // namespace belay::sdk
