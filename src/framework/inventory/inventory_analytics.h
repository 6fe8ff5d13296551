#pragma once

#include "framework/inventory/reward_data.h"

namespace belay::inline framework {

class InventoryAnalytics {
 public:
  // Adds the counts to every event.
  static void Register();

  static void SendGain(std::span<const RewardData> rewards, const std::string& source, const std::string& custom);
  static void SendSpend(const RewardData& price, const std::string& source, const std::string& custom);
};

}  // namespace belay::inline framework
