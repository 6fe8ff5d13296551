/*
 * Runs the offer from picking to buying. Prepare calls InitSelection, which lays out the reward
 * cards and uses the saved record to resume at the right stage: picking, all cards face up, or the
 * offered cards in the middle. Taps move it on through OnSelectionFinish and OnContinueClicked,
 * with each pick and the Continue tap saved through the helper. Dummy cards mark places on the
 * table, while reward cards go by bundle index, so the two kinds of index must not be mixed.
 */
#include "live_events/limited_time_offer/limited_time_offer_screen.h"

#include <algorithm>

#include "economy/purchases/iap_helper.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/ui/layout.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/vanu_button.h"
#include "live_events/limited_time_offer/limited_time_offer_helper.h"

namespace belay::live_events {
namespace {

using Helper = LimitedTimeOfferHelper;

constexpr float kInputUnlockDelay = 0.7f;
constexpr float kTurnOverUnselectedCardsTime = 0.9f;
constexpr float kContinueButtonAppearTime = 1.5f;
constexpr float kTurnAllAudioDelay = 0.1f;
constexpr float kCardMoveAnimationDuration = 0.5f;
constexpr float kCardTargetScale = 1.28f;
constexpr float kEventCompleteScreenHideDelay = 2;

// The same picks always give the same order.
std::vector<int> ShuffledDecoys(const std::vector<int>& picks) {
  std::vector<int> decoys;
  const auto& bundles = Helper::Rewards().Bundles;
  for (int i = 0; i < std::ssize(bundles); ++i) {
    // A negative order marks a bundle that no pick yields, since picks are matched to orders from
    // 1 up.
    if (bundles[i].RewardOrder < 0) decoys.push_back(i);
  }
  uint32_t seed = 0;
  // Picks 2, 0 and 5 give the seed 205, so the same cards picked in another order can shuffle
  // differently.
  for (int place : picks) seed = seed * 10 + static_cast<uint32_t>(place);
  Random(seed).Shuffle(decoys);
  return decoys;
}

}  // namespace

// Listeners go here and not in Prepare, which runs at each show and would add them again.
void LimitedTimeOfferScreen::PrepareOnce() {
  for (const auto& card : dummyCards) card->button->AddListener(this, [this, card] { OnCardClicked(*card); });
  closeButton->AddListener(this, [this] { OnCloseClicked(); });
  continueButton->AddListener(this, [this] { OnContinueClicked(); });
  purchaseAllButton->GetButton().AddListener(this, [this] { OnPurchaseAllClicked(); });
  economy::IAPHelper::OnItemBought.Subscribe(this, [this](const economy::IAPTrack& track) { OnPurchase(track); });
}

void LimitedTimeOfferScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  // Plain parameters leave the old callback in place, so the flow's callback survives the
  // reopening that follows a purchase.
  if (const auto* own = dynamic_cast<const LimitedTimeOfferScreenParameters*>(&parameters)) {
    _onComplete = own->OnComplete;
  }
  InitSelection();
  _isInputAllowed = false;
  CallAfter(WhileEnabled(), kInputUnlockDelay, [this] { _isInputAllowed = true; });
  AudioManager::PlayMusic(AudioType::LimitedTimeOfferMusic);
  Helper::IsScreenClosedAfterEventComplete = false;
  // With nothing left to buy, the screen closes itself after two seconds.
  if (!Helper::AreAllBundlesPurchased()) return;
  CallAfter(WhileEnabled(), kEventCompleteScreenHideDelay, [this] {
    // The player closed it by hand in the meantime, and that path has done all of this already.
    if (Helper::IsScreenClosedAfterEventComplete) return;
    Helper::OnPopupClose();
    HideScreen();
    InvokeOnce(_onComplete);
  });
}

void LimitedTimeOfferScreen::InitSelection() {
  table->DestroyChildren();
  _rewardCards.clear();
  for (const LimitedTimeOfferBundle& bundle : Helper::Rewards().Bundles) {
    LimitedTimeOfferCard& card = AddRewardCard(*table, bundle.Rarity);
    // The size before the card is added is the card's own bundle index.
    card.Init(static_cast<int>(_rewardCards.size()));
    _rewardCards.emplace_back(card);
  }
  for (const auto& card : dummyCards) card->visuals->SetActive(true);
  continueButton->GetNode().SetActive(false);
  purchaseAllButton->GetNode().SetActive(false);
  // The badge is not inside the button's node, so hiding the button does not hide it.
  discountBadge->SetActive(false);
  // TurnOverCard copies positions from the dummy cards, so the layout is brought up to date first.
  UpdateLayout(GetNode());

  if (Helper::AreAllCardsOpened()) return OnScreenOpenAfterSelectionFinished();
  // Shows again the picks of an unfinished selection.
  TurnOverSelectedCards();
  for (int i = 0; i < kDealRounds; ++i) {
    // The sounds start at 0.1, 0.28 and 0.46 seconds, as the view's three rows do.
    CallAfter(WhileEnabled(), dealAudioStartDelay + dealAudioInterval * static_cast<float>(i),
              [] { AudioManager::PlayAudio(AudioType::LimitedTimeOfferCardDeal); });
  }
}

void LimitedTimeOfferScreen::OnCardClicked(LimitedTimeOfferCard& card) {
  if (_isSelectionComplete || !_isInputAllowed) return;
  TurnOverNextCard(card);
  if (Helper::AreAllCardsOpened()) OnSelectionFinish();
  // Counted after the pick is saved, so the first card gives 1.
  Invoke(Helper::Hooks().AfterCardOpen, static_cast<int>(Helper::GetOpenedCardIndices().size()));
  AudioManager::PlayAudio(AudioType::LimitedTimeOfferCardTap);
}

void LimitedTimeOfferScreen::TurnOverNextCard(LimitedTimeOfferCard& card) {
  // The bundle is looked up before the pick is saved, so that it belongs to this card and not to
  // the one after it.
  TurnOverCard(card, Helper::GetNextBundleIndexToOpen(), true, true);
  // Compares the cards by address, as the place is the position in dummyCards.
  const auto place = std::ranges::find(dummyCards, &card, &Handle<LimitedTimeOfferCard>::Get);
  Helper::SetOpenedCardIndex(static_cast<int>(place - dummyCards.begin()));
}

void LimitedTimeOfferScreen::TurnOverCard(LimitedTimeOfferCard& dummyCard, int bundleIndex, bool isAnimated,
                                          bool isSelected) {
  // The data may have changed to fewer bundles than were picked.
  if (bundleIndex < 0) return;
  LimitedTimeOfferCard& card = *_rewardCards.at(bundleIndex);
  // The two cards have different parents, so the place is carried over in global coordinates.
  card.GetNode().SetGlobalPosition(dummyCard.GetNode().GlobalPosition());
  dummyCard.visuals->SetActive(false);
  card.GetNode().SetActive(true);
  // Under its neighbours, so that its glow does not wash them out.
  if (isSelected) card.GetNode().SetSiblingIndex(0);
  card.TurnOver(isAnimated, isSelected);
}

void LimitedTimeOfferScreen::TurnOverSelectedCards() {
  int pick = 0;
  for (int place : Helper::GetOpenedCardIndices()) {
    // Orders start at 1: with places 4 and 7 opened, place 4 shows the bundle of order 1 and place
    // 7 that of order 2.
    TurnOverCard(*dummyCards[place], Helper::GetBundleIndexWithRewardOrder(++pick), true, true);
  }
}

void LimitedTimeOfferScreen::TurnOverUnselectedCards() {
  const std::vector<int> picks = Helper::GetOpenedCardIndices();
  const std::vector<int> decoys = ShuffledDecoys(picks);
  auto decoy = decoys.begin();
  // Stops at whichever runs out first, places or decoys, so spare places stay face down.
  for (int place = 0; place < std::ssize(dummyCards) && decoy != decoys.end(); ++place) {
    if (!std::ranges::count(picks, place)) TurnOverCard(*dummyCards[place], *decoy++, true, false);
  }
  CallAfter(WhileEnabled(), kTurnAllAudioDelay,
            [] { AudioManager::PlayAudio(AudioType::LimitedTimeOfferCardTurnAll); });
}

void LimitedTimeOfferScreen::TurnOverAllCards() {
  TurnOverSelectedCards();
  TurnOverUnselectedCards();
}

void LimitedTimeOfferScreen::EndPicking() {
  _isSelectionComplete = true;
  _remainingBundleIndices = Helper::GetOfferedBundleIndicesNotPurchased();
  // The fallback covers a lone Common, which has no product. It is not put on sale here, as the
  // button needs two bundles.
  _offerIapItemType = Helper::GetIapItemTypeByBundleIndices(_remainingBundleIndices)
                          .value_or(economy::IAPItemType::limited_time_offer_7);
  // The dummy cards must stop catching taps once picking is over.
  for (const auto& card : dummyCards) card->visuals->blocksPointer = false;
  chooseText->SetActive(false);
}

void LimitedTimeOfferScreen::OnSelectionFinish() {
  EndPicking();
  CallAfter(WhileEnabled(), kTurnOverUnselectedCardsTime, [this] { TurnOverUnselectedCards(); });
  // Continue comes 0.6 seconds after the other cards turn.
  ShowContinueAfter(kContinueButtonAppearTime);
}

void LimitedTimeOfferScreen::OnScreenOpenAfterSelectionFinished() {
  EndPicking();
  if (Helper::IsContinueClicked()) {
    // Continue was tapped in an earlier show, so the cards go straight to their spots and the
    // button needs no wait.
    MoveSelectedCardsToMiddle(false);
    return InitPurchaseAllButton();
  }
  TurnOverAllCards();
  // The cards turn at once here, so only the remaining 0.6 seconds are waited.
  ShowContinueAfter(kContinueButtonAppearTime - kTurnOverUnselectedCardsTime);
}

void LimitedTimeOfferScreen::ShowContinueAfter(float seconds) {
  CallAfter(WhileEnabled(), seconds, [this] { continueButton->GetNode().SetActive(true); });
}

void LimitedTimeOfferScreen::OnContinueClicked() {
  Helper::SetContinueClicked();
  continueButton->GetNode().SetActive(false);
  MoveSelectedCardsToMiddle(true);
  // Waits as long as the cards take to move, so the button appears when they land.
  CallAfter(WhileEnabled(), kCardMoveAnimationDuration, [this] { InitPurchaseAllButton(); });
}

void LimitedTimeOfferScreen::MoveSelectedCardsToMiddle(bool isAnimated) {
  // Filled in the order of the picks, not by rarity: the first offered bundle goes to the first
  // spot listed. There must be no more offered bundles than spots.
  const Handle<Node> spots[kMaxOfferedBundles] = {cardEpicTarget, cardLegendaryTarget, cardRareTarget};
  for (const auto& card : dummyCards) card->visuals->SetActive(false);
  for (const auto& card : _rewardCards) card->GetNode().SetActive(false);
  if (isAnimated) AudioManager::PlayAudio(AudioType::x2Fly);

  // Bought bundles are included, so their cards keep their spots.
  const std::vector<int> offered = Helper::GetOfferedBundleIndices();
  for (size_t i = 0; i < offered.size(); ++i) {
    LimitedTimeOfferCard& card = *_rewardCards.at(offered[i]);
    card.GetNode().SetActive(true);
    card.TurnOver(false, true);
    // Only the first card chimes, or the same sound would play once for each card.
    MoveCard(card, spots[i]->position, kCardTargetScale, isAnimated, [&card, chimes = isAnimated && i == 0] {
      card.InitSelected();
      if (chimes) AudioManager::PlayAudio(AudioType::LimitedTimeOfferCardGlow);
    });
  }
}

void LimitedTimeOfferScreen::MoveCard(LimitedTimeOfferCard& card, Vec2 targetPos, float targetScale, bool isAnimated,
                                      Action onComplete) {
  if (!isAnimated) {
    card.GetNode().At(targetPos).Scaled(targetScale);
    // Runs before MoveCard returns, unlike the animated path.
    return onComplete();
  }
  TweenPosition(card.GetNode(), targetPos, kCardMoveAnimationDuration).SetEase(Ease::InOutCubic);
  // Both tweens last equally long, so onComplete hangs on this one alone and runs once.
  TweenScale(card.GetNode(), targetScale, kCardMoveAnimationDuration)
      .SetEase(Ease::InOutBack)
      .SetOwner(WhileEnabled())
      .OnComplete(std::move(onComplete));
}

void LimitedTimeOfferScreen::InitPurchaseAllButton() {
  // One bundle left is no set, so the combined button stays hidden.
  purchaseAllButton->GetNode().SetActive(_remainingBundleIndices.size() >= 2);
  if (!purchaseAllButton->GetNode().IsActive()) return;
  purchaseButtonAnimator->Play(kButtonState);
  purchaseAllButton->Prepare(_offerIapItemType, "Buy all for ");
  const int discount = Helper::GetDiscount(_offerIapItemType);
  discountBadge->SetActive(discount > 0);
  // Product 4, for example, shows "-25%".
  discountBadgeText->SetText(fmt::format("-{}%", discount));
}

void LimitedTimeOfferScreen::OnPurchaseAllClicked() {
  // Copies, because laying the table anew during the payment clears _rewardCards and destroys the
  // cards. Each handle is therefore tested before use.
  const auto markBought = [cards = _rewardCards, indices = _remainingBundleIndices] {
    for (int index : indices) {
      if (cards[index]) cards[index]->OnPurchaseSuccess();
    }
  };
  Helper::Purchase(_offerIapItemType, _remainingBundleIndices, markBought);
}

void LimitedTimeOfferScreen::OnPurchase(const economy::IAPTrack& track) {
  // The subscription outlasts each show and hears of other products too.
  if (!isScreenActive || !Helper::IsLimitedTimeOfferItem(track.BoughtItem.EnumValue)) return;
  // No reward screen follows a late payment, so nothing would open this one again, and the menu's flow would hang.
  track.OnPurchaseComplete ? HideScreen() : InitSelection();
}

void LimitedTimeOfferScreen::HideScreen(const std::string& source) {
  // Here rather than in OnCloseClicked, so that hiding for a purchase stops the music as well.
  AudioManager::StopMusic(AudioType::LimitedTimeOfferMusic);
  BaseScreen::HideScreen(source);
}

void LimitedTimeOfferScreen::OnCloseClicked() {
  // Set before hiding, so that the delayed closing in Prepare does not repeat these steps.
  if (Helper::AreAllBundlesPurchased()) Helper::IsScreenClosedAfterEventComplete = true;
  HideScreen();
  Helper::OnPopupClose();
  InvokeOnce(_onComplete);
}

}  // namespace belay::live_events
