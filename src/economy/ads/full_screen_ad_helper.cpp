/*
 * Ties one full-screen ad format of the mediation service to the game and to analytics. The
 * constructor routes the service's callbacks and the default network's load slots to the helper.
 * TryStart stores the caller, a fresh guid and the completion, and the later callbacks read that
 * state to report the ad and finish the request. A failed load schedules its own retry, while the
 * next ad after a show is requested through LoadNext.
 */
#include "economy/ads/full_screen_ad_helper.h"

#include "analytics/analytics_manager.h"
#include "economy/ads/ad_manager.h"
#include "economy/ads/ad_reports.h"
#include "economy/ads/external_networks_adapter.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/strings.h"
#include "framework/events/game_controller_data.h"
#include "framework/ui/vanu_button.h"

namespace belay::economy {
namespace {

using Networks = AdManagerExternalNetworksAdapter;

// Limits the exponent of the retry delay, so the longest wait is 1 << 6 = 64 seconds.
constexpr int kMaxRetryDoublings = 6;

}  // namespace

FullScreenAdHelper::FullScreenAdHelper(AdType type)
    : _type(type),
      _format(type == AdType::Rewarded ? sdk::AdFormat::Rewarded : sdk::AdFormat::Interstitial),
      _name(ToLower(EnumName(type))),
      _lastRequestParameters{{"ad_type", _name}} {
  // These callbacks hold a bare `this` and are not taken back, so the helper must outlive the
  // mediation service's use of them. The lambdas for reward and close end in virtual methods,
  // which is how a subclass gets its say.
  sdk::Mediation::SetCallbacks(_format, {.loaded = std::bind_front(&FullScreenAdHelper::OnLoaded, this),
                                         .loadFailed = std::bind_front(&FullScreenAdHelper::OnLoadFailed, this),
                                         .displayed = [this] { Log::Debug("[ads] {} ad displayed", _name); },
                                         .displayFailed = [this] { OnDisplayFailed(); },
                                         .revenuePaid = std::bind_front(AdReports::OnAdRevenuePaid, type),
                                         .rewardReceived = [this] { OnRewardReceived(); },
                                         .hidden = [this] { OnHidden(); }});
  // For the default network, loading means asking the mediation service directly. A failed load is
  // answered with the same plain load, whatever the unit and the error were.
  Networks::Slots& slots = Networks::SlotsOf(type, Network::Default);
  slots.load = [this] { return LoadAd(); };
  slots.loadFail = [this](const std::string&, const sdk::AdError&) { return LoadAd(); };
}

bool FullScreenAdHelper::IsAdReady() const {
  return sdk::Mediation::IsInitialized() && sdk::Mediation::IsReady(_format, AdUnitOf(_type));
}

bool FullScreenAdHelper::LoadAd() const {
  sdk::Mediation::Load(_format, AdUnitOf(_type));
  // True means that the request was made; its outcome arrives later in OnLoaded or OnLoadFailed.
  return true;
}

void FullScreenAdHelper::LoadNext() const { Networks::TryLoadAd(_type); }

void FullScreenAdHelper::OnLoadAdTrigger() {
  // Starts from a fresh set, so that the result fields of the previous load do not leak into this
  // one.
  _lastRequestParameters = {{"ad_type", _name}};
  AdReports::SetAdRequestParameters(_lastRequestParameters);
  // The count before the increment is reported, so the first request of a session carries 0.
  const int count = _requestCountInSession++;
  _lastRequestParameters.Set("count_in_session",
                             _type == AdType::Rewarded ? Value(std::to_string(count)) : Value(count));
}

void FullScreenAdHelper::OnLoaded(const sdk::AdInfo& adInfo) {
  AdReports::SetAdLoadParameters(_lastRequestParameters, "success", {});
  AnalyticsManager::SendEvent(AdReports::AdLoad, _lastRequestParameters);
  _adInfo = adInfo;
  // The next failure starts again from the shortest delay.
  _retryAttempt = 0;
}

void FullScreenAdHelper::OnLoadFailed(const std::string& adUnitId, const sdk::AdError& error) {
  AdReports::SetAdLoadParameters(_lastRequestParameters, "fail", error);
  AnalyticsManager::SendEvent(AdReports::AdLoad, _lastRequestParameters);
  // The counter rises before it is used: the first failure waits 2 seconds, the second 4, and from
  // the sixth on it is 64. Taking the minimum before the shift keeps the shift in range however
  // long the failures go on.
  const auto delay = static_cast<float>(1 << std::min(++_retryAttempt, kMaxRetryDoublings));
  CallAfter(
      kForever, delay, [this, adUnitId, error] { Networks::TryLoadOnLoadFailed(_type, adUnitId, error); },
      TimeBase::Real);
}

void FullScreenAdHelper::OnDisplayFailed() {
  // The replacement is requested before the caller hears of the failure, so the completion cannot
  // hold it up.
  LoadNext();
  InvokeOnce(_currentOnCompleteAction, AdShowResult::Failed);
}

AdCompletion FullScreenAdHelper::BlockButtonsUntil(AdCompletion onComplete) const {
  VanuButton::AddBlocker(EnumName(_type));
  // The completion may be copied and may be called more than once, as when a rewarded ad closes
  // first and is paid later. The copies share one flag, so the blocker is removed on the first
  // call, while the result is passed on with each.
  return [type = _type, onComplete = std::move(onComplete),
          isBlocking = std::make_shared<bool>(true)](AdShowResult result) {
    if (std::exchange(*isBlocking, false)) VanuButton::RemoveBlocker(EnumName(type));
    // A caller's failure must not keep the next ad from loading.
    if (onComplete) CallGuarded(onComplete, result);
  };
}

bool FullScreenAdHelper::TryStart(const AdCallerInfo& callerInfo, AdCompletion onComplete) {
  const std::string triggerId = GameControllerData::GetSourcePrefix() + callerInfo.triggerId;
  // An external network's unit goes first; the mediation service's own ad has to be ready just
  // when there is none.
  const std::optional<std::string> networkUnit = Networks::TryShowAd(_type);
  if (!networkUnit && !IsAdReady()) {
    AnalyticsManager::SendEvent(AdReports::AdStartFailed,
                                {{"ad_name", _name}, {"trigger_id", triggerId}, {"custom", callerInfo.custom}});
    onComplete(AdShowResult::Failed);
    return false;
  }
  // SendAdEvent reads the caller and the guid from the fields, so both must be set before the
  // start event.
  _lastAdCallerInfo = callerInfo;
  _lastAdGuid = NewGuid();
  SendAdEvent(AdReports::AdStart, triggerId);
  // Stored before Show, because the callbacks of the ad look for it here.
  _currentOnCompleteAction = std::move(onComplete);
  // Runs for rewarded ads too, so they also restart the interval that interstitials wait for.
  AdManager::ResetInterstitialInterval();
  sdk::Mediation::Show(_format, networkUnit.value_or(AdUnitOf(_type)));
  return true;
}

void FullScreenAdHelper::ReportWatched() const {
  SendAdEvent(AdReports::AdShow, _lastAdCallerInfo.triggerId);
  // Without a loaded ad's info, the revenue counts as zero.
  AdReports::TrackAdRevenue(_adInfo ? static_cast<float>(_adInfo->revenue) : 0);
  AdReports::CountImpression(_type);
}

void FullScreenAdHelper::SendAdEvent(const char* name, const std::string& triggerId) const {
  Parameters parameters = AdReports::GetAdShowParameters(_adInfo);
  parameters.SetAll(
      {{"ad_name", _name}, {"trigger_id", triggerId}, {"ad_guid", _lastAdGuid}, {"custom", _lastAdCallerInfo.custom}});
  AnalyticsManager::SendEvent(name, std::move(parameters));
}

}  // namespace belay::economy
