/*
 * Builds the node trees of the event's screens in code; a Season record holds what differs between
 * the two. BuildScreen adds the SeasonalEventScreen component first, then fills its handles as it
 * creates the page, the info card, the bar with its stages and the buttons. The clips made here
 * are played by name from the stage items, so names have to agree on both sides. Scores, rewards
 * and most texts stay blank until the screen prepares them.
 */
#include "economy/shop/shop_item_button.h"
#include "framework/screens/screen_manager.h"
#include "live_events/seasonal_event/seasonal_event_helper.h"
#include "live_events/seasonal_event/seasonal_event_screen.h"
#include "live_events/seasonal_event/seasonal_event_views.h"
#include "ui_kit/kit.h"
#include "views/banner_safe_area.h"

namespace belay::live_events {
namespace {

using namespace ui_kit;

// The height is also the scale on which the screen places the stages, measured up from the bar's
// bottom.
constexpr Vec2 kBarSize(64, 1130);
constexpr Vec2 kCardSize(830, 440);
// The most rewards a stage can show, since Prepare fills existing slots and adds none.
constexpr int kRewardsPerStage = 4;

// The two-element arrays are indexed by stage from 0, in the order in which AddTrack adds the
// stages.
struct Season {
  const char* title;
  Hue hue;
  const char* collectible;
  const char* ground;
  const char* garland;
  const char* flake;
  // By stage.
  const char* offers[2];
  // Colours both the gift and the tag with the stage's score, so the two read as one.
  Hue gifts[2];
};

constexpr Season kChristmas{.title = "Santa's Climb",
                            .hue = Hue::Blue,
                            .collectible = "seasonal_event/hat",
                            .ground = "seasonal_event/snowfield",
                            .garland = "seasonal_event/lights",
                            .flake = "board/snowflake",
                            .offers = {"Starter Offer", "Grand Offer"},
                            .gifts = {Hue::Green, Hue::Red}};
constexpr Season kValentine{.title = "Heart Hike",
                            .hue = Hue::Pink,
                            .collectible = "seasonal_event/heart",
                            .ground = "seasonal_event/rose_field",
                            .garland = "seasonal_event/bunting",
                            .flake = "seasonal_event/petal",
                            .offers = {"Grand Offer", "Legendary Offer"},
                            .gifts = {Hue::Red, Hue::Purple}};

void AddScenery(const Page& page, const Season& season) {
  AddImage(page.backdrop, season.ground).GetNode().Docked(kBottom);
  // Alpha runs over a flake's life as a fraction: with a lifetime of 5, a flake fades in until 1
  // and starts to fade out at 3.5. Starting and ending at zero keeps flakes from popping in or
  // out.
  const ParticleSettings flakes{.sprites = {season.flake},
                                .colors = {kWhite.WithAlpha(0.5f)},
                                .rate = 9,
                                .looping = true,
                                .playOnEnable = true,
                                .area = {2000, 2600},
                                .lifetime = {3, 5},
                                .speed = {70, 150},
                                .direction = -90,
                                .spread = 40,
                                .size = {36, 80},
                                .alphaOverLife = {{0, 0}, {0.2f, 1}, {0.7f, 1}, {1, 0}},
                                .spin = {-40, 40}};
  AddParticles(page.backdrop, flakes);
  Node& garland = AddRow(page.body).Docked(kTop, 0, -6);
  for (int i = 0; i < 3; ++i) AddImage(garland, season.garland);
}

struct PlateParts {
  Node& card;
  // Pales a stage that a better one has replaced.
  Node& veil;
  // Visible only in the locked poses.
  Node& lock;
  // Visible only while the stage is the one on offer.
  Node& shine;
  Node& tooltip;
};

// Each state is a pose; a tap shows the tooltip over that pose.
Animator& AddPlateClips(Node& plate, const PlateParts& parts) {
  // A pose sets each property that another clip may have changed, scale and position included. A
  // clip that cuts off a shake or punch thus puts the card back in place. The single keys at time
  // 0 make the pose take hold at once.
  const auto pose = [&parts](const char* name, bool isLocked, bool isOnOffer) {
    return Clip(name)
        .Scale(parts.card, {{0, 1}})
        .MoveX(parts.card, {{0, 0}})
        .Alpha(parts.veil, {{0, isLocked || isOnOffer ? 0 : 0.55f}})
        .Alpha(parts.lock, {{0, isLocked ? 1.0f : 0}})
        .Alpha(parts.shine, {{0, isOnOffer ? 1.0f : 0}})
        .Active(parts.tooltip, false);
  };
  // The flags give three looks: locked shows the lock, unlocked shows the shine, and passed shows
  // neither but raises the veil to 0.55.
  const Clip locked = pose("ScreenItemLocked", true, false);
  const Clip unlocked = pose("ScreenItemUnlocked", false, true);
  const Clip passed = pose("ScreenItemPassed", false, false);
  auto& animator = plate.Add<Animator>();
  for (const Clip* state : {&locked, &unlocked, &passed}) {
    // The click variant is built on a copy, so the plain pose stays as it is. A locked card shakes
    // and the others punch; the tooltip pops in and is hidden again at 2.5.
    animator.Add(*state).Add(Clip(*state)
                                 .Named(state->name + "Click")
                                 .With(state == &locked ? Shake(parts.card) : Punch(parts.card, 1.04f))
                                 .Active(parts.tooltip, true)
                                 .With(PopIn(parts.tooltip))
                                 .Active(parts.tooltip, false, 2.5f));
  }
  // The unlock clip keeps a reference to this burst, which hangs on the card and so belongs to the
  // same plate as the animator.
  Particles& sparkles = AddSparkleBurst(parts.card, 420);
  // "ScreenItemUnlock" is the one-time change and "ScreenItemUnlocked" the resting pose. The first
  // is built on the second, so it ends in the right pose without a follow-up clip.
  return animator.Add(
      Clip(unlocked).Named("ScreenItemUnlock").With(Punch(parts.card, 1.1f)).At(0, [&sparkles] { sparkles.Play(); }));
}

// Appends one entry each to Items and tooltipTexts, so calls must go from the lowest stage up. The
// plate starts at the bar's bottom; the item's height is set later by UpdateVisuals.
void AddStagePlate(Node& bar, SeasonalEventScreen& screen, const Season& season, int index) {
  Node& plate = bar.AddChild("Stage").At(kBottom, 0, 0);
  auto& item = plate.Add<SeasonalEventScreenItem>();
  screen.Items.emplace_back(item);

  VanuButton& button = AddBlankButton(plate, "Stage" + std::to_string(index + 1), kCardSize);
  button.GetNode().Docked(kTopLeft, 125, 70);
  button.AddListener(item, [&item] { item.OnClick(); });
  Node& card = AddImage(FaceOf(button), "kit/card", kCardSize).GetNode();
  // Hangs on the plate rather than the card, so the score stays still on the bar while the card
  // shakes.
  item.scoreText = AddTag(plate, "", season.gifts[index], {190, 96});

  Node& contents = card.AddChild("Contents").Stretched();
  Node& giftPlace = contents.AddChild("Gift").At(kTopLeft, 150, -112);
  Node& shine = AddShine(giftPlace, 440);
  Node& gift = AddImage(giftPlace, InHue("items/gift", season.gifts[index]), Vec2(200)).GetNode();
  item.chest = gift;
  // The gift beckons until GetChestForRewardScreen plays "GiftboxReady" by this name.
  item.chestAnimator = Animate(gift, Beckon(gift, 3)).Add(Sway(gift, 8, 0.3f).Named("GiftboxReady"));
  AddText(contents, season.offers[index], Outlined(68, Face(Hue::Yellow)), {500, 100}).GetNode().At(kTop, 120, -100);
  Node& lock = AddImage(giftPlace, "icons/lock", Vec2(110)).GetNode().At(75, -35);

  Node& rewards = AddRow(AddWell(contents, {kCardSize.x - 60, 190}).At(kBottom, 0, 140), 16);
  // Both lists grow in the same pass, which keeps them parallel. The currency sprite is a
  // placeholder that Prepare replaces. The result of Find is used unchecked, so an item's plate
  // must have a child named "Icon".
  for (int i = 0; i < kRewardsPerStage; ++i) {
    Text& amount = AddItem(rewards, "items/currency_1", "", 170);
    item.shopTextItems.emplace_back(PlateOf(amount).Add<views::ShopTextItem>(amount));
    item.spriteUpdaters.emplace_back(PlateOf(amount).Find("Icon")->Add<meta::SpriteUpdater>(meta::SpriteType{}));
  }

  // Same sprite and size as the card and added after the contents, so that it covers them without
  // spilling over the edge.
  Node& veil = AddImage(card, "kit/card", kCardSize).GetNode();

  // A child of the button and not of the card, so the card's shake or punch does not move the
  // text.
  Node& tooltip = AddImage(button.GetNode(), "kit/bubble", {760, 200}).GetNode().At(kTop, 0, 70).Inactive();
  AddImage(tooltip, "kit/bubble_arrow").GetNode().At(kBottom, 0, -16);
  screen.tooltipTexts.emplace_back(AddText(tooltip, "", Paragraph(48), {680, 150}));
  tooltip.Add<ScreenSortingFixer>(1);
  item.tooltip = tooltip;
  item.animator = AddPlateClips(plate, {card, veil, lock, shine, tooltip});
}

void AddTrack(Node& parent, SeasonalEventScreen& screen, const Season& season) {
  Node& bar = parent.AddChild("Bar").Sized(kBarSize).At(-420, -110);
  // Larger than the bar by 28 each way, 92 by 1158, which leaves a dark rim around the fill.
  AddWell(bar, kBarSize + Vec2(28), kInk);
  Image& fill = AddImage(bar, "kit/well", kBarSize);
  fill.color = Face(Hue::Yellow);
  // The screen sets only fillAmount, so the direction of the fill has to be fixed here.
  fill.fill = Fill::Vertical;
  screen.progressFillImage = fill;
  screen.progressText = AddItem(bar, season.collectible, "", 230);
  PlateOf(*screen.progressText).At(kBottom, 0, -60);
  for (int i = 0; i < 2; ++i) AddStagePlate(bar, screen, season, i);
}

void BuildScreen(Node& root, const Season& season) {
  auto& screen = root.Add<SeasonalEventScreen>();
  const Page page = AddPage(root, season.title, season.hue);
  screen.closeButton = page.close;
  AddScenery(page, season);
  Node& body = views::AddBannerSafeArea(page.body, 2240);

  Node& info = AddImage(body, "kit/card", {kContentWidth, 340}).GetNode().Docked(kTop, 0, -170);
  AddHero(info, season.collectible, 270).GetNode().Parent()->At(kLeft, 170, 10);
  screen.infoText = AddText(info, "", Paragraph(48), {700, 240});
  screen.infoText->GetNode().At(150, 20);
  // Goes into the colour tag of the info text, so it needs the leading "#".
  screen.atLeastHexCode = "#c22f45";
  views::AddTimer(info, SeasonalCountdown()).GetNode().At(kBottom, 150, 0);

  AddTrack(body, screen, season);

  screen.shopItemButton = economy::AddShopItemButton(body, {640, 210});
  Node& buy = screen.shopItemButton->GetNode().At(kBottom, 0, 170);
  Animate(buy, Pulse(buy));
  // Sits at the same place and size as the live button. UpdateVisuals activates just one of the
  // two, so they seem to swap in place.
  screen.shopItemButtonDisabled = economy::AddShopItemButton(body, {640, 210}, "BuyLocked");
  screen.shopItemButtonDisabled->GetButton().SetInteractable(false);
  Node& locked = screen.shopItemButtonDisabled->GetNode().At(kBottom, 0, 170);
  AddImage(locked, "icons/lock", Vec2(130)).GetNode().At(kLeft, 105, 14);
}

}  // namespace

views::Timer::Source SeasonalCountdown() {
  return {.text = []() -> std::optional<std::string> {
    // The completed test comes first, so "ENDED" wins even if time remains.
    return SeasonalEventHelper::IsEventCompleted() ? "ENDED" : SeasonalEventHelper::GetRemainingTimeString();
  }};
}

void RegisterSeasonalEventViews() {
  RegisterScreen(ScreenType::SeasonalEventScreenChristmas, [](Node& root) { BuildScreen(root, kChristmas); });
  RegisterScreen(ScreenType::SeasonalEventScreenValentine, [](Node& root) { BuildScreen(root, kValentine); });
  RegisterSeasonalEventModeViews();
}

}  // namespace belay::live_events
