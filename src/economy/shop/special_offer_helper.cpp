/*
 * Decides which special offer a player sees, as a pop-up or as rows in the shop, and records which
 * ones were bought. The record is a saved list of flags indexed by step, and the same index leads
 * to the product, the shop row and the screen. Init has to run before a purchase arrives, since
 * the flags are set from the purchase event.
 */
#include "economy/shop/special_offer_helper.h"

#include <limits>

#include "config/config_system.h"
#include "economy/ads/ad_manager_adapter.h"
#include "economy/purchases/iap_helper.h"
#include "economy/purchases/subscription_helper.h"
#include "framework/game_hooks.h"
#include "live_events/limited_time_offer/limited_time_offer_helper.h"

namespace belay::economy {
namespace {

constexpr auto kBoughtSteps = ShopHelper::PersistedTypes::BoughtSpecialOffers;
constexpr int kNoAdsStep = 0;
constexpr int kLastStep = SpecialOfferHelper::STEP_COUNT - 1;
constexpr int kLevelWithoutOffer = 30;

struct Reminder {
  int first, last, interval;

  // Counts from the first level: {11, 14, 3} is due at 11 and 14, but not at 12 or 13.
  bool IsDueAt(int level) const { return first <= level && level <= last && (level - first) % interval == 0; }
};

// The last entry has no real end: 24, 30, 36 and so on, of which 30 is then ruled out by
// kLevelWithoutOffer.
constexpr Reminder kReminders[] = {{11, 14, 3}, {18, 18, 1}, {24, std::numeric_limits<int>::max(), 6}};

bool IsNoAdsOnSale() { return ConfigSystem::GetBool(ConfigKey::NoAdsStructureEnabled); }

// Booked here and not by whoever sold it, so that a purchase also counts when it arrives after a restart.
void OnIAP(const IAPTrack& track) {
  const IAPDataItem& item = track.BoughtItem;
  // A restored one-time purchase that grants no ads marks step 0 even if it was a different
  // product.
  const bool restoresNoAds = track.IsRestore && item.Grants(InventoryItemType::NoAds) && !item.IsSubscription();
  for (int step = 0; step <= kLastStep; ++step) {
    if (item.EnumValue == SpecialOfferHelper::StepToProduct(step) || (step == kNoAdsStep && restoresNoAds)) {
      SpecialOfferHelper::SpecialOfferBought(SpecialOfferTrackType::Normal, step);
    }
  }
}

}  // namespace

void SpecialOfferHelper::Init() { IAPHelper::OnItemBought.Subscribe(kForever, OnIAP); }

std::optional<ScreenType> SpecialOfferHelper::ShouldShowOfferScreen(SpecialOfferTrackType track, int levelIndex) {
  const bool subscriptions = SubscriptionHelper::IsEnabled();
  // With subscriptions on, a player who still gets ads sees none of these pop-ups.
  if (subscriptions && !AdManagerAdapter::IsNoAd()) return std::nullopt;
  if (levelIndex == kLevelWithoutOffer || live_events::LimitedTimeOfferHelper::IsActive()) return std::nullopt;
  if (std::ranges::none_of(kReminders, [&](const Reminder& each) { return each.IsDueAt(levelIndex); })) {
    return std::nullopt;
  }
  const int step = GetStep(track);
  // While subscriptions are on, the no-ads pop-up gives way to the one of step 1.
  return StepToScreenType(subscriptions && step == kNoAdsStep ? 1 : step);
}

std::vector<ShopItemType> SpecialOfferHelper::GetBundleSpecialOffersToShow(bool isEgo,
                                                                           bool hideSpecialOffersWithoutLife) {
  const std::vector<bool> bought = GetSpecialOfferSteps();
  const size_t limit = isEgo ? 1 : 2;
  std::vector<ShopItemType> rows;
  for (int step = 0; step <= kLastStep && rows.size() < limit; ++step) {
    const IAPDataItem* item = IAPHelper::FindItem(StepToProduct(step));
    // The last step stays on sale after it was bought, so the rows do not run dry. A product that
    // the store data lacks is passed over.
    if (!item || (bought[step] && step != kLastStep)) continue;
    if (step == kNoAdsStep && (isEgo || SubscriptionHelper::IsEnabled() || !IsNoAdsOnSale())) continue;
    if (hideSpecialOffersWithoutLife && !item->Grants(InventoryItemType::UnlimitedLifeTimed)) continue;
    rows.push_back(ShopHelper::specialOfferMap[step]);
  }
  return rows;
}

int SpecialOfferHelper::GetStep(SpecialOfferTrackType) {
  const int level = Hooks().levelIndex();
  const std::vector<bool> bought = GetSpecialOfferSteps();
  // Starts at the no-ads offer on these levels and at step 1 elsewhere, then moves past what was
  // bought. With steps 1 and 2 bought, a start at 1 ends at 3; with everything bought it ends at
  // the last step.
  int step = (level == 11 || level == 14 || level == 17) && IsNoAdsOnSale() ? kNoAdsStep : 1;
  while (step < kLastStep && bought[step]) ++step;
  return step;
}

ScreenType SpecialOfferHelper::StepToScreenType(int step) {
  // Steps count from 0 and screens from 1, so step 0 opens SpecialOffer1.
  return ParseEnum<ScreenType>(fmt::format("SpecialOffer{}", step + 1)).value_or(ScreenType::None);
}

IAPItemType SpecialOfferHelper::StepToProduct(int step) {
  // Relies on the map holding a product with a store type for the step.
  return *ShopHelper::TryGetIAPType(ShopHelper::specialOfferMap[step]);
}

std::vector<bool> SpecialOfferHelper::GetSpecialOfferSteps() {
  auto steps = PersistenceManager::GetRecord<std::vector<bool>>(kBoughtSteps);
  // A new player has no list yet, and a shorter one may have been saved; the added steps count as
  // not bought.
  if (steps.size() < STEP_COUNT) {
    steps.resize(STEP_COUNT);
    SetSpecialOfferSteps(steps);
  }
  return steps;
}

void SpecialOfferHelper::SetSpecialOfferSteps(const std::vector<bool>& steps) {
  PersistenceManager::SetRecord(kBoughtSteps, steps);
}

void SpecialOfferHelper::SetSpecialOfferStep(int step) {
  std::vector<bool> steps = GetSpecialOfferSteps();
  // Throws for a step outside the list.
  steps.at(step) = true;
  SetSpecialOfferSteps(steps);
}

void SpecialOfferHelper::SpecialOfferBought(SpecialOfferTrackType, int step) {
  SetSpecialOfferStep(step);
  // Raised after saving, so that listeners read the new flags.
  TriggerSpecialOfferUpdate();
}

}  // namespace belay::economy
