#pragma once

#include <optional>

#include "framework/inventory/reward_data.h"

namespace belay::live_events {

// What the offer's screen has room for.
inline constexpr int kOfferCardCount = 9;
inline constexpr int kMaxOfferedBundles = 3;
inline constexpr int kOfferCardItemSlots = 4;

BELAY_ENUM(LimitedTimeOfferBundleRarity, Common, Rare, Epic, Legendary);

// The extra pictures that an edition of the offer may put on its cards. This one has none.
enum class LimitedTimeOfferCardCustomItem {};

struct LimitedTimeOfferBundle {
  // Above 0, the pick that reveals it; below 0, a decoy for a card that was not picked.
  int RewardOrder = 0;
  LimitedTimeOfferBundleRarity Rarity{};
  // Only shown: the catalogue's product grants, so the two must agree.
  std::vector<RewardData> Rewards;
  BELAY_RECORD(RewardOrder, Rarity, Rewards);
};

struct LimitedTimeOfferRewards {
  std::vector<LimitedTimeOfferBundle> Bundles;
  BELAY_RECORD(Bundles);
};

struct LimitedTimeOfferPersistedData {
  // Places on the table, in the order tapped.
  std::optional<std::vector<int>> OpenedCardIndices;
  std::optional<std::vector<int>> BoughtBundleIndices;
  // The window that this record belongs to.
  int64_t EventStartTime = 0;
  bool IsContinueClicked = false;
  BELAY_RECORD(OpenedCardIndices, BoughtBundleIndices, EventStartTime, IsContinueClicked);
};

struct LimitedTimeOfferNotificationData {
  std::string title;
  std::string description;
  BELAY_RECORD(title, description);
};

}  // namespace belay::live_events
