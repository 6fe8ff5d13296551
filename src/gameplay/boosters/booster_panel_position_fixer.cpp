/*
 * Switches the booster bar off where it doesn't apply and otherwise offsets it for the banner ad.
 * The offset is added to the position stored at creation, not to the current one, so placing the
 * bar again and again doesn't make it drift.
 */
#include "gameplay/boosters/booster_panel_position_fixer.h"

#include "config/config_system.h"
#include "economy/ads/ad_manager_adapter.h"
#include "framework/events/game_controller_data.h"
#include "gameplay/progress/level_helper.h"

namespace belay::gameplay {

using economy::AdManagerAdapter;

bool BoosterPanelPositionFixer::IsBarEnabled() {
  // The level limit here is for the bar as a whole; each booster has its own OpenLevel besides.
  return GameControllerData::GetActiveGameType() == GameType::Normal &&
         ConfigSystem::GetBool(ConfigKey::InGameBoosterEnabled) &&
         LevelHelper::GetLevelIndex() >= ConfigSystem::GetInt(ConfigKey::InGameBoosterOpenLevel);
}

void BoosterPanelPositionFixer::OnStart() {
  if (!IsBarEnabled()) return GetNode().SetActive(false);
  Place();
}

void BoosterPanelPositionFixer::Place() {
  const bool hasBanner = !AdManagerAdapter::IsNoAd() && ConfigSystem::GetBool(ConfigKey::BannerEnabled);
  GetNode().At(_defaultPos + Vec2(0, hasBanner ? AdManagerAdapter::GetBannerAdOffset() : 0));
}

}  // namespace belay::gameplay
