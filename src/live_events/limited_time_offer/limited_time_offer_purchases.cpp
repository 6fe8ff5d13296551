/*
 * Sells the offered bundles singly or together. A set of bundles is matched to a store product,
 * and a successful payment marks each bundle as bought before the success, reward and offer
 * screens follow one another. A late payment goes the other way, from product back to bundles,
 * through the same matching, so a change to that matching affects both paths.
 */
#include <algorithm>

#include "economy/purchases/iap_helper.h"
#include "framework/screens/screen_manager.h"
#include "live_events/limited_time_offer/limited_time_offer_helper.h"
#include "meta/flow/menu_flow_manager_base.h"
#include "meta/presentation/reward_screen_helper.h"

namespace belay::live_events {

using economy::IAPItemType;
using enum IAPItemType;

std::optional<IAPItemType> LimitedTimeOfferHelper::GetIapItemTypeByBundleIndices(
    const std::vector<int>& bundleIndices) {
  using enum LimitedTimeOfferBundleRarity;
  const auto has = [&](LimitedTimeOfferBundleRarity rarity) {
    return std::ranges::any_of(bundleIndices, [&](int index) { return Rewards().Bundles.at(index).Rarity == rarity; });
  };
  // One bundle is sold by its rarity: Rare is 1, Epic 2 and Legendary 3. A lone Common has no
  // product.
  if (bundleIndices.size() == 1) {
    if (has(Common)) return std::nullopt;
    return has(Rare) ? limited_time_offer_1 : has(Epic) ? limited_time_offer_2 : limited_time_offer_3;
  }
  // Three bundles make the full set, but an empty list ends here too.
  if (bundleIndices.size() != 2) return limited_time_offer_7;
  // For two, Rare with Epic gives 4, Rare with Legendary 5, and Epic with Legendary 6.
  if (!has(Legendary)) return limited_time_offer_4;
  return has(Epic) ? limited_time_offer_6 : limited_time_offer_5;
}

int LimitedTimeOfferHelper::GetDiscount(IAPItemType offer) {
  switch (offer) {
    case limited_time_offer_4:
    case limited_time_offer_6: return 25;
    case limited_time_offer_5: return 15;
    case limited_time_offer_7: return 30;
    // Zero also keeps the discount badge hidden.
    default: return 0;
  }
}

bool LimitedTimeOfferHelper::IsLimitedTimeOfferItem(IAPItemType type) {
  // Relies on the seven products standing together, in order, in the enum.
  return type >= limited_time_offer_1 && type <= limited_time_offer_7;
}

void LimitedTimeOfferHelper::Purchase(IAPItemType product, std::vector<int> bundleIndices, Action onBought) {
  economy::IAPHelper::StartPurchase(product, "limited_time_offer", [=](economy::IAPResultType result) {
    if (result != economy::IAPResultType::Success) return ScreenManager::ShowScreen(ScreenType::PurchaseFail);
    // Runs while the offer's cards may still be there, before the success screen is asked for.
    Invoke(onBought);
    OnPurchaseSuccess(bundleIndices);
  });
}

void LimitedTimeOfferHelper::OnPurchaseSuccess(const std::vector<int>& bundleIndices) {
  std::vector<RewardData> rewards;
  for (int index : bundleIndices) {
    SetBoughtBundleIndex(index);
    std::ranges::copy(Rewards().Bundles.at(index).Rewards, std::back_inserter(rewards));
  }
  // The exchange empties the hook, so these rewards are shown with one purchase only.
  std::ranges::copy(std::exchange(Hooks().ExternalRewards, {}), std::back_inserter(rewards));
  ScreenManager::ShowScreen(ScreenType::PurchaseSuccess, [rewards] { ShowRewardScreen(rewards); });
}

// A payment that arrives late, as after a kill, is granted by the catalogue; its cards must still go off sale.
void LimitedTimeOfferHelper::RecordUnawaitedPurchase(IAPItemType product) {
  // Nothing is on sale before Continue, so then it was paid for in an earlier window.
  if (!IsLimitedTimeOfferItem(product) || !IsContinueClicked()) return;
  // A copy taken before anything is recorded. With Rare and Epic left, product 2 marks the Epic
  // alone, while product 4 fits neither card and so marks both.
  const std::vector<int> remaining = GetOfferedBundleIndicesNotPurchased();
  for (int index : remaining) {
    if (GetIapItemTypeByBundleIndices({index}) == product) return SetBoughtBundleIndex(index);
  }
  if (GetIapItemTypeByBundleIndices(remaining) == product) std::ranges::for_each(remaining, SetBoughtBundleIndex);
}

void LimitedTimeOfferHelper::ShowRewardScreen(std::vector<RewardData> rewards) {
  meta::RewardScreenParameters parameters;
  parameters.rewardScreenType = meta::RewardScreenType::LimitedTimeOffer;
  meta::RewardScreenHelper::ResetRewardData(parameters.rewardScreenType);
  meta::RewardScreenHelper::SetRewardData(parameters.rewardScreenType, std::move(rewards));
  // The blocker is added as the lambda is made, before the reward screen is shown, and goes just
  // before the offer returns.
  parameters.onComplete = [blocker = Handle<Node>(meta::AddFlowInputBlocker())] {
    if (blocker) blocker->Destroy();
    ScreenManager::ShowScreen(ScreenType::LimitedTimeOfferScreen);
  };
  ScreenManager::ShowScreen(ScreenType::RewardScreen, parameters);
}

}  // namespace belay::live_events
