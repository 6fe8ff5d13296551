/*
 * Connects the framework's hook table to the game's level, ad, purchase, live event and profile
 * code, so that the framework can ask for their data through plain functions. FillHooks installs
 * the flow items and then fills the hooks one by one. Launch calls it once the preferences are
 * open and before beforeStart and the start-up phases, so that the hooks are in place for both.
 */
#include "app/flow_item_inventory.h"
#include "app/tables.h"
#include "config/config_data_validator.h"
#include "economy/ads/ad_manager_adapter.h"
#include "economy/ads/interstitial_ad_helper.h"
#include "economy/purchases/ltv_tracker.h"
#include "framework/content/remote_content_system.h"
#include "framework/game_hooks.h"
#include "gameplay/progress/level_helper.h"
#include "gameplay/progress/level_overrides.h"
#include "live_events/seasonal_event/seasonal_event_data.h"
#include "meta/profile/profile_helper.h"

namespace belay::app {

void FillHooks() {
  FlowItemInventory::Install();
  using gameplay::LevelHelper;
  Hooks().levelIndex = LevelHelper::GetLevelIndex;
  // Wrapped in a lambda so that the stored index is read at each call, not once at launch.
  Hooks().lastStartedLevelIndex = [] {
    return PersistenceManager::Get(LevelHelper::PersistedTypes::LastStartedMainLevelIndex);
  };
  Hooks().attemptNumber = LevelHelper::GetLevelAttemptNumber;
  Hooks().sessionInterstitialCount = economy::InterstitialAdHelper::GetActiveSessionShownAdCount;
  Hooks().attemptId = LevelHelper::GetAttemptId;
  Hooks().sessionPassedLevelCount = LevelHelper::GetActiveSessionPassedLevelCount;
  Hooks().recordValidators =
      ConfigDataValidator::ValidatorsOf<gameplay::LevelTimeOverrides, gameplay::MoveCountOverrides,
                                        live_events::SeasonalEventLevelData, RemoteCatalogData>;
  Hooks().bannerAdOffset = economy::AdManagerAdapter::GetBannerAdOffset;
  // The explicit return type hands out a reference to the tracker's own records. With a deduced
  // type, each call would copy them.
  Hooks().purchaseRecords = []() -> const auto& { return economy::LTVTracker::PersistenceTypes::iapRecords; };
  using meta::AvatarElementType;
  using meta::ProfileHelper;
  // The icon comes first and the frame second, in the arguments and in the pair. The playerAvatar
  // hook below keeps the same order, so its indices can be passed straight to this one.
  Hooks().avatarPictures = [](int icon, int frame) {
    return std::pair(ProfileHelper::GetProfileElementSpriteForIndex(AvatarElementType::Icon, icon),
                     ProfileHelper::GetProfileElementSpriteForIndex(AvatarElementType::Frame, frame));
  };
  Hooks().playerAvatar = [] {
    return std::pair(ProfileHelper::GetActiveProfileElementIndex(AvatarElementType::Icon),
                     ProfileHelper::GetActiveProfileElementIndex(AvatarElementType::Frame));
  };
}

}  // namespace belay::app
