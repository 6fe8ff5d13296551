/*
 * Runs the screen through its two states, the offer to continue and the retry view. Prepare takes
 * in the fail's parameters, resets the state and fills the offer; OnNoThanks moves on through the
 * warnings to the retry view. Accepting by coins, by ad or by banner ends in the EndGameOfferUsed
 * event. The flag _isAcceptButtonClicked is shared by these paths and keeps a second choice from
 * being taken while one is under way or granted.
 */
#include "economy/endgame/end_game_offer_screen.h"

#include "config/config_system.h"
#include "economy/ads/ad_manager_adapter.h"
#include "economy/endgame/fail_warning_helper.h"
#include "economy/endgame/level_fail_end_game_offer_helper.h"
#include "economy/lives/life_screen_parameters.h"
#include "economy/lives/life_system_helper.h"
#include "economy/shop/shop_item.h"
#include "economy/shop/shop_screen_parameters.h"
#include "engine/animation/tween.h"
#include "engine/core/routine.h"
#include "engine/scene/templates.h"
#include "engine/ui/pointer_events.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_event_hub.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/progress/challenge_mode_adapter.h"
#include "gameplay/progress/current_level.h"
#include "live_events/win_streak_event/win_streak_event_helper.h"
#include "meta/map/enter_gameplay_helper.h"

namespace belay::economy {
namespace {

using Keys = EndGameOfferAcceptParameters;

// The decline button appears after 1.5 seconds and fades in over another 1.5, so it is fully
// visible 3 seconds after the offer.
constexpr float kNoThanksDelay = 1.5f;
constexpr float kNoThanksFade = 1.5f;

int StartAttempt(ConfigKey main, ConfigKey challenge) {
  // Challenge mode has thresholds of its own, looked up at each call because the mode can differ
  // between fails.
  return ConfigSystem::GetInt(gameplay::ChallengeModeAdapter::IsChallengeMode() ? challenge : main);
}

}  // namespace

int EndGameOfferScreen::GetEgoRewardedStartAttempt() {
  return StartAttempt(ConfigKey::EgoRewardedStartAttempt, ConfigKey::ChallengeModeEgoRewardedStartAttempt);
}

int EndGameOfferScreen::GetFailSkipStartAttempt() {
  return StartAttempt(ConfigKey::FailSkipStartAttempt, ConfigKey::ChallengeModeFailSkipStartAttempt);
}

std::vector<std::string> EndGameOfferScreen::GetEgoUseAnalyticsParameters() const {
  // OnCoinEndGameOfferButtonClicked sends these names along with its event; a subclass can
  // override the list.
  return {Keys::AcceptType.name, Keys::FailReason.name, Keys::FailWarning.name};
}

void EndGameOfferScreen::PrepareOnce() {
  // Wraps each button in the same check, so a press is dropped once a choice has been accepted.
  // Callbacks from the banner and the shop do not pass through here.
  const auto bind = [this](Handle<VanuButton> button, Action choice) {
    button->AddListener(this, [this, choice = std::move(choice)] {
      if (!_isAcceptButtonClicked) choice();
    });
  };
  bind(NoThanksButton, [this] { OnNoThanks(); });
  bind(ExitButton, [this] { OnNoThanks(); });
  bind(CoinedEGOButton, [this] { OnCoinEndGameOfferButtonClicked(CoinEgoSource::CoinEgoButton); });
  bind(RewardedEGOButton, [this] { OnRewardedEndGameOfferButtonClicked(); });
  bind(RetryButton, [this] { OnRetry(); });
  bind(SkipButton, [this] { OnSkipForAd(); });
  bind(FreeSkipButton, [this] { Skip(); });
  bind(HomeButton, [this] { OnHome(); });
}

void EndGameOfferScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  // Comes before the rest, as the thresholds below and the three Show methods read _fail.
  _fail = ParametersAs<LevelFailedScreenParameters>(parameters);
  // The threshold itself counts: with a start attempt of 3, the third attempt is the first with
  // the ad offer.
  _isRewarded = _fail.attemptCount >= GetEgoRewardedStartAttempt();
  _canSkip = _fail.attemptCount >= GetFailSkipStartAttempt() && _fail.canShowSkipButton;
  _isAcceptButtonClicked = false;
  _currentFailWarningIndex = 0;
  DestroyFailWarning();
  ShowBanner();
  ShowOffer();
  ShowVisuals();
}

void EndGameOfferScreen::ShowOffer() {
  for (const auto& [reason, look] : failReasons) look.container->SetActive(reason == _fail.failReason);
  // Throws for a reason without an entry, so failReasons must cover whatever reasons this screen
  // is opened with.
  const FailReasonLook& look = failReasons.at(_fail.failReason);
  // With an amount of 10 and the text "Moves" this gives "+10 Moves"; without hasMoveReward the
  // text stands alone.
  const auto label = [&look](int amount, const std::string& text) {
    return look.hasMoveReward ? fmt::format("+{} {}", amount, text) : text;
  };
  FailHeaderText->SetText(look.headerText);
  CoinedEndGameOfferButtonText->SetText(label(_fail.coinRewardAmount, look.coinButtonText));
  RewardedEndGameOfferButtonText->SetText(label(_fail.rewardedRewardAmount, look.rewardedButtonText));
  EGOCoinPrice->SetText(std::to_string(_fail.coinPrize));
  RewardedEGOButton->GetNode().SetActive(_isRewarded);
  EndGameOffer->SetActive(true);
  RetryScreen->SetActive(false);

  // One of two buttons declines the offer: ExitButton is there at once, NoThanksButton arrives
  // late.
  const bool usesNoThanks = ConfigSystem::GetBool(ConfigKey::IsNoThanksButtonEnabled);
  ExitButton->GetNode().SetActive(!usesNoThanks);
  NoThanksButton->GetNode().SetActive(false);
  // Ends a timer left from an earlier offer. It stands before the return below so that this
  // happens with either button.
  _noThanksDelay.Renew();
  if (!usesNoThanks) return;
  CallAfter(_noThanksDelay, kNoThanksDelay, [this] {
    Node& noThanks = NoThanksButton->GetNode();
    noThanks.SetActive(true);
    noThanks.alpha = 0;
    TweenAlpha(noThanks, 1, kNoThanksFade);
  });
}

void EndGameOfferScreen::ShowBanner() {
  // Clears the banner of the previous fail, which would otherwise stay when there is none this
  // time.
  currentBannerContainer->DestroyChildren();
  const std::optional<EndGameBanner> row = LevelFailEndGameOfferHelper::BannerExists();
  Node* banner = row ? Templates::Instantiate(EnumName(row->banner), *currentBannerContainer) : nullptr;
  if (!banner) return;
  banner->GetInChildren<EndGameSpecialOfferItem>()->Prepare(
      row->product, EnumName(row->product),
      [this, offered = Handle<Node>(banner)] {
        // The banner goes when the offer is declined, and then there is no level left to continue.
        if (!offered) return;
        // Buying the banner's product leads into the coin offer: the price is still taken from the
        // player's coins, and the shop opens if they fall short.
        OnCoinEndGameOfferButtonClicked(CoinEgoSource::EgoScreenBanner);
        offered->Destroy();
      },
      [] {});
}

void EndGameOfferScreen::ShowVisuals() {
  const std::string levelType = EnumName(gameplay::CurrentLevelType());
  // ForceShowNormal wins over the fail's custom visuals, and those win over the level type.
  const std::string shown = ForceShowNormal ? "Normal" : _fail.customVisuals.value_or(levelType);
  for (const auto& [key, node] : visuals) node->SetActive(key == shown);
}

void EndGameOfferScreen::ShowRetryView() {
  FailHeaderText->SetText("Level Failed");
  EndGameOffer->SetActive(false);
  RetryScreen->SetActive(true);
  // At most one of the two skips is visible. Once the fail qualifies for the rewarded offer,
  // skipping costs an ad; before that it is free.
  SkipButton->GetNode().SetActive(_canSkip && _isRewarded);
  FreeSkipButton->GetNode().SetActive(_canSkip && !_isRewarded);
  // Their place, which the card gives up when neither is offered.
  SkipButton->GetNode().Parent()->SetActive(_canSkip);
  ExitButton->GetNode().SetActive(false);
  NoThanksButton->GetNode().SetActive(false);
  // Stops a pending timer, which would bring the decline button up over the retry view.
  _noThanksDelay.Renew();
}

void EndGameOfferScreen::DestroyFailWarning() {
  if (_currentFailWarning) _currentFailWarning->Destroy();
}

std::string EndGameOfferScreen::SpendSource() const { return "ego_" + EnumName(_fail.failReason); }

Parameters EndGameOfferScreen::AcceptParameters(EGOAcceptType type, int amount) const {
  return {Keys::AcceptType.With(type), Keys::RewardAmount.With(amount), Keys::FailReason.With(_fail.failReason)};
}

void EndGameOfferScreen::OnCoinEndGameOfferButtonClicked(CoinEgoSource source) {
  // Repeats the buttons' check for the calls that come from the banner and the shop.
  if (_isAcceptButtonClicked) return;
  // The flag is still unset when the coins do not suffice, so the offer remains open to other
  // choices behind the shop.
  if (!InventoryHelper::TrySpendItem(InventoryItemType::Currency1, _fail.coinPrize, SpendSource())) return OpenShop();
  _isAcceptButtonClicked = true;
  if (source == CoinEgoSource::CoinEgoButton) AudioManager::PlayAudio(AudioType::CoinCollect);
  Parameters parameters = AcceptParameters(EGOAcceptType::Coin, _fail.coinRewardAmount);
  // The name of the warning on display is added to the event, or an empty one if the offer was
  // accepted before a warning came up.
  Keys::FailWarning.Set(parameters, _currentFailWarning ? _currentFailWarning->name : "");
  HideScreen();
  GameEventHubHelper::TriggerEvent(GameEventType::EndGameOfferUsed, std::move(parameters),
                                   GetEgoUseAnalyticsParameters());
}

void EndGameOfferScreen::OpenShop() {
  ShopScreenParameters shop;
  shop.source = SpendSource();
  shop.hideScreenAfterPurchase = true;
  // Tries the coin offer again after a purchase, which may open the shop once more if coins are
  // still short. The handle covers the case that this screen has gone in the meantime.
  shop.onPurchaseComplete = [self = Handle<EndGameOfferScreen>(this)] {
    if (self) self->OnCoinEndGameOfferButtonClicked(CoinEgoSource::CoinEgoButton);
  };
  for (const ShopHelper::Items& items :
       {ShopHelper::GetBoosterItems(), ShopHelper::GetNoAdsItems(), ShopHelper::GetSkipAdTicketItems(),
        ShopHelper::GetSkipAdSpecialOfferItems(), ShopHelper::GetSubscriptionItems()}) {
    shop.shouldHideItems.insert(shop.shouldHideItems.end(), items.begin(), items.end());
  }
  ScreenManager::ShowScreen(ScreenType::ShopScreen, shop);
}

void EndGameOfferScreen::AcceptForAd(std::string triggerId, Action onWatched) {
  _isAcceptButtonClicked = true;
  // The banner's item is outside the check made in PrepareOnce, so its container is closed to the
  // pointer while the ad runs.
  currentBannerContainer->blocksPointer = false;
  AdManagerAdapter::ShowRewardedAd({std::move(triggerId)},
                                   [this, shown = WhileEnabled(), onWatched](AdShowResult result) {
                                     // A result that arrives after the screen was disabled is
                                     // dropped, as it would act on a fail that is no longer shown.
                                     if (!shown.IsAlive()) return;
                                     currentBannerContainer->blocksPointer = true;
                                     // Skipped counts as watched, so a ticket grants the same as
                                     // an ad. Failed frees the buttons again, and a Success that
                                     // still follows sets the flag and runs the action after all.
                                     _isAcceptButtonClicked = result != AdShowResult::Failed;
                                     if (_isAcceptButtonClicked) onWatched();
                                   });
}

void EndGameOfferScreen::OnRewardedEndGameOfferButtonClicked() {
  AcceptForAd(SpendSource(), [this] {
    GameEventHubHelper::TriggerEvent(GameEventType::EndGameOfferUsed,
                                     AcceptParameters(EGOAcceptType::AdWatch, _fail.rewardedRewardAmount));
    HideScreen();
  });
}

void EndGameOfferScreen::OnNoThanks() {
  for (const auto& [reason, look] : failReasons) look.container->SetActive(false);
  DestroyFailWarning();
  // As long as a warning is found, declining just replaces the last one and returns. The loss is
  // accepted on the press that finds none.
  if (const std::optional<std::string> warning = FailWarningHelper::FailWarningExists(_currentFailWarningIndex)) {
    _currentFailWarning = Templates::Instantiate(*warning, *failWarningContainer);
    // The warning is declined where the offer was: the second press of a double tap was meant for the offer, and
    // must not take the loss unread.
    for (const VanuButton* decline : {NoThanksButton.Get(), ExitButton.Get()}) {
      // Skips the decline button that is not in use, since its area should keep reacting.
      if (!decline || !decline->GetNode().IsActive()) continue;
      const Node& node = decline->GetNode();
      PointerEvents::Swallow(node.LocalToScreen().Bounds(node.LocalRect()), PointerEvents::kDoubleTapSeconds);
    }
    return;
  }

  currentBannerContainer->DestroyChildren();
  GiveWayToNextScreen();
  GameEventHubHelper::TriggerEvent(GameEventType::EndGameOfferRejected);
  ShowRetryView();
}

void EndGameOfferScreen::GiveWayToNextScreen() {
  // The event shows its loss first, and then does this itself.
  if (live_events::WinStreakEventHelper::IsParticipated()) return;
  // Without a life the life screen takes over. Otherwise the pre-booster screen does, if it is
  // enabled and a life remains after giving up; if neither applies, this screen stays for the
  // retry view.
  if (!LifeSystemHelper::CanEnterGameplay()) {
    HideScreen();
    ScreenManager::ShowScreen(ScreenType::LifeScreen, LifeScreenParameters(LifeScreenParameters::kFailRetry));
  } else if (ConfigSystem::GetBool(ConfigKey::PreBoosterEnabled) && LifeSystemHelper::CanEnterGameplayAfterGivingUp()) {
    HideScreen();
    ScreenManager::ShowScreen(ScreenType::PreBoosterScreen);
  }
}

void EndGameOfferScreen::OnRetry() {
  // Entry can also fail for other reasons than lives. The screen then stays up with the flag
  // unset, so its buttons still work.
  if (!meta::EnterGameplayHelper::TryEnterGameplay()) {
    // The life screen takes over from here, back into the level or home, so this one need not show behind it.
    if (!LifeSystemHelper::CanEnterGameplay()) HideScreen();
    return;
  }
  _isAcceptButtonClicked = true;
  // The result is ignored, so the retry goes ahead even when no ad was shown.
  AdManagerAdapter::ShowInterstitialAd(
      {"fail_retry"}, [](AdShowResult) { GameEventHubHelper::TriggerEvent(GameEventType::LevelRetry); });
}

void EndGameOfferScreen::OnSkipForAd() {
  AcceptForAd("fail_skip", [this] { Skip(); });
}

void EndGameOfferScreen::Skip() {
  GameEventHubHelper::TriggerEvent(GameEventType::LevelSkip);
  HideScreen();
}

void EndGameOfferScreen::OnHome() {
  _isAcceptButtonClicked = true;
  // Going home does not depend on the ad or on this screen: the event is sent in either case, and
  // the handle guards just the hiding.
  AdManagerAdapter::ShowInterstitialAd({"fail_home"}, [self = Handle<EndGameOfferScreen>(this)](AdShowResult) {
    GameEventHubHelper::TriggerEvent(GameEventType::ReturnHome);
    if (self) self->HideScreen();
  });
}

}  // namespace belay::economy
