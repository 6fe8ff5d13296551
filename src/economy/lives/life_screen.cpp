/*
 * Drives the screen that sells lives for coins, an ad or a purchase of unlimited time. PrepareOnce
 * wires the buttons, Prepare takes the parameters of a showing, and UpdateTexts sets the texts and
 * what is visible from the life state, also on the timer while the screen is enabled. A completed
 * purchase ends in EnterGameplayOrRefresh, where the source in the parameters decides between
 * going on to gameplay and showing the new state.
 */
#include "economy/lives/life_screen.h"

#include "config/config_system.h"
#include "economy/ads/ad_manager_adapter.h"
#include "economy/lives/life_system_helper.h"
#include "economy/shop/shop_item.h"
#include "economy/shop/shop_screen_parameters.h"
#include "framework/events/game_event_hub.h"
#include "framework/scenes/scene_handler.h"
#include "framework/screens/screen_manager.h"
#include "framework/services/timer_helper.h"
#include "framework/time/date_time_utils.h"
#include "gameplay/progress/current_level.h"

namespace belay::economy {
namespace {

using Lives = LifeSystemHelper;

// Widened before multiplying, so that the product cannot overflow an int. At 100 coins a life with
// 3 missing it is 300.
int64_t RefillCost() { return int64_t{Lives::LifeCoinCost()} * Lives::GetMissingLifeAmount(); }
bool IsInLevel() { return SceneHandler::GetCurrentScene() == SceneType::Game; }

void EnterGameplay() {
  if (ConfigSystem::GetBool(ConfigKey::PreBoosterEnabled))
    return ScreenManager::ShowScreen(ScreenType::PreBoosterScreen);
  if (!IsInLevel()) return gameplay::LoadCurrentLevel("Life Menu");
  // The result is ignored: the level loads after an ad that failed too.
  AdManagerAdapter::ShowInterstitialAd({"fail_retry"}, [](AdShowResult) { gameplay::LoadCurrentLevel("Life InGame"); });
}

}  // namespace

// Kept apart from Prepare, which runs again on each refresh and would add the listeners anew.
void LifeScreen::PrepareOnce() {
  buyLifeWithCoinButton->AddListener(this, [this] { BuyWithCoins(); });
  buyLifeWithRewardedButton->AddListener(this, [this] { BuyWithAd(); });
  closeButton->AddListener(this, [this] { Close(); });
  unlimitedLifeContainer->SetActive(ConfigSystem::GetBool(ConfigKey::LifeScreenUnlimitedLifeEnabled));
}

void LifeScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  _parameters = ParametersAs<LifeScreenParameters>(parameters);
  unlimitedLifeShopItem->Prepare(
      IAPItemType::unlimited_life_24hrs, _parameters.source,
      [self = Handle<LifeScreen>(this)] {
        if (self) self->EnterGameplayOrRefresh();
      },
      [] {});
  UpdateTexts();
}

void LifeScreen::OnEnable() {
  TimerHelper::RegisterToTimer(WhileEnabled(), [this] { UpdateTexts(); });
}

void LifeScreen::UpdateTexts() {
  const bool isUnlimited = Lives::HasUnlimitedLife();
  const bool isMissing = !isUnlimited && !Lives::IsLifeFull();
  // GetLifeAmount counts the life borrowed by a running level, so with none held and one borrowed
  // this reads "More Lives".
  const char* missingHeader = Lives::GetLifeAmount() < 1 ? "Out of Lives" : "More Lives";
  headerText->SetText(isUnlimited ? "Unlimited Lives" : isMissing ? missingHeader : "Lives Full");
  bottomText->SetText(isUnlimited ? "Climb all you like for"
                      : isMissing ? "Your next life comes in"
                                  : "You are rested and ready to climb!");
  unlimitedLifeFrame->SetActive(isUnlimited);
  lifeBarFrame->SetActive(!isUnlimited);
  timerContainer->SetActive(isUnlimited || isMissing);
  timerText->SetText(DateTimeUtils::GetSecondsString(isUnlimited ? Lives::GetRemainingUnlimitedLifeTime()
                                                                 : Lives::GetSecondsRemainingForLifeGain()));
  buyLifeWithCoinButton->GetNode().SetActive(isMissing && _parameters.canBuyWithCoin);
  buyLifeWithRewardedButton->GetNode().SetActive(isMissing && _parameters.canBuyWithRewarded);
  buyLifeButtonHeartText->SetText(fmt::format("+{}", Lives::GetMissingLifeAmount()));
  buyLifeButtonCoinText->SetText(std::to_string(RefillCost()));
  unlimitedLifeDescriptionText->SetText(isUnlimited ? "+24 HOURS" : "24 HOURS");
}

// Runs again after a shop purchase, so need and price are worked out afresh each time. If lives
// are full or unlimited by then, nothing is spent and it goes straight on.
void LifeScreen::BuyWithCoins() {
  // A bundle bought on the way here may have brought the lives with it.
  const bool needsRefill = !Lives::HasUnlimitedLife() && !Lives::IsLifeFull();
  if (needsRefill && !InventoryHelper::TrySpendItem(InventoryItemType::Currency1, RefillCost(), _parameters.source)) {
    ShopScreenParameters shop;
    shop.source = _parameters.source;
    shop.hideScreenAfterPurchase = true;
    shop.onPurchaseComplete = [self = Handle<LifeScreen>(this)] {
      if (self) self->BuyWithCoins();
    };
    return ScreenManager::ShowScreen(ScreenType::ShopScreen, shop);
  }
  if (needsRefill) Lives::TryAddLife(Lives::GetMissingLifeAmount());
  if (EnterGameplayOrRefresh()) HideScreen();
}

void LifeScreen::BuyWithAd() {
  AdManagerAdapter::ShowRewardedAd({_parameters.source}, [shown = WhileEnabled(), this](AdShowResult result) {
    // Any result but Failed earns the life.
    if (result == AdShowResult::Failed) return;
    // The life is paid for even if the player has left while a ticket was tearing.
    Lives::TryAddLife(1);
    // The token is tested before the screen is touched, as the screen may be gone by now.
    if (shown.IsAlive()) EnterGameplayOrRefresh();
  });
}

// In a level the screen is not simply hidden: closing it raises ReturnHome instead.
void LifeScreen::Close() {
  if (!IsInLevel()) return HideScreen();
  GameEventHubHelper::TriggerEvent(GameEventType::ReturnHome);
}

// True tells BuyWithCoins to hide the screen; false leaves it open on the refreshed state.
bool LifeScreen::EnterGameplayOrRefresh() {
  const std::string source = _parameters.source;
  if (source == LifeScreenParameters::kFailRetry || source == LifeScreenParameters::kPlayButton) {
    EnterGameplay();
    return true;
  }
  Prepare(LifeScreenParameters(source));
  return false;
}

}  // namespace belay::economy
