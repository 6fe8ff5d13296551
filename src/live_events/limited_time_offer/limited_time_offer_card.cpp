/*
 * Runs one reward card of the offer, from its bundle to its sale. Init must come first, as it sets
 * the bundle that SetSprites shows and the product that the purchase steps use. TurnOver then
 * reveals the face, InitSelected puts the card on sale or marks it as bought, and a successful
 * purchase swaps the button for the purchased mark.
 */
#include "live_events/limited_time_offer/limited_time_offer_card.h"

#include <algorithm>

#include "engine/core/routine.h"
#include "engine/text/text.h"
#include "framework/audio/audio_manager.h"
#include "live_events/limited_time_offer/limited_time_offer_helper.h"
#include "meta/presentation/sprite_library_helper.h"
#include "meta/presentation/sprite_updater.h"

namespace belay::live_events {

using Helper = LimitedTimeOfferHelper;

void LimitedTimeOfferCard::Init(int bundleIndex) {
  _bundleIndex = bundleIndex;
  _bundle = Helper::Rewards().Bundles.at(bundleIndex);
  _iapItemType = Helper::GetIapItemTypeByBundleIndices({bundleIndex});
}

void LimitedTimeOfferCard::SetSprites() {
  // Slot i shows reward i. With 2 rewards in 4 slots, slots 2 and 3 are switched off.
  for (size_t i = 0; i < itemSlots.size(); ++i) {
    Node& slot = *itemSlots[i];
    slot.SetActive(i < _bundle.Rewards.size());
    if (!slot.IsActive()) continue;
    const auto [type, amount] = _bundle.Rewards[i];
    auto& picture = *slot.GetInChildren<meta::SpriteUpdater>();
    picture.UpdateSprite(meta::SpriteLibraryHelper::GetSpriteType(type), picture.spriteStyle);
    slot.GetInChildren<Text>()->SetText(fmt::format("{}{}", type == InventoryItemType::Currency1 ? "x" : "", amount));
  }
  const auto& evaluators = Helper::Hooks().CustomSpriteEvaluators;
  for (const CardItem& item : customItems) {
    if (evaluators.contains(item.key)) item.image->SetSprite(evaluators.at(item.key)());
  }
}

void LimitedTimeOfferCard::TurnOver(bool isAnimated, bool isSelected) {
  SetSprites();
  disabledVisual->SetActive(!isSelected);
  glowObject->SetActive(isSelected);
  glowObject2->SetActive(isSelected && !isAnimated);
  // Starting at 1 jumps to the end of the turn, so without animation the face shows at once.
  animator->Play(kTurnState, isAnimated ? 0 : 1);
  if (!isAnimated || !isSelected) return;
  // Only an animated, selected card gets here; its second glow, sparkles and sound come 0.3
  // seconds into the turn.
  CallAfter(WhileEnabled(), cardGlowAudioDelay, [this] {
    glowObject2->SetActive(true);
    turnOverParticleObject->Play();
    AudioManager::PlayAudio(rarity == LimitedTimeOfferBundleRarity::Legendary
                                ? AudioType::LimitedTimeOfferCardGlowLegendary
                                : AudioType::LimitedTimeOfferCardGlow);
  });
}

void LimitedTimeOfferCard::InitSelected() {
  const bool isBought = std::ranges::count(Helper::GetBoughtBundleIndices(), _bundleIndex) > 0;
  purchasedVisual->SetActive(isBought);
  glowObject->SetActive(!isBought);
  glowObject2->SetActive(!isBought);
  // The shift is relative to where the card is, so call this once for each placing.
  if (isBought) GetNode().position.y -= positionOffsetAfterPurchase;
  if (isBought || !_iapItemType) return;
  purchaseButton->GetNode().SetActive(true);
  purchaseButton->Prepare(*_iapItemType);
}

void LimitedTimeOfferCard::OnPurchaseButtonClick() {
  if (!_iapItemType) return;
  // The purchase may finish after the card is gone, hence the handle and the check.
  Helper::Purchase(*_iapItemType, {_bundleIndex}, [card = Handle<LimitedTimeOfferCard>(*this)] {
    if (card) card->OnPurchaseSuccess();
  });
}

void LimitedTimeOfferCard::OnPurchaseSuccess() {
  purchaseButton->GetNode().SetActive(false);
  purchasedVisual->SetActive(true);
}

}  // namespace belay::live_events
