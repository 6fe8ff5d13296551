#pragma once

#include "economy/shop/shop_item_button.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/render/particles.h"
#include "live_events/limited_time_offer/limited_time_offer_data.h"

namespace belay::live_events {

// A face-down card, which has only a button and visuals, or the reward card that takes its place when it is turned.
class LimitedTimeOfferCard : public Component {
 public:
  static constexpr const char* kTurnState = "LunarCardTurning";
  static constexpr float cardGlowAudioDelay = 0.3f;
  static constexpr float positionOffsetAfterPurchase = 60;

  struct CardItem {
    LimitedTimeOfferCardCustomItem key;
    Handle<Image> image;
  };

  Handle<VanuButton> button;
  Handle<Node> visuals;

  Handle<economy::ShopItemButton> purchaseButton;
  Handle<Animator> animator;
  Handle<Node> purchasedVisual;
  Handle<Node> disabledVisual;
  Handle<Particles> turnOverParticleObject;
  Handle<Node> glowObject;
  Handle<Node> glowObject2;
  std::vector<CardItem> customItems;
  // Each holds a SpriteUpdater and a Text.
  std::vector<Handle<Node>> itemSlots;
  LimitedTimeOfferBundleRarity rarity{};

  void Init(int bundleIndex);
  void SetSprites();
  void TurnOver(bool isAnimated, bool isSelected);
  // Puts it on sale, or marks it as bought.
  void InitSelected();
  void OnPurchaseButtonClick();
  void OnPurchaseSuccess();

 private:
  int _bundleIndex = 0;
  LimitedTimeOfferBundle _bundle;
  std::optional<economy::IAPItemType> _iapItemType;
};

inline constexpr Vec2 kOfferCardSize{330, 470};

LimitedTimeOfferCard& AddFaceDownCard(Node& parent, std::string name);
// Inactive to begin with.
LimitedTimeOfferCard& AddRewardCard(Node& parent, LimitedTimeOfferBundleRarity rarity);

}  // namespace belay::live_events
