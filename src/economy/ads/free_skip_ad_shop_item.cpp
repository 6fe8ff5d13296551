/*
 * Builds the shop row that gives away a skip-ad ticket and handles its claim. BuildFreeSkipAdRow
 * lays out the row and hands the button and picture to the component, which listens for the tap
 * and for the claimed event. Claim grants the ticket, blocks the shop, and flies a picture to the
 * shop's ticket target before unblocking it.
 */
#include "economy/ads/ad_widgets.h"
#include "economy/ads/skip_ad_ticket_adapter.h"
#include "economy/shop/shop_item.h"
#include "economy/shop/shop_screen.h"
#include "framework/audio/audio_manager.h"
#include "framework/inventory/inventory_helper.h"
#include "meta/presentation/curved_collect.h"
#include "ui_kit/kit.h"

namespace belay::economy {

using namespace ui_kit;

namespace {

constexpr InventoryItemType kTicket = InventoryItemType::SkipAdTicket;
constexpr const char* kTicketPicture = "items/skip_ad_ticket";
constexpr float kTicketSize = 220;
constexpr float kFlightSeconds = 0.7f;

class FreeSkipAdShopItem : public ShopItem {
 public:
  Handle<VanuButton> claimButton;
  Handle<Node> ticketImage;

  void UpdateActivity() override { SetOnSale(SkipAdTicketAdapter::ShouldShowFreeOnShop()); }

 private:
  void OnCreate() override {
    claimButton->AddListener(this, [this] { Claim(); });
    SkipAdTicketAdapter::OnFreeTicketClaimed.Subscribe(this, [this] { UpdateActivity(); });
  }

  void Claim() {
    const Handle<ShopScreen> shop = GetNode().GetInParents<ShopScreen>();
    // Granted before the flight starts, so the player has the ticket even if the animation never
    // ends.
    InventoryHelper::AddInventoryItem(kTicket, 1, "shop_free_skip_ad", {}, true);
    shop->SetClickable(false);
    meta::CurvedCollect::NewCollect(ticketImage, shop->ticketTargetRect, kFlightSeconds)
        .SetMultipleMove(meta::PictureFlyer(kTicketPicture, kTicketSize), 0, 1)
        .SetMovementCurve(Curve::Eased(Ease::InQuad))
        .SetSpeedCurve({{0, 0.5f}, {1, 1.5f}})
        .SetSizeCurve({{0, 1}, {0.3f, 1.3f}, {1, 0.55f}}, views::SizeCurveType::Dependent)
        .SetOnSingleMoveStart([](Node&) { AudioManager::PlayAudio(AudioType::x2Fly); })
        .SetDestroyOnComplete(true)
        .SetOnSequenceComplete([shop] {
          // The screen may be gone by the time the flight ends, so the handle is tested; the
          // delayed amount is reduced either way.
          if (shop) shop->SetClickable(true);
          InventoryHelper::ReduceDelayed(kTicket, 1);
        })
        .Play();
    // Runs as soon as the flight has been started, without waiting for it to end.
    SkipAdTicketAdapter::AfterClaimFreeTicketClaimed();
  }
};

}  // namespace

void BuildFreeSkipAdRow(Node& root) {
  // The component is added before its handles are filled in below. OnCreate dereferences
  // claimButton, so it must not run until that is done.
  auto& item = root.Sized(kContentWidth, 280).Add<FreeSkipAdShopItem>();
  root.Add<Image>(InHue("kit/tile", Hue::Pink));
  AddShine(root, 300).At(kLeft, 150, 8);
  item.ticketImage = AddImage(root, kTicketPicture, Vec2(kTicketSize)).GetNode().At(kLeft, 150, 8);
  AddText(root, "Try a ticket,\non the house!", Paragraph(52), {400, 170}).GetNode().At(-50, 8);
  item.claimButton = AddButton(root, "Claim", {.text = "Free", .size = {320, 150}});
  item.claimButton->GetNode().Docked(kRight, -44, 6);
}

}  // namespace belay::economy
