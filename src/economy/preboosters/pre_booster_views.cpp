/*
 * Builds the node trees of the pre-booster screen and the purchase screen, and gives the screen
 * components handles to the parts they drive. Looks and layout are settled here, while the level,
 * price, count and name are written later by each screen's Prepare. Every pre-booster button is
 * paired with a spotlight tutorial that stays inactive at first. RegisterPreBoosterViews ties the
 * two builders to their screen types.
 */
#include "economy/endgame/offer_widgets.h"
#include "economy/preboosters/pre_booster_purchase_screen.h"
#include "economy/preboosters/pre_booster_screen.h"
#include "framework/inventory/inventory_tracker.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/progress/current_level.h"
#include "live_events/win_streak_prebooster/win_streak_pre_booster_track.h"
#include "ui_kit/kit.h"
#include "views/level_looks.h"
#include "views/win_streak_track.h"

namespace belay::economy {

using namespace ui_kit;

namespace {

// Answers a press only when any press will do.
class TutorialShade : public Button {
 public:
  // Looks the tutorial up on each call, because AddSpotlight creates the shades before the overlay
  // gets its UITutorial.
  bool IsInteractable() const override { return !GetNode().GetInParents<views::UITutorial>()->IsForced(); }
};

constexpr Vec2 kTileSize(260);

// A screen is built anew in each scene, so for one level.
const views::LevelLook& LookOfLevel() { return views::kLevelLooks[static_cast<int>(gameplay::CurrentLevelType())]; }

// Dims all but the node's own rectangle, with rounded corners, and points at that.
views::UITutorial& AddSpotlight(Node& lit, std::string text, float textX) {
  // The hole is larger than the lit node by kMargin on each side, so a tile of 260 gets a hole of
  // 300. kFar is how far the shades reach out from it.
  constexpr float kFar = 4000, kMargin = 20;
  constexpr Color kShade = kInk.WithAlpha(0.7f);
  Node& overlay = lit.AddChild("Tutorial").Stretched(Insets::All(-kMargin)).Inactive();
  overlay.Add<ScreenSortingFixer>(2);
  const Vec2 hole = overlay.Size();
  // The upper and lower shades run the full width, so the side ones need only the hole's height.
  // Overlapping shades would look darker, as the color is partly transparent.
  const std::pair<Vec2, Vec2> shades[] = {
      {kTop, {2 * kFar, kFar}}, {kBottom, {2 * kFar, kFar}}, {kLeft, {kFar, hole.y}}, {kRight, {kFar, hole.y}}};
  for (const auto& [side, size] : shades) {
    // The pivot is the opposite of the anchor: the shade at the top is held by its own bottom
    // edge, so it grows away from the hole.
    Node& shade = overlay.AddChild("Continue").At(side, 0, 0).Pivoted(Vec2(1) - side).Sized(size);
    AddFill(shade, kShade);
    shade.Add<TutorialShade>();
  }
  // Shades the hole's corners only, so presses inside it still reach the node.
  AddImage(overlay, "kit/spotlight", hole).color = kShade;
  Node& bubble = AddImage(overlay, "kit/bubble", {860, 220}).GetNode().At(kTop, textX, 170);
  AddText(bubble, std::move(text), Paragraph(54), {780, 160});
  Node& hand = AddImage(overlay, "icons/hand", Vec2(200)).GetNode().At(kBottom, 40, -70);
  Animate(hand, Bob(hand, 20, 0.9f));
  return overlay.Add<views::UITutorial>();
}

PreBoosterButton& AddPreBoosterButton(Node& place, const PreBoosterData& data) {
  auto& control = place.Add<PreBoosterButton>(data);
  control.button = AddBlankButton(place, EnumName(data.Type), kTileSize);
  // The clips below scale the face on a press, so the button's own animation is turned off.
  control.button->animated = false;
  Node& face = FaceOf(*control.button);
  // The second clip starts at 0.88, where the first one ends, so a release after a full press goes
  // on without a jump.
  control.animation = face.Add<Animator>()
                          .Add(Clip("PreBoosterButtonPress").Scale(face, {{0, 1}, {0.08f, 0.88f, Ease::OutQuad}}))
                          .Add(Clip("PreBoosterButtonUnpress").Scale(face, {{0, 0.88f}, {0.3f, 1, Ease::OutBack}}));
  control.animation->timeBase = TimeBase::Real;
  // Each state is a whole tile in the same place on the face, and PreBoosterButton::ShowState
  // decides which of them is seen.
  const auto addState = [&face](Hue hue, std::string_view picture, float size) -> Node& {
    Node& tile = AddTile(face, hue, kTileSize);
    AddImage(tile, picture, Vec2(size)).GetNode().At(0, 12);
    return tile;
  };
  control.deselected = addState(Hue::Blue, PreBoosterHelper::SpriteOf(data.Type), 190);
  control.selected = addState(Hue::Green, PreBoosterHelper::SpriteOf(data.Type), 190);
  Node& check = AddImage(*control.selected, "icons/check", Vec2(110)).GetNode().At(kTopLeft, 24, -16);
  Animate(check, PopIn(check));
  control.locked = addState(Hue::Gray, "icons/lock", 120);
  control.lockedText = AddText(*control.locked, "", Plain(40), {230, 56});
  control.lockedText->GetNode().At(0, -76);
  // Shares its corner with the count below, which works because ShowState shows the plus only when
  // none is owned and the count only when some are.
  control.addIcon = PlateOf(AddBadge(face, "+", Hue::Green)).At(kBottomRight, -20, 24);
  Text& count = AddBadge(face, "");
  // The tracker keeps the number up to date by itself, so the button only has to show or hide the
  // badge.
  count.GetNode().Add<InventoryTracker>(PreBoosterHelper::PreBoosterTypeToInventoryType(data.Type));
  control.countIcon = PlateOf(count).At(kBottomRight, -20, 24);
  return control;
}

void BuildPreBoosterScreen(Node& root) {
  auto& screen = root.Add<PreBoosterScreen>();
  const views::LevelLook& look = LookOfLevel();
  const Popup popup = AddPopup(root, {.title = "Level", .titleHue = look.hue});
  // The popup's title doubles as the level text, so "Level" gives way to, say, "Level 12" in
  // Prepare.
  screen.levelText = popup.title;
  screen.closeButton = popup.close;
  // Looks at the first character, so an empty label adds no tag.
  if (*look.label) AddTag(popup.content, look.label, look.hue, {360, 80});
  // Both pictures are built, and Prepare shows this one in the menu and the sad one in a level.
  screen.menuOnly = AddImage(popup.content, "board/climber_cheer_yellow", {320, 400}).GetNode();
  screen.levelFailOnly = AddImage(popup.content, "board/climber_sad_red", {320, 400}).GetNode();
  AddText(popup.content, "Pack for the climb", Plain(58), {kPopupInnerWidth, 80});

  Node& row = AddRow(popup.content, 44);
  for (const PreBoosterType type : EnumValues<PreBoosterType>()) {
    const PreBoosterData* data = PreBoosterHelper::GetPreBoosterData(type);
    // Skips the button and its tutorial together, so that index i means the same pre-booster in
    // both lists.
    if (!data) continue;
    Node& place = row.AddChild("Place").Sized(kTileSize);
    // One step is a tile of 260 and a gap of 44. The types 0, 1 and 2 give 304, 0 and -304, which
    // puts each bubble over the middle of a full row.
    const float towardsMiddle = 304 * (1 - static_cast<float>(type));
    screen.preBoosterButtons.push_back(AddPreBoosterButton(place, *data));
    screen.buttonTutorials.push_back(
        AddSpotlight(place, fmt::format("New: {}!\nTap it to take it along.", data->BoosterName), towardsMiddle));
  }
  screen.lockOnly = AddText(popup.content, fmt::format("Opens at level {}", PreBoosterHelper::OpenLevel()), Plain(46),
                            {kPopupInnerWidth, 60})
                        .GetNode();

  const views::TrackPanel track =
      views::AddWinStreakPreBoosterTrack(popup.content, live_events::WinStreakPreBoosterTrackSource());
  screen.winStreakPreBoosterVisual = track.node;
  screen.infoButton = track.infoButton;
  screen.trackTutorial =
      AddSpotlight(*track.infoButton.GetNode().Parent(), "Win in a row to climb the track.\nTap to see how.", -350);
  screen.playButton = AddButton(popup.content, "Play", {.text = "Play"});
}

void BuildPurchaseScreen(Node& root) {
  auto& screen = root.Add<PreBoosterPurchaseScreen>();
  const Popup popup = AddPopup(root, {.title = "Gear", .titleHue = LookOfLevel().hue});
  AddCoinBalance(root);
  screen.nameText = popup.title;
  screen.closeButton = popup.close;
  // Only a first picture: Prepare replaces it with the sprite of the pre-booster on sale.
  screen.icon = AddHero(popup.content, "items/pre_booster_1");
  screen.descriptionText = AddText(popup.content, "", Paragraph(), {kPopupInnerWidth, 140});
  const CoinButton buy = AddCoinButton(popup.content, "Buy", {760, 210});
  screen.purchaseButton = buy.button;
  // Prepare writes the amount here, such as "x3", and the price in coins into the text below.
  screen.countText = buy.offer;
  screen.priceText = buy.price;
}

}  // namespace

void RegisterPreBoosterViews() {
  RegisterScreen(ScreenType::PreBoosterScreen, BuildPreBoosterScreen);
  RegisterScreen(ScreenType::PreBoosterPurchaseScreen, BuildPurchaseScreen);
}

}  // namespace belay::economy
