/*
 * Picks at most one special offer for a failed level, by testing the rows of kBanners against
 * config, player segment and past purchases.
 */
#include "economy/endgame/level_fail_end_game_offer_helper.h"

#include "analytics/segmentation/segmentation_helper.h"
#include "config/config_system.h"
#include "economy/purchases/iap_helper.h"

namespace belay::economy {
namespace {

bool IsOffered(LevelFailBanners banner) {
  switch (banner) {
    case LevelFailBanners::EndGameSpecialOffer1:
      return ConfigSystem::GetBool(ConfigKey::EndGameSpecialOffer1Enabled) &&
             SegmentationHelper::IAPSegment() == PlayerSegment::Payer;
    case LevelFailBanners::EndGameSpecialOffer2: return ConfigSystem::GetBool(ConfigKey::EndGameSpecialOffer2Enabled);
    case LevelFailBanners::EndGameSpecialOffer3:
      return ConfigSystem::GetBool(ConfigKey::EndGameSpecialOffer3Enabled) &&
             IAPHelper::GetPurchaseCountForItem(IAPItemType::end_game_special_offer_1) > 0;
  }
  return false;
}

}  // namespace

// The first row that passes wins: a payer who has bought offer 1 gets offer 3 if it is enabled,
// although offer 1 may pass too.
std::optional<EndGameBanner> LevelFailEndGameOfferHelper::BannerExists() {
  for (const EndGameBanner& row : kBanners) {
    if (IsOffered(row.banner)) return row;
  }
  return std::nullopt;
}

}  // namespace belay::economy
