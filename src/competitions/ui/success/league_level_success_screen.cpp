/*
 * Runs the level-complete screen from fade-in to the event that ends it. Prepare fills the rewards
 * and fades the pop-up in, then the opening clip calls back to start the gift, the multiplier card
 * and the climb, and the climb ends in a trophy flight. The coin part runs beside this and is
 * finished by the claim button or by the coin flight that it starts. Both parts report to
 * CloseScreen, which lets the end flow run once. The parameters of the last success event are kept
 * outside the screen, for the rewards and the banner.
 */
#include "competitions/ui/success/league_level_success_screen.h"

#include "competitions/ui/league_look.h"
#include "competitions/ui/success/success_flights.h"
#include "competitions/ui/success/success_screen_banner.h"
#include "config/config_system.h"
#include "economy/ads/ad_manager_adapter.h"
#include "engine/core/strings.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_controller_data.h"
#include "framework/events/game_event_hub.h"
#include "framework/inventory/inventory_helper.h"
#include "gameplay/progress/level_helper.h"
#include "live_events/multipliers/multiplier_manager.h"
#include "live_events/win_streak_event/win_streak_event_adapter.h"

namespace belay::competitions {

using namespace views;
namespace {

using economy::AdManagerAdapter;
using gameplay::LevelHelper;
using live_events::WinStreakEventAdapter;

constexpr float kFadeInSeconds = 0.5f;
constexpr float kMultiplierDelay = 0.25f;
constexpr float kCoinDelayAfterTrophyCollect = 0.5f;
constexpr float kEndDelay = 0.1f;
constexpr float kCoinSizeMultiply = 1.5f;
// Divides a distance in scale to give seconds, so a larger value makes a shorter pulse.
constexpr float kCoinAnimationSpeedMultiplier = 10;
constexpr float kCounterGap = 12;
// The pop-up's height on the display, by how many of the ad banner and a feature's banner lie below it.
constexpr float kViewportPositions[] = {0.46f, 0.475f, 0.54f};

// One set for the whole program, empty until the hub handler fills it. Prepare and BestBannerOffer
// read it, so the success event must be distributed before the screen is prepared.
Parameters& LastLevelSuccess() {
  static Parameters parameters;
  return parameters;
}

// Also decides how the coin part ends. When on, the claim starts the coin flight and the flight's
// end closes the part. When off, the coins fly after the climb and the claim closes the part at
// once.
bool IsCoinDoublingOn() { return ConfigSystem::GetBool(ConfigKey::LevelSuccessCoinMultiplierEnabled); }

// The level index has already moved on.
int WonLevel() { return LevelHelper::GetLevelIndex() - 1; }

// The lowest priority number wins, and a tie goes to the offer met first: of 3, 1 and 1, the first
// 1 stays. A value under a banner key that is not an offer is passed over.
std::optional<SuccessBannerOffer> BestBannerOffer() {
  std::optional<SuccessBannerOffer> best;
  for (const auto& [key, value] : LastLevelSuccess()) {
    const auto offer = key.starts_with("banner_") ? value.As<SuccessBannerOffer>() : std::nullopt;
    if (offer && (!best || offer->priority < best->priority)) best = offer;
  }
  return best;
}

}  // namespace

void LeagueLevelSuccessScreen::RegisterToGameEventHub() {
  GameEventHandlers handlers;
  // Replaces the whole set, so no banner or amount of an earlier level stays behind.
  handlers.distribute = [](Parameters& parameters) { LastLevelSuccess() = parameters; };
  handlers.name = &kHubName;
  GameEventHubHelper::Register(kForever, GameEventType::LevelSuccess, handlers);
}

void LeagueLevelSuccessScreen::PrepareOnce() {
  claimButton->AddListener(this, [this] { OnClaimButtonClicked(); });
  coinMultiplierButton->AddListener(this, [this] { OnCoinMultiplierButtonClicked(); });
  // With an opening level of 5, the button first shows when the level index has reached 6, as
  // level 5 is then the one won.
  coinMultiplierButton->GetNode().SetActive(
      IsCoinDoublingOn() && WonLevel() >= ConfigSystem::GetInt(ConfigKey::LevelSuccessCoinMultiplierOpenLevel));
}

void LeagueLevelSuccessScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  _parameters = ParametersAs<LeagueLevelSuccessScreenParameters>(parameters);
  const float multiplier = _parameters._multiplierAmount;
  rewardsPlate->Prepare(_parameters._rewardData.Amount, _parameters._gainedCollectibles, multiplier,
                        LastLevelSuccess());

  multiplierGage->GetNode().SetActive(IsMultiplied());
  if (IsMultiplied()) multiplierGage->UpdateVisuals(multiplier, false);
  multiplierCard->SetText("x" + FormatUpTo(multiplier, 1));
  multiplierCard->GetNode().Parent()->SetActive(IsMultiplied() &&
                                                live_events::MultiplierManager::IsMultiplierGageOpen(true));

  ShowBannerAndPlacePopup();
  if (climb) {
    giftBox->SetCargoGiftBoxEnabled(false);
    boardBackground->color = ui_kit::Face(BoardHue());
    climb->Prepare();
  }

  popup->alpha = 0;
  // The clip waits for the fade. Its own event then calls OnScreenOpenAnimationComplete, without
  // which neither the card nor the climb would start.
  TweenAlpha(*popup, 1, kFadeInSeconds).OnComplete([this] {
    animator->Play(climb ? "LeagueLevelCompleteAnim" : "LevelCompleteAnimNoLeague");
  });
}

bool LeagueLevelSuccessScreen::IsMultiplied() const {
  // The margin above 1 keeps a rounding error from passing for a multiplier. With no collectibles
  // there is nothing to multiply, even at 2.
  return !_parameters._gainedCollectibles.empty() && _parameters._multiplierAmount > 1.01f;
}

void LeagueLevelSuccessScreen::ShowBannerAndPlacePopup() {
  const bool hasAdBanner = !AdManagerAdapter::IsNoAd() && ConfigSystem::GetBool(ConfigKey::BannerEnabled);
  const std::optional<SuccessBannerOffer> offer = BestBannerOffer();
  // The two flags add up to an index from 0 to 2: an ad banner without an offer gives 1, so 0.475.
  popup->At({0.5f, kViewportPositions[hasAdBanner + offer.has_value()]}, 0, 0);
  // The pop-up has just been put at its undropped place, so a drop kept from before would make
  // OnLateUpdate correct a shift that is gone.
  _teamDrop = 0;

  // Cleared before the early return, so that an old banner does not stay when there is no new
  // offer.
  bannerSlot->DestroyChildren();
  if (!offer) return;
  // A feature's fault must not cost the player the way on.
  CallGuarded([&] {
    const Node& banner = bannerSlot->Build("Banner", [&](Node& root) { offer->build(root.Sized(kSuccessBannerSize)); });
    if (auto* behaviour = banner.Get<ISuccessScreenBanner>()) behaviour->Prepare();
  });
}

// On a tall display the pop-up, raised above the banners, would carry its team into the coin counter. The pop-up
// settles over its first frames, so this keeps watch rather than measuring once.
void LeagueLevelSuccessScreen::OnLateUpdate() {
  if (!cornerClimber) return;
  // Measured at rest, wherever its leap has got to.
  const float teamTop = cornerClimber->CanvasBounds().max.y - cornerClimber->offset.y + kCheerJumpHeight;
  const float overlap = teamTop + kCounterGap - coinCounterIcon->Parent()->CanvasBounds().min.y;
  // The overlap is measured with the present drop applied, so that drop is added back. At a drop
  // of 0 and an overlap of 20 the pop-up sinks by 20; next frame the overlap is 0 and it stays
  // put. If the overlap then became -30, the drop would return to 0, not go below it.
  const float drop = std::max(0.0f, _teamDrop + overlap);
  popup->position.y += _teamDrop - drop;
  _teamDrop = drop;
}

void LeagueLevelSuccessScreen::OnScreenOpenAnimationComplete() {
  Node* trophyCell = rewardsPlate->GetTrophyRewardRect();
  const auto levelType = LevelHelper::GetLevelType(LevelHelper::GetRealLevelIndex(WonLevel()));
  // In a survivor level the gift delivers the trophies first, and the card and the climb wait for
  // its callback.
  if (giftBox && trophyCell && levelType == gameplay::LevelType::SurvivorMode) {
    return giftBox->PlayTrophyFlyAnimation(*trophyCell, [this] {
      PlayMultiplierCard();
      CallAfter(this, kMultiplierDelay, [this] { StartClimb(); });
    });
  }
  PlayMultiplierCard();
  StartClimb();
}

void LeagueLevelSuccessScreen::PlayMultiplierCard() {
  if (IsMultiplied()) multiplierAnimator->Play("MultiplierCard");
}

void LeagueLevelSuccessScreen::OnMultiplierAnimationOver() {
  multiplierCard->GetNode().Parent()->SetActive(false);
  rewardsPlate->MultiplyCollectibles();
  animator->Play("LeagueLevelCompleteShake");
}

void LeagueLevelSuccessScreen::StartClimb() {
  // The claim can end the trophy part while the gift or the delay after it is still running. A
  // climb started then would move a board that has already been stopped.
  if (!climb || _isTrophyAnimationOver) return;
  climb->PlayLeaderboardAnimation(_parameters._multiplierAmount > 1.01f, [this] { PlayCollectAnimations(); });
}

void LeagueLevelSuccessScreen::PlayCollectAnimations() {
  if (!IsCoinDoublingOn()) CallAfter(this, kCoinDelayAfterTrophyCollect, [this] { PlayCoinAnimation(); });
  giftBox->PlayDisappearAnim();
  Node* trophyCell = rewardsPlate->GetTrophyRewardRect();
  // With no trophies to fly, the part is closed here, as CloseScreen would otherwise wait for a
  // flight that never starts.
  if (!trophyCell) return CloseScreen(true);
  // Kept in a member so that the claim can cut it short.
  _trophyFlight = TrophyFlight(*trophyCell, climb->floatingRow->trophyIcon->GetNode());
  _trophyFlight->SetOnSequenceComplete([this] { CloseScreen(true); }).Play();
}

void LeagueLevelSuccessScreen::PlayCoinAnimation() {
  CoinFlight(rewardsPlate->GetCoinRewardRect(), *coinCounterIcon)
      .SetOnSingleComplete([this, arrived = 0]() mutable { OnCoinArrived(arrived++); })
      .SetOnSequenceComplete([this] {
        if (IsCoinDoublingOn()) CloseScreen(false);
      })
      .Play();
  const std::string& endType = _parameters.GameEndType;
  if (endType != GameEndType::Skip && endType != GameEndType::SideSkip) AudioManager::PlayAudio(AudioType::CoinCollect);
}

void LeagueLevelSuccessScreen::OnCoinArrived(int index) {
  const int amount = _parameters._rewardData.Amount;
  const int step = amount / kFlyingCoinCount;
  // The division drops a remainder, which the last coin brings. For 57 coins, nine arrivals
  // release 5 each and the tenth 12; for 7, nine release 0 and the tenth 7.
  ReleaseCoins(index == kFlyingCoinCount - 1 ? amount - index * step : step);
  if (index % 2 == 0) AudioManager::PlayAudio(AudioType::RewardCoinHitToBar);

  Node& icon = *coinCounterIcon;
  // Time follows the distance still to grow: from a scale of 1 it is about 0.71 / 10, or 0.07
  // seconds, and less if the icon is still swollen from the coin before.
  const float swell = glm::distance(icon.scale, Vec2(kCoinSizeMultiply)) / kCoinAnimationSpeedMultiplier;
  _counterPulse.Kill();
  _counterPulse = Sequence(icon)
                      .Append(TweenScale(icon, kCoinSizeMultiply, swell))
                      .Append(TweenScale(icon, 1, 1 / kCoinAnimationSpeedMultiplier));
}

void LeagueLevelSuccessScreen::ReleaseCoins(int amount) {
  // Trims each request to what is left. With 30 of 50 released, the end flow's request for 50
  // gives 20, and a further one gives 0. Doubling raises the reward and so this limit.
  const int share = std::min(amount, _parameters._rewardData.Amount - _releasedCoins);
  InventoryHelper::ReduceDelayed(_parameters._rewardData.Type, share);
  _releasedCoins += share;
}

void LeagueLevelSuccessScreen::OnCoinMultiplierButtonClicked() {
  if (_isClaimButtonClicked) return;
  SetButtonsInteractable(false);
  // Holds a handle and its own copy of the reward, so it can still pay when the screen is gone.
  const auto onAdOver = [self = Handle<LeagueLevelSuccessScreen>(this),
                         reward = _parameters._rewardData](economy::AdShowResult result) {
    // A reward can be reported late, after a failure and once the player has moved on. It is still owed.
    const bool isWaiting = self && !self->_isClaimButtonClicked;
    const bool isEarned = result != economy::AdShowResult::Failed;
    if (isEarned) InventoryHelper::AddInventoryItem(reward, "CoinMultiplier", "", isWaiting);
    if (!isWaiting) return;
    // A failed ad gives both buttons back. After an earned one they stay off until the doubling
    // has played, which then frees the claim alone.
    self->SetButtonsInteractable(!isEarned);
    if (isEarned) self->PlayCoinDoubling();
  };
  AdManagerAdapter::ShowRewardedAd({"success_coin_multiplier", ""}, onAdOver);
}

void LeagueLevelSuccessScreen::SetButtonsInteractable(bool interactable) {
  claimButton->SetInteractable(interactable);
  coinMultiplierButton->SetInteractable(interactable);
}

void LeagueLevelSuccessScreen::PlayCoinDoubling() {
  AudioManager::PlayAudio(AudioType::x2CoinReward);
  const int single = _parameters._rewardData.Amount;
  // Raised before the flight, so that the later coin flight and ReleaseCoins count the doubled
  // sum.
  _parameters._rewardData.Amount *= COIN_MULTIPLIER;

  buttonAnimator->Play("SuccessButtonCoinMultiplier");
  rewardsPlate->CoinCell().multiplierParticle->Play();
  CoinFlight(*coinMultiplierCard, rewardsPlate->GetCoinRewardRect())
      .SetOnSingleComplete([this, single, arrived = 0]() mutable {
        // Rounds up, so the first coin already adds something. For 25 coins, the first arrival
        // shows 25 + 3 and the tenth 25 + 25.
        const int added = (single * ++arrived + kFlyingCoinCount - 1) / kFlyingCoinCount;
        rewardsPlate->CoinCell().ShowAmount(single + added);
      })
      .SetOnSequenceComplete([this] {
        rewardsPlate->CoinCell().ShowAmount(_parameters._rewardData.Amount);
        rewardsPlate->CoinCell().animator->Play("OnCoinMultiplierReceive");
        coinMultiplierButton->GetNode().SetActive(false);
        claimButton->SetInteractable(true);
      })
      .Play();
}

void LeagueLevelSuccessScreen::OnClaimButtonClicked() {
  _isClaimButtonClicked = true;
  SetButtonsInteractable(false);
  buttonAnimator->Play("Disappear");
  rewardsPlate->ShowPaidAmounts();
  // With no win animation to come, the trophy part is cut short. Its flag must be set before the
  // last line of this method, where CloseScreen may test it at once. Otherwise the climb plays on
  // and the end flow waits for it.
  if (!WinStreakEventAdapter::ShouldShowWinAnimation()) {
    if (climb) climb->Stop();
    if (_trophyFlight) _trophyFlight->Kill();
    _isTrophyAnimationOver = true;
  }
  IsCoinDoublingOn() ? PlayCoinAnimation() : CloseScreen(false);
}

void LeagueLevelSuccessScreen::CloseScreen(bool isTrophyAnimation) {
  (isTrophyAnimation ? _isTrophyAnimationOver : _isCoinAnimationOver) = true;
  // The exchange stands last so that the latch is set only when both parts are over. Were it
  // first, the part that ended earlier would use it up and the end flow would never run.
  if (!_isCoinAnimationOver || (climb && !_isTrophyAnimationOver) || std::exchange(_isEndFlowTriggered, true)) return;
  if (!WinStreakEventAdapter::ShouldShowWinAnimation()) return OnEndFlowComplete();
  CallAfter(this, kEndDelay, [this] { WinStreakEventAdapter::ShowWinAnimation([this] { OnEndFlowComplete(); }); });
}

void LeagueLevelSuccessScreen::OnEndFlowComplete() {
  ReleaseCoins(_parameters._rewardData.Amount);
  CallAfter(this, kEndDelay, [] { GameEventHubHelper::TriggerEvent(GameEventType::LevelSuccessFlowComplete); });
}

}  // namespace belay::competitions
