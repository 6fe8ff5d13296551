#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/record.h"

namespace belay::inline framework {

// Currency1 is the coins. The names are part of the saved keys.
BELAY_ENUM(InventoryItemType, Currency1, Booster1, Booster1Timed, Booster2, Booster2Timed, Booster3, Booster3Timed,
           NoAds, X2Multiplier, Life, UnlimitedLifeTimed, SkipAdTicket, PreBooster1, PreBooster2, PreBooster3,
           PreBooster1Timed, PreBooster2Timed, PreBooster3Timed, WheelSpinTicket, Booster4, Booster4Timed);

// One reward or price. The amount of a timed kind is in seconds.
struct RewardData {
  InventoryItemType Type{};
  int Amount = 0;
  BELAY_RECORD(Type, Amount);

  bool operator==(const RewardData&) const = default;
};

class RewardDataExtensions {
 public:
  // "250", "x3" or "1h", by kind.
  static std::string GetText(const RewardData& data);
  // The total of each kind, in the order of the kinds, joined by commas.
  static std::string AsRewardString(std::span<const RewardData> data);
  static std::string AsRewardString(const RewardData& data) { return AsRewardString({&data, 1}); }
  static std::string EmptyRewardString() { return AsRewardString(std::span<const RewardData>()); }
  // Merges equal kinds, and puts the coins first.
  static std::vector<RewardData> Simplify(std::span<const RewardData> data);
};

}  // namespace belay::inline framework
