#include "economy/shop/shop_free_chest.h"

#include "economy/ads/ad_manager_adapter.h"
#include "economy/shop/free_chest_helper.h"
#include "economy/shop/free_chest_screens.h"
#include "economy/shop/shop_helper.h"
#include "framework/scenes/scene_handler.h"
#include "framework/screens/screen_manager.h"
#include "framework/time/date_time_utils.h"

namespace belay::economy {
namespace {

constexpr auto kFreeOpenClaimed = ShopHelper::PersistedTypes::ShopFreeOpenClaimed;

// When the chest screen is to show them, their display is held until it closes.
std::vector<RewardData> GrantChest(bool isFree, bool willBeShown) {
  const std::vector<RewardData> rewards = FreeChestHelper::GetCurrentRewards();
  for (const RewardData& reward : rewards) {
    InventoryHelper::AddInventoryItem(reward, isFree ? "free_chest_first_open" : "free_chest", "", willBeShown);
  }
  FreeChestHelper::OnClaim(isFree);
  return rewards;
}

}  // namespace

void ShopFreeChest::OnCreate() {
  freeClaimButton->AddListener(this, [this] { FreeClaim(); });
  claimButton->AddListener(this, [this] { Claim(); });
}

void ShopFreeChest::SetActivity(bool active) { GetNode().SetActive(active && FreeChestHelper::IsEntryLevelPassed()); }

void ShopFreeChest::CheckClaim() {
  const bool isFree = !PersistenceManager::Get(kFreeOpenClaimed);
  const bool isWaiting = !isFree && FreeChestHelper::GetSecondsLeftToClaim() > 0;
  freeClaimButton->GetNode().SetActive(isFree);
  claimButton->GetNode().SetActive(!isFree && !isWaiting);
  // As the shop button's badge: the mark is for a chest that opens for free, not for one that costs an ad.
  notification->SetActive(isFree);
  countdownContainer->SetActive(isWaiting);
}

// Reads the clock at every step, as the game may have been in the background.
views::Timer::Source ShopFreeChest::Countdown() {
  return {.text = []() -> std::optional<std::string> {
            const int seconds = FreeChestHelper::GetSecondsLeftToClaim();
            if (seconds <= 0) return std::nullopt;
            return DateTimeUtils::GetSecondsString(seconds);
          },
          .onEnd =
              [self = Handle<ShopFreeChest>(this)] {
                if (self) self->CheckClaim();
              }};
}

void ShopFreeChest::FreeClaim() {
  PersistenceManager::Set(kFreeOpenClaimed, true);
  ShowChest(GrantChest(true, true));
}

void ShopFreeChest::Claim() {
  claimButton->SetInteractable(false);
  AdManagerAdapter::ShowRewardedAd({"free_chest", ""}, [self = Handle<ShopFreeChest>(this)](AdShowResult result) {
    if (self) self->claimButton->SetInteractable(true);
    if (result == AdShowResult::Failed) return;
    // The player can leave the menu while a ticket is tearing.
    const bool willBeShown = self && !SceneHandler::IsSceneLoadInProgress();
    const std::vector<RewardData> rewards = GrantChest(false, willBeShown);
    if (willBeShown) self->ShowChest(rewards);
  });
}

void ShopFreeChest::ShowChest(std::vector<RewardData> rewards) {
  FreeChestScreenParameters parameters;
  parameters.rewards = std::move(rewards);
  ScreenManager::ShowScreen(ScreenType::FreeChestScreen, parameters);
  CheckClaim();
}

}  // namespace belay::economy
