/*
 * Keeps reward bundles by screen type in one store that lives as long as the program, and opens
 * the reward screen for a bundle that is waiting. SetRewardData deposits,
 * RewardScreenFlowItem::Process checks and shows, and ResetRewardData removes. Bundles are
 * separate for each type, but the flight origin is a single slot, so the latest deposit that names
 * an origin sets it for all of them.
 */
#include "meta/presentation/reward_screen_helper.h"

#include <algorithm>

#include "framework/screens/screen_manager.h"

namespace belay::meta {
namespace {

struct Deposits {
  std::map<RewardScreenType, std::vector<RewardData>> bundles;
  views::CurvedCollectParameters origin;
};

Deposits& State() {
  static Deposits deposits;
  return deposits;
}

auto RankOf(const RewardData& reward) {
  using enum InventoryItemType;
  static constexpr InventoryItemType kOrder[] = {Currency1,    SkipAdTicket,  Booster1,     Booster2,
                                                 Booster3,     Booster4,      PreBooster1,  PreBooster2,
                                                 X2Multiplier, Booster1Timed, Booster2Timed};
  // The rank is the position in the table: Currency1 gives 0 and Booster1 gives 2. For an unlisted
  // kind the search ends past the table, which gives 11.
  return std::ranges::find(kOrder, reward.Type) - kOrder;
}

}  // namespace

void RewardScreenHelper::SetRewardData(RewardScreenType type, std::vector<RewardData> rewards) {
  // A second deposit for the same type replaces the first; the two are not merged.
  State().bundles[type] = std::move(rewards);
}

void RewardScreenHelper::SetRewardData(RewardScreenType type, std::vector<RewardData> rewards, Node& origin,
                                       views::CurvedCollectParameters flight) {
  SetRewardData(type, std::move(rewards));
  State().origin = std::move(flight);
  // Set after the flight is stored, because that assignment overwrites StartingFrom too.
  State().origin.StartingFrom = origin;
}

void RewardScreenHelper::ResetRewardData(RewardScreenType type) {
  State().bundles.erase(type);
  State().origin.StartingFrom = nullptr;
}

std::optional<std::vector<RewardData>> RewardScreenHelper::GetRewardData(RewardScreenType type) {
  const auto bundle = State().bundles.find(type);
  return bundle == State().bundles.end() ? std::nullopt : std::optional(bundle->second);
}

std::optional<views::CurvedCollectParameters> RewardScreenHelper::TryGetOrigin() {
  return State().origin.StartingFrom ? std::optional(State().origin) : std::nullopt;
}

std::vector<RewardData> RewardScreenHelper::OrderRewards(std::vector<RewardData> rewards) {
  // Stable, so rewards of equal rank keep the order in which they were given.
  std::ranges::stable_sort(rewards, {}, RankOf);
  return rewards;
}

void RewardScreenFlowItem::Process(Action onComplete) {
  // With nothing waiting the flow must still go on, so it completes at once. A deposited but empty
  // list counts as waiting.
  if (!RewardScreenHelper::RewardDataExists(_type)) return Invoke(onComplete);
  RewardScreenParameters parameters;
  parameters.rewardScreenType = _type;
  parameters.onComplete = std::move(onComplete);
  ScreenManager::ShowScreen(ScreenType::RewardScreen, parameters);
}

}  // namespace belay::meta
