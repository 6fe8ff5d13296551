/*
 * Holds the offer screen's parts, timings and state. The public handles must be set before
 * PrepareOnce, which adds listeners to them. The private fields are rebuilt from the helper's
 * saved record as the screen runs, so that record, not this object, decides which cards are open
 * or bought.
 */
#pragma once

#include "economy/purchases/iap_data.h"
#include "engine/text/text.h"
#include "framework/screens/base_screen.h"
#include "live_events/limited_time_offer/limited_time_offer_card.h"

namespace belay::live_events {

struct LimitedTimeOfferScreenParameters : BaseScreenParameters {
  Action OnComplete;

  // Keeps the flow going when the screen could not be shown.
  void OnNotShown() const override { Invoke(OnComplete); }
};

// Picking, then all cards face up, then buying. Every show lays the table anew from the saved record.
class LimitedTimeOfferScreen : public BaseScreen {
 public:
  // Must match the name of a clip in purchaseButtonAnimator.
  static constexpr const char* kButtonState = "LunarButtonScale";
  static constexpr float dealAudioStartDelay = 0.1f;
  static constexpr float dealAudioInterval = 0.18f;
  // The view also takes this as its number of card rows, so a change alters the layout as well as
  // the sounds.
  static constexpr int kDealRounds = 3;

  // In the order of their places on the table.
  std::vector<Handle<LimitedTimeOfferCard>> dummyCards;
  // Holds the reward cards.
  Handle<Node> table;
  Handle<VanuButton> closeButton;
  Handle<VanuButton> continueButton;
  Handle<economy::ShopItemButton> purchaseAllButton;
  Handle<Animator> purchaseButtonAnimator;
  Handle<Node> discountBadge;
  Handle<Text> discountBadgeText;
  Handle<Node> chooseText;
  // For the three targets only the position is read.
  Handle<Node> cardRareTarget;
  Handle<Node> cardEpicTarget;
  Handle<Node> cardLegendaryTarget;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;
  void HideScreen(const std::string& source = {}) override;

 private:
  void InitSelection();
  void OnCardClicked(LimitedTimeOfferCard& card);
  void TurnOverNextCard(LimitedTimeOfferCard& card);
  void TurnOverCard(LimitedTimeOfferCard& dummyCard, int bundleIndex, bool isAnimated, bool isSelected);
  void TurnOverSelectedCards();
  void TurnOverUnselectedCards();
  void TurnOverAllCards();
  void EndPicking();
  void OnSelectionFinish();
  void OnScreenOpenAfterSelectionFinished();
  void ShowContinueAfter(float seconds);
  void OnContinueClicked();
  void MoveSelectedCardsToMiddle(bool isAnimated);
  void MoveCard(LimitedTimeOfferCard& card, Vec2 targetPos, float targetScale, bool isAnimated, Action onComplete);
  void InitPurchaseAllButton();
  void OnPurchaseAllClicked();
  void OnPurchase(const economy::IAPTrack& track);
  void OnCloseClicked();

  // By bundle index.
  std::vector<Handle<LimitedTimeOfferCard>> _rewardCards;
  // Set together with _offerIapItemType in EndPicking: the product must be the one that fits just
  // these bundles.
  std::vector<int> _remainingBundleIndices;
  economy::IAPItemType _offerIapItemType{};
  // Empty when the offer was opened from the menu button and no flow is waiting.
  Action _onComplete;
  bool _isSelectionComplete = false;
  // Holds back card taps alone; the close button works from the start.
  bool _isInputAllowed = false;
};

}  // namespace belay::live_events
