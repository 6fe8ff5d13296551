#pragma once

#include "economy/purchases/iap_data.h"
#include "economy/shop/shop_helper.h"
#include "framework/screens/screen_type.h"

namespace belay::economy {

BELAY_ENUM(SpecialOfferTrackType, Normal);

// Seven bundles, sold one after the other. Step 0 is the no-ads offer.
class SpecialOfferHelper {
 public:
  static constexpr int STEP_COUNT = 7;

  static void Init();

  // The pop-up that is due before that level, if any.
  static std::optional<ScreenType> ShouldShowOfferScreen(SpecialOfferTrackType track, int levelIndex);
  static std::vector<ShopItemType> GetBundleSpecialOffersToShow(bool isEgo, bool hideSpecialOffersWithoutLife);
  static int GetStep(SpecialOfferTrackType track);
  static ScreenType StepToScreenType(int step);
  static IAPItemType StepToProduct(int step);

  // Which steps have been bought.
  static std::vector<bool> GetSpecialOfferSteps();
  static void SetSpecialOfferSteps(const std::vector<bool>& steps);
  static void SetSpecialOfferStep(int step);
  static void SpecialOfferBought(SpecialOfferTrackType track, int step);
  static bool IsNoAdsBought() { return GetSpecialOfferSteps()[0]; }

  static void TriggerSpecialOfferUpdate() { OnSpecialOfferUpdate.Raise(); }
  static inline constinit Event<> OnSpecialOfferUpdate;
};

}  // namespace belay::economy
