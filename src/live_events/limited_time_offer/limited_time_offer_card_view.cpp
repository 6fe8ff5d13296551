/*
 * Builds the two kinds of offer card: a face-down one that can be tapped, and a reward card with
 * its turn, glows, veils and buy button. The builders fill the fields of LimitedTimeOfferCard,
 * whose methods later set the pictures and amounts and switch the parts. Layers follow the order
 * in which children are added, so moving a line can put one part behind another.
 */
#include "economy/shop/shop_item_button.h"
#include "live_events/limited_time_offer/limited_time_offer_card.h"
#include "meta/presentation/sprite_updater.h"
#include "ui_kit/kit.h"

namespace belay::live_events {
namespace {

using namespace ui_kit;

constexpr const char* kBackArt = "card_offer/card_back";
constexpr float kEdgeOnTime = 0.16f;

// By rarity.
constexpr struct {
  Hue hue;
  const char* emblem;
} kRarityLooks[] = {{Hue::Green, "items/currency_pack_1"},
                    {Hue::Blue, "items/currency_pack_3"},
                    {Hue::Pink, "items/currency_pack_5"},
                    {Hue::Yellow, "items/currency_chest_4"}};

Node& AddItemSlot(Node& parent, Vec2 size, float pictureSize) {
  // The picture starts empty. SetSprites looks for a SpriteUpdater and a Text in the slot, so
  // callers must add the Text.
  Node& slot = parent.AddChild("Slot").Sized(size);
  AddImage(slot, {}, Vec2(pictureSize)).GetNode().Add<meta::SpriteUpdater>(meta::SpriteType{});
  return slot;
}

// The first reward is the headline, under the rarity's emblem; the others share a row at the foot.
void AddContents(LimitedTimeOfferCard& card, Node& front, const char* emblem) {
  AddText(front, EnumName(card.rarity), Outlined(44), {260, 60}).GetNode().At(0, 186);
  AddImage(front, emblem, Vec2(190)).GetNode().At(0, 62);

  Node& headline = AddItemSlot(front, {280, 70}, 60).At(0, -48);
  headline.Children().front()->At(-100, 0);
  AddText(headline, "", Outlined(54), {200, 70}).GetNode().At(34, 0);
  card.itemSlots.emplace_back(headline);

  Node& row = AddRow(front, 4).At(0, -138);
  // The headline is already slot 0, so this adds three more, for rewards 1 to 3.
  while (std::ssize(card.itemSlots) < kOfferCardItemSlots) {
    Node& slot = *card.itemSlots.emplace_back(AddItemSlot(row, Vec2(88), 84));
    AddText(slot, "", Outlined(42), {64, 52}).GetNode().At(22, -30);
  }
}

Node& AddVeil(Node& front, float darkness) {
  Image& veil = AddImage(front, "card_offer/card_veil", kOfferCardSize);
  veil.color = kInk.WithAlpha(darkness);
  return veil.GetNode().Inactive();
}

}  // namespace

LimitedTimeOfferCard& AddFaceDownCard(Node& parent, std::string name) {
  auto& card = parent.AddChild("Place").Sized(kOfferCardSize).Add<LimitedTimeOfferCard>();
  card.button = AddBlankButton(card.GetNode(), std::move(name), kOfferCardSize);
  card.visuals = card.button->GetNode();
  AddImage(FaceOf(*card.button), kBackArt, kOfferCardSize);
  return card;
}

LimitedTimeOfferCard& AddRewardCard(Node& parent, LimitedTimeOfferBundleRarity rarity) {
  // The table is indexed by the rarity's number, so it needs a row for each rarity in the enum's
  // order: Epic is 2 and gets the pink look.
  const auto [hue, emblem] = kRarityLooks[static_cast<int>(rarity)];
  Node& root = parent.AddChild(EnumName(rarity)).Sized(kOfferCardSize).Inactive();
  auto& card = root.Add<LimitedTimeOfferCard>();
  card.rarity = rarity;

  // Hangs on the root, so the turn, which squeezes only the visuals, leaves it alone; glowObject
  // is inside the visuals and turns with the card.
  card.glowObject2 = AddShine(root, 640, Face(hue));
  Animate(*card.glowObject2, FadeIn(*card.glowObject2));
  Node& visuals = root.AddChild("Visuals").Stretched();
  card.visuals = visuals;
  card.glowObject = AddImage(visuals, "card_offer/card_veil", kOfferCardSize + Vec2(22)).GetNode();
  Animate(*card.glowObject, Pulse(*card.glowObject, 1.015f));

  Node& backObject = AddImage(visuals, kBackArt, kOfferCardSize).GetNode();
  Node& frontObject = AddImage(visuals, InHue("card_offer/card_front", hue), kOfferCardSize).GetNode();
  AddContents(card, frontObject, emblem);
  card.disabledVisual = AddVeil(frontObject, 0.55f);
  card.purchasedVisual = AddVeil(frontObject, 0.45f);
  Node& tick = AddImage(*card.purchasedVisual, "icons/check", Vec2(200)).GetNode().At(0, 50);
  Animate(tick, PopIn(tick));

  // At 0.16 seconds the width is 0 and the card is edge on. The back gives way to the front at
  // that moment, so the swap is not seen; the tracks must keep sharing kEdgeOnTime. By 0.42 the
  // card is at full width again.
  card.animator =
      root.Add<Animator>().Add(Clip(LimitedTimeOfferCard::kTurnState)
                                   .ScaleX(visuals, {{0, 1}, {kEdgeOnTime, 0, Ease::InQuad}, {0.42f, 1, Ease::OutBack}})
                                   .ScaleY(visuals, {{0, 1}, {kEdgeOnTime, 1.12f}, {0.42f, 1}})
                                   .Alpha(backObject, {{kEdgeOnTime, 1}, {kEdgeOnTime + 0.001f, 0}})
                                   .Alpha(frontObject, {{kEdgeOnTime, 0}, {kEdgeOnTime + 0.001f, 1}}));
  card.turnOverParticleObject = AddSparkleBurst(root, 260);

  card.purchaseButton = economy::AddShopItemButton(root, {300, 124});
  // Stays inactive until InitSelected finds that the bundle has a product and is not bought.
  Node& buy = card.purchaseButton->GetNode().At(kBottom, 0, -56).Inactive();
  Animate(buy, PopIn(buy));
  card.purchaseButton->GetButton().AddListener(&card, [&card] { card.OnPurchaseButtonClick(); });
  return card;
}

}  // namespace belay::live_events
