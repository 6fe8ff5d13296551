/*
 * Builds the parameters of the ad events and sends the revenue and milestone reports. The load
 * parameters depend on an order of calls: SetAdRequestParameters marks the start of a request, and
 * SetAdLoadParameters later reads that mark from the same Parameters to work out how long the load
 * took. Revenue goes to both analytics and attribution, while the impression counts are persisted,
 * so milestones run over the player's lifetime and not one session.
 */
#include "economy/ads/ad_reports.h"

#include <algorithm>
#include <span>

#include "analytics/analytics_manager.h"
#include "economy/purchases/ltv_tracker.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "framework/services/routine_helper.h"
#include "sdk/attribution.h"

namespace belay::economy {
namespace {

// Must stay in ascending order, because TrackAdRevenue searches from the end for the highest one
// crossed. The index becomes part of the event's name, so inserting a value renames the events
// after it.
constexpr float kAdRevenueTargets[] = {0.3f, 0.4f, 0.5f};
constexpr int kRewardedMilestones[] = {5, 10, 15, 20, 25, 30, 35, 45, 50, 55, 60, 65, 70, 75};
constexpr int kInterstitialMilestones[] = {5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr int kBannerMilestones[] = {550, 650, 700, 750, 800, 1000};

// The reference and the span point at static constants, which is why a counter can be returned by
// value.
struct ImpressionCounter {
  const PersistedItem<int>& count;
  std::span<const int> milestones;
  const char* eventPrefix;
};

// Any type other than Rewarded and Interstitial falls through to the banner's counter.
ImpressionCounter CounterOf(AdType type) {
  using Saved = AdPersistedTypes;
  if (type == AdType::Rewarded) return {Saved::AdImpressionCountRewarded, kRewardedMilestones, "rew_imp_"};
  if (type == AdType::Interstitial) return {Saved::AdImpressionCountInterstitial, kInterstitialMilestones, "int_imp_"};
  return {Saved::AdImpressionCountBanner, kBannerMilestones, "banner_imp_"};
}

// Seconds with two decimals: 1500 milliseconds become 1.50.
std::string Timestamp() { return FormatFixed(static_cast<double>(WallClock::Milliseconds()) / 1000, 2); }
double SecondsSinceStartup() { return Time::SinceStart(TimeBase::Real); }

}  // namespace

void AdReports::SetAdRequestParameters(Parameters& parameters) {
  parameters.Set("request_timestamp", Timestamp());
  parameters.Set("request_seconds_since_startup", FormatFixed(SecondsSinceStartup(), 2));
}

void AdReports::SetAdLoadParameters(Parameters& parameters, std::string_view status, const sdk::AdError& error) {
  // With a request marked at 12.50 and a load that ends at 15.00, the duration is 2.50. A missing
  // or unreadable mark counts as 0, which makes the duration the whole time since start-up.
  const std::string requested = parameters.Get<std::string>("request_seconds_since_startup").value_or("");
  parameters.SetAll({{"load_duration", FormatFixed(SecondsSinceStartup() - ParseDouble(requested).value_or(0), 2)},
                     {"ad_ready_timestamp", Timestamp()},
                     {"ad_ready_seconds_since_startup", FormatFixed(SecondsSinceStartup(), 2)},
                     {"status", status},
                     {"error_code", error.code},
                     {"error_message", error.message}});
}

Parameters AdReports::GetAdShowParameters(const std::optional<sdk::AdInfo>& adInfo) {
  if (!adInfo) {
    Log::Error("Ad Info is null!");
    return {};
  }
  // Without a waterfall the report carries an empty name and a latency of -1, which keeps the set
  // of parameters the same.
  const sdk::AdWaterfall waterfall = adInfo->waterfall.value_or(sdk::AdWaterfall{"", -1});
  return {{"waterfall_name", waterfall.name},
          {"waterfall_latency_millis", waterfall.latencyMillis},
          {"placement", adInfo->placement},
          {"revenue", adInfo->revenue},
          {"revenue_precision", adInfo->revenuePrecision},
          {"ad_format", adInfo->adFormat},
          {"creative_identifier", adInfo->creativeId},
          {"dsp_name", adInfo->dspName},
          {"network_name", adInfo->networkName},
          {"network_placement", adInfo->networkPlacement}};
}

void AdReports::OnAdRevenuePaid(AdType type, const sdk::AdInfo& adInfo) {
  const Parameters impression{{"ad_platform", sdk::Mediation::kPlatformName},
                              {"ad_source", adInfo.networkName},
                              {"ad_unit_name", adInfo.adUnitId},
                              {"ad_format", adInfo.adFormat},
                              {"value", adInfo.revenue},
                              {"currency", "USD"}};
  // The parameters are captured by value because the dispatched function may run after adInfo is
  // gone. The attribution call below is made directly on the calling thread.
  VANUMainThreadDispatcher::ExecuteOnMainThread([impression] {
    AnalyticsManager::SendEvent("ad_impression", impression);
    AnalyticsManager::SendEvent("custom_ad_impression", impression);
  });
  sdk::Attribution::LogAdRevenue({{"network", adInfo.networkName},
                                  {"mediation", sdk::Mediation::kPlatformName},
                                  {"revenue", adInfo.revenue},
                                  {"currency", "USD"},
                                  {"ad_unit", AdUnitOf(type)},
                                  {"ad_type", EnumName(type)},
                                  {"ad_unit_name", adInfo.adUnitId},
                                  {"placement", adInfo.placement}});
}

void AdReports::TrackAdRevenue(float revenue) {
  const float total = LTVTracker::CollectAdLTV(revenue);
  for (int i = static_cast<int>(std::size(kAdRevenueTargets)) - 1; i >= 0; --i) {
    // Compares the totals before and after this payment. Going from 0.28 to 0.43 crosses both 0.3
    // and 0.4; the search starts at 0.5, which is not reached, and stops at 0.4, so only
    // ad_revenue_1 is sent.
    if (total - revenue < kAdRevenueTargets[i] && total > kAdRevenueTargets[i]) {
      return sdk::Attribution::SendEvent(fmt::format("ad_revenue_{}", i));
    }
  }
}

void AdReports::CountImpression(AdType type) {
  const ImpressionCounter counter = CounterOf(type);
  const int count = PersistenceManager::Get(counter.count) + 1;
  // Saved before the milestone check, so that impressions between milestones count too. A saved 4
  // becomes 5 here and, for a rewarded ad, sends rew_imp_5.
  PersistenceManager::Set(counter.count, count);
  if (std::ranges::find(counter.milestones, count) == counter.milestones.end()) return;
  const std::string name = counter.eventPrefix + std::to_string(count);
  sdk::Attribution::SendEvent(name);
  // Banner milestones go to attribution alone.
  if (type != AdType::Banner) AnalyticsManager::SendEvent(name);
}

}  // namespace belay::economy
