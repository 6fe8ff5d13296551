#pragma once

#include <optional>

#include "economy/purchases/iap_item_type.h"

namespace belay::economy {

// A banner's template is its name here.
BELAY_ENUM(LevelFailBanners, EndGameSpecialOffer1 = 1, EndGameSpecialOffer2, EndGameSpecialOffer3);

struct EndGameBanner {
  LevelFailBanners banner;
  IAPItemType product;
};

class LevelFailEndGameOfferHelper {
 public:
  // In order of preference.
  static constexpr EndGameBanner kBanners[] = {
      {LevelFailBanners::EndGameSpecialOffer3, IAPItemType::end_game_special_offer_3},
      {LevelFailBanners::EndGameSpecialOffer1, IAPItemType::end_game_special_offer_1},
      {LevelFailBanners::EndGameSpecialOffer2, IAPItemType::end_game_special_offer_2},
  };

  // The special offer that this player is shown beside the continue, if any.
  static std::optional<EndGameBanner> BannerExists();
};

}  // namespace belay::economy
