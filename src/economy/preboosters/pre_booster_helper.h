#pragma once

#include "framework/inventory/reward_data.h"

namespace belay::economy {

BELAY_ENUM(PreBoosterType, PreBooster1, PreBooster2, PreBooster3);

// The resource named after its type.
struct PreBoosterData {
  PreBoosterType Type{};
  int Price = 0;
  int PurchaseRewardAmount = 0;
  std::string BoosterName;
  std::string BoosterDescription;
  int OpenLevel = 0;
  BELAY_RECORD(Type, Price, PurchaseRewardAmount, BoosterName, BoosterDescription, OpenLevel);
};

// The one-shot items chosen before a level. The choice lives among the parameters for the next scene.
class PreBoosterHelper {
 public:
  static int OpenLevel();
  static InventoryItemType PreBoosterTypeToInventoryType(PreBoosterType type);
  static std::string SpriteOf(PreBoosterType type);
  // Null when its resource is missing.
  static const PreBoosterData* GetPreBoosterData(PreBoosterType type);

  // In the order in which they were chosen.
  static std::vector<PreBoosterType> GetSelectedPreBoosters();
  static bool IsPreBoosterSelected(PreBoosterType type);
  static void UpdateSelectionPreBooster(PreBoosterType type, bool isSelected);
  static void ResetSelectedPreBoosters();
  static std::vector<PreBoosterType> GetSelectedPreBoostersInGameScene();
};

}  // namespace belay::economy
