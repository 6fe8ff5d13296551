/*
 * Builds the introduction popup, the screen on which the chest opens and the chest's block in the
 * shop. The two screens are registered by type, while the block is built straight onto a node
 * handed in by the caller. The builders place nodes, store handles in the components and connect
 * the buttons, and the components supply the rewards and the behaviour.
 */
#include "economy/shop/free_chest_screens.h"
#include "economy/shop/shop_free_chest.h"
#include "economy/shop/shop_views.h"
#include "framework/screens/screen_manager.h"
#include "ui_kit/kit.h"
#include "views/ad_button.h"

namespace belay::economy {

using views::AddAdButton;
namespace {

using namespace ui_kit;

constexpr const char* kChest = "items/chest_medium";
constexpr const char* kOpenChest = "items/chest_medium_open";
// The moment the lid opens. The sprite swap, sound, sparkles, shine and rewards are all timed from
// it, so changing it moves them together.
constexpr float kOpensAt = 0.75f;

void BuildIntroScreen(Node& root) {
  auto& screen = root.Add<FreeChestIntroScreen>();
  const Popup popup = AddPopup(root, {.title = "Free Chest!"});
  // A new node with the same chest picture does the flying, and is destroyed on arrival. It
  // shrinks from 440 to 0.35 of that, 154 units, on its way to the button. The two axes ease
  // differently, which bends the path: the vertical one first backs away from the target. The
  // flight ends 0.15 + 0.6 = 0.75 seconds after it begins.
  screen.cc2parameters = {.startingFrom = AddHero(popup.content, kChest).GetNode(),
                          .movementTemplate = [](Node& flyer) { flyer.Sized(440, 440).Add<Image>(kChest); },
                          .spawnInstance = true,
                          .autoDestroyOnComplete = true,
                          .movementStartDelay = 0.15f,
                          .movementCurveX = {{0, 0}, {1, 1, Ease::InSine}},
                          .movementCurveY = {{0, 0}, {1, 1, Ease::InBack}},
                          .scaleCurve = {{0, 1}, {1, 0.35f, Ease::InSine}},
                          .movementDuration = 0.6f,
                          .scaleDuration = 0.6f,
                          .onMoveAudioType = AudioType::x2Fly,
                          .onHitAudioType = AudioType::RewardBoostersHitToButton};
  AddText(popup.content, "A chest is waiting for you in the shop. Come back for more every 6 hours!", Paragraph(),
          {kPopupInnerWidth, 210});
  // Both buttons go through the screen's own HideScreen, which starts the flight and passes on the
  // completion. A button that closed the popup in another way would skip both.
  for (VanuButton* button : {&AddButton(popup.content, "Claim", {.text = "Great!"}), popup.close}) {
    button->AddListener(screen, [&screen] { screen.HideScreen(); });
  }
}

void BuildChestScreen(Node& root) {
  auto& screen = root.Add<FreeChestScreen>();
  Node& area = AddOverlay(root, 0.93f);
  PlateOf(AddRibbon(area, "Free Chest")).At(0, 820);
  Node& shine = AddShine(area, 1200).At(0, -230);
  Image& chest = AddImage(area, kChest, Vec2(600));
  Node& box = chest.GetNode().At(0, -230);
  Particles& sparkles = AddSparkleBurst(box, 420);
  VanuButton& close = AddTapAnywhere(area, "Claim", "Tap to collect");
  close.AddListener(screen, [&screen] { screen.CloseScreen(); });

  Clip opening("Open");
  // The custom track runs from 0 to 1 over 0.75 seconds and shows the shut chest until it reaches
  // 1, so a replay starts shut without a separate reset. The close button stays off until 1.15
  // seconds, the moment the rewards come to rest, so a tap cannot dismiss them before they are
  // seen.
  opening.Rotation(box, {{0.25f, 0}, {0.35f, 7}, {0.45f, -7}, {0.55f, 9}, {0.65f, -9}, {kOpensAt, 0}})
      .Scale(box, {{0, 1}, {kOpensAt, 0.88f}, {kOpensAt + 0.1f, 1.15f}, {kOpensAt + 0.3f, 1}})
      .Scale(shine, {{kOpensAt, 0}, {kOpensAt + 0.3f, 1, Ease::OutBack}})
      .Custom(chest, {{0, 0}, {kOpensAt, 1}}, [&chest](float t) { chest.SetSprite(t < 1 ? kChest : kOpenChest); })
      .Active(close.GetNode(), false)
      .Active(close.GetNode(), true, kOpensAt + 0.4f)
      .At(kOpensAt, [&screen, &sparkles] {
        screen.PlaySound();
        sparkles.Play();
      });
  // The left slot is added first, so the first reward appears on the left. A third slot needs only
  // another position here, since the screen goes by the number of slots.
  for (float x : {-220.0f, 220.0f}) {
    Text& amount = AddItem(area, "items/currency_1", "", 330);
    Node& item = PlateOf(amount).At(x, 380);
    screen.slots.push_back({item.GetInChildren<Image>(), amount});
    // The moves are offsets from the resting place. The left item rests at -220, so it starts 220
    // to the right, at the centre; its height starts at 380 - 560 = -180, near the chest at -230.
    opening.Scale(item, {{kOpensAt, 0}, {kOpensAt + 0.4f, 1, Ease::OutBack}})
        .MoveX(item, {{kOpensAt, -x}, {kOpensAt + 0.4f, 0}})
        .MoveY(item, {{kOpensAt, -560}, {kOpensAt + 0.4f, 0, Ease::OutBack}});
  }
  // The clip is moved away here, so every track has to be added before this line.
  Animate(root, std::move(opening));
}

}  // namespace

void BuildFreeChestBlock(Node& root) {
  // The free button, the ad button and the countdown share this place, so whichever one is on show
  // appears in the same spot.
  constexpr Vec2 kButtonSize(460, 150), kButtonPlace(190, -58);
  auto& block = root.Sized(kContentWidth, 370).Add<ShopFreeChest>();
  root.Add<Image>(InHue("kit/tile", Hue::Green));
  // The hero image sits inside a parent node, and it is the parent that has to be moved.
  AddHero(root, kChest, 300).GetNode().Parent()->At(-310, 10);
  AddText(root, "Free Chest", Outlined(80), {600, 110}).GetNode().At(190, 95);

  block.freeClaimButton = AddButton(root, "OpenFree", {.text = "Open", .size = kButtonSize});
  block.claimButton = AddAdButton(root, "WatchAd", "Open", kButtonSize);
  block.timeLeftToClaimText = AddCounter(root, "icons/clock", "", {400, 104});
  block.countdownContainer = PlateOf(*block.timeLeftToClaimText).At(kButtonPlace);
  // The counter is created without text; the timer on its container fills it from the block's
  // countdown.
  block.countdownContainer->Add<views::Timer>(*block.timeLeftToClaimText, block.Countdown());
  block.freeClaimButton->GetNode().At(kButtonPlace);
  block.claimButton->GetNode().At(kButtonPlace);
  block.notification = PlateOf(AddBadge(root, "!")).At(kTopRight, -24, -24);
  Animate(*block.notification, Pulse(*block.notification, 1.15f));
}

void RegisterFreeChestViews() {
  RegisterScreen(ScreenType::FreeChestIntroScreen, BuildIntroScreen);
  RegisterScreen(ScreenType::FreeChestScreen, BuildChestScreen);
}

}  // namespace belay::economy
