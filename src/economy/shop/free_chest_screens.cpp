/*
 * Runs the screen that shows a claimed chest's rewards and the one-time introduction to the shop's
 * chest. The first shows the rewards and, on closing, releases their held amounts before it
 * completes. The second is started by the flow item, and its completion waits for a chest to fly
 * to the shop button.
 */
#include "economy/shop/free_chest_screens.h"

#include "economy/shop/free_chest_helper.h"
#include "economy/shop/shop_button.h"
#include "economy/shop/shop_helper.h"
#include "framework/audio/audio_manager.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/screens/screen_manager.h"
#include "meta/presentation/reward_target.h"
#include "meta/presentation/sprite_library_helper.h"

namespace belay::economy {
namespace {

constexpr auto kIntroShown = ShopHelper::PersistedTypes::FreeChestIntroScreenShown;

}  // namespace

void FreeChestScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  _parameters = ParametersAs<FreeChestScreenParameters>(parameters);
  for (size_t i = 0; i < slots.size(); ++i) {
    // Switches the slot's parent, so an unused slot disappears as a whole. Rewards beyond the last
    // slot are not shown but stay in the parameters, to be released with the others.
    slots[i].image->GetNode().Parent()->SetActive(i < _parameters.rewards.size());
    if (i >= _parameters.rewards.size()) continue;
    const RewardData& reward = _parameters.rewards[i];
    slots[i].image->SetSprite(meta::SpriteLibraryHelper::GetSprite(reward.Type));
    slots[i].text->SetText((reward.Type == InventoryItemType::Currency1 ? "" : "x") + std::to_string(reward.Amount));
  }
}

void FreeChestScreen::ReleaseRewards() {
  // The list is emptied before the loop runs, so when both CloseScreen and OnDisable get here,
  // each amount is still released only once.
  for (const RewardData& reward : std::exchange(_parameters.rewards, {})) {
    InventoryHelper::ReduceDelayed(reward.Type, reward.Amount);
  }
}

void FreeChestScreen::CloseScreen() {
  ReleaseRewards();
  InvokeOnce(_parameters.onComplete);
  HideScreen();
}

void FreeChestScreen::PlaySound() { AudioManager::PlayAudio(AudioType::FreeChestClaim); }

void FreeChestIntroScreen::HideScreen(const std::string& source) {
  OnCompleteScreen::HideScreen(source);
  // Saved before the flight starts, so the introduction counts as shown even if the animation is
  // cut short.
  PersistenceManager::Set(kIntroShown, true);
  PlaySagaItemFlyAnimation(std::exchange(OnComplete, nullptr));
}

void FreeChestIntroScreen::PlaySagaItemFlyAnimation(Action onComplete) {
  const meta::FoundRewardTarget shop = meta::RewardTargetHelper::TryGetTarget(meta::RewardTargetType::Shop);
  // With no shop button to fly to, the flow still has to go on, so the completion runs at once.
  if (!shop.target) return Invoke(onComplete);
  cc2parameters.goingTo = shop.rect;
  const auto flight = meta::CurvedCollect2Manager::Play(cc2parameters);
  // The button reacts when the chest hits it, while the completion waits for the whole sequence.
  // The target's node must carry a ShopButton.
  flight->OnTargetHit.Subscribe(shop.target, [shop] { shop.target->GetNode().Get<ShopButton>()->PlayCollectAnim(); });
  flight->OnSequenceComplete.Subscribe(this, [onComplete] { Invoke(onComplete); });
}

void FreeChestFlowItem::Process(Action onComplete) {
  // Completes straight away when the feature is off, the level is not reached or the introduction
  // was already shown; otherwise the screen takes over the completion.
  if (!FreeChestHelper::IsEntryLevelPassed() || PersistenceManager::Get(kIntroShown)) return Invoke(onComplete);
  ScreenManager::ShowScreen(ScreenType::FreeChestIntroScreen, std::move(onComplete));
}

}  // namespace belay::economy
