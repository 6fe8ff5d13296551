/*
 * Builds the node tree of the booster bar: a progress slider, then for each of two boosters a
 * button with one visual per state, a tooltip bubble and a popup bubble. BoosterButton later picks
 * the visual by state number, and BoosterPopup plays the popup's clips by name, so the order of
 * the visuals and the clip names set here must agree with those classes. The freeze popup also
 * gets a use button, which is returned along with the bar and the freeze button.
 */
#include "gameplay/boosters/booster_bar_view.h"

#include "framework/inventory/inventory_tracker.h"
#include "gameplay/boosters/booster_button.h"
#include "gameplay/boosters/booster_panel_position_fixer.h"
#include "gameplay/boosters/booster_popup.h"
#include "ui_kit/kit.h"
#include "views/booster_slider.h"

namespace belay::gameplay {

using namespace ui_kit;

namespace {

constexpr Vec2 kButtonSize(210, 210);
constexpr float kButtonX = 128;
constexpr float kButtonY = 176;
constexpr Vec2 kBubbleSize(280, 190);

void AddFootTag(Node& visual, std::string text, Hue hue) {
  PlateOf(AddTag(visual, std::move(text), hue, {200, 72})).At(kBottom, 0, 18);
}

Node& AddStateVisual(Node& face, BoosterButtonState state, const BoosterData& data, std::string_view icon) {
  using enum BoosterButtonState;
  Node& visual = face.AddChild(EnumName(state)).Stretched().Inactive();
  if (IsSelected(state)) AddShine(visual, 460);

  const bool isOff = state == Locked || state == Unavailable;
  // The first match wins: SelectedTimed is yellow, while Available, AvailableTimed and Exhausted
  // fall through to orange.
  const Hue hue = isOff ? Hue::Gray : IsSelected(state) ? Hue::Yellow : state == Playing ? Hue::Blue : Hue::Orange;
  AddImage(visual, InHue("kit/button", hue)).GetNode().Stretched();
  Node& picture = AddImage(visual, state == Locked ? "icons/lock" : icon, Vec2(state == Locked ? 116 : 152)).GetNode();
  // An unavailable booster keeps its own icon, only faded; a locked one swaps it for the lock at
  // full strength.
  picture.At(0, 18).alpha = state == Unavailable ? 0.4f : 1;

  if (IsSelected(state)) Animate(picture, Pulse(picture, 1.14f, 0.8f));
  if (state == Playing) Animate(picture, Sway(picture, 14, 0.9f));
  if (state == Locked) AddFootTag(visual, fmt::format("Level {}", data.OpenLevel), Hue::Gray);
  if (state == AvailableTimed || state == SelectedTimed) AddFootTag(visual, Inline("icons/clock") + " Free", Hue::Pink);
  // An exhausted booster shows its coin price if it can be bought here. Otherwise it falls through
  // to the count badge, as do Available and Selected. The timed states have their "Free" tag
  // instead, and Playing has neither.
  if (state == Exhausted && data.IsSoldForCoins()) {
    AddFootTag(visual, fmt::format("{} {}", Inline("items/currency_1"), data.CurrencyPrice), Hue::Green);
  } else if (state == Available || state == Selected || state == Exhausted) {
    Text& count = AddBadge(visual, "", Hue::Red, 96);
    PlateOf(count).At(kBottomRight, -16, 30);
    count.GetNode().Add<InventoryTracker>(data.InventoryItemType);
  }
  return visual;
}

// Beside its button, where it hides nothing of the board. `side` is -1 on the left and 1 on the right.
Node& AddBubble(Node& bar, float side, std::string_view open, std::string_view close) {
  // The bubble hangs by the edge that faces its button. With side -1 that is the right edge at x =
  // -280, and the width of 280 runs outward from there, away from the button at -128.
  const Vec2 innerEdge = side < 0 ? kRight : kLeft;
  Node& bubble = AddImage(bar, "kit/bubble", kBubbleSize).GetNode().Pivoted(innerEdge).At(side * 280, kButtonY);
  AddImage(bubble, "kit/bubble_arrow").GetNode().At(innerEdge, side * -16, 0).Rotated(side * -90);
  bubble.visible = false;
  // Opening makes the bubble visible at time 0, before it pops in. Closing hides it at 0.15, the
  // length given to the pop-out; an earlier moment would cut the animation short.
  bubble.Add<Animator>()
      .Add(PopIn(bubble).Named(std::string(open)).At(0, [&bubble] { bubble.visible = true; }))
      .Add(PopOut(bubble, 0.15f).Named(std::string(close)).At(0.15f, [&bubble] { bubble.visible = false; }));
  return bubble;
}

// What AddBoosterBar still needs once a booster is built: the button to hand out and the popup to
// fill.
struct Booster {
  VanuButton& button;
  Node& popup;
};

Booster AddBooster(Node& bar, BoosterType type, std::string_view icon, float side) {
  const BoosterData data = BoosterData::Load(type);
  VanuButton& button = AddBlankButton(bar, EnumName(type), kButtonSize);
  auto& booster = button.GetNode().At(side * kButtonX, kButtonY).Add<BoosterButton>(data);
  // BoosterButton writes to tooltipText in OnCreate and subscribes to both buttons in OnStart, so
  // the handles assigned in this function have to be filled before those run.
  booster.boosterButton = button;
  // Skipping None, which is -1, puts Available at index 0, Locked at 1 and so on. SetState
  // compares these indexes with state numbers, so the states have to come in ascending order.
  for (const BoosterButtonState state : EnumValues<BoosterButtonState>()) {
    if (state != BoosterButtonState::None)
      booster.stateVisuals.push_back(AddStateVisual(FaceOf(button), state, data, icon));
  }

  Node& tooltip = AddBubble(bar, side, "openTrigger", "closeTrigger").Named("Tooltip");
  booster.tooltipAnimator = tooltip.Get<Animator>();
  // Taking 44 off each dimension leaves a text area of 236 by 146. BoosterButton supplies the
  // words.
  booster.tooltipText = AddText(tooltip, "", Paragraph(46), kBubbleSize - Vec2(44));

  Node& popup = AddBubble(bar, side, "BoosterPopupOpen", "BoosterPopupClose").Named(EnumName(type) + "Popup");
  popup.Add<BoosterPopup>(type, *popup.Get<Animator>());
  // The close button shares the booster button's tap handler. Tapping it while the booster is
  // selected deselects the booster, and that state change is what closes the popup.
  booster.popupCloseButton = AddRoundButton(popup, "Cancel", "icons/close", Hue::Red, 90);
  booster.popupCloseButton->GetNode().At(side < 0 ? kTopLeft : kTopRight, side * -34, 22);
  return {button, popup};
}

void AddBoosterSlider(Node& bar) {
  Slider& progress = AddProgressBar(bar, {470, 42}, Hue::Pink);
  auto& slider = progress.GetNode().Named("BoosterSlider").At(0, 22).Add<views::BoosterSlider>();
  slider.slider = progress;
  slider.sliderText = AddText(progress.GetNode(), "", Outlined(42), {420, 56});
  slider.CollectParameters = {.StartingFrom = progress.GetNode(),
                              .destroyOnComplete = true,
                              .spawnPrefab = [](Node& flyer) { AddBadge(flyer, "", Hue::Pink, 150); },
                              .MovementDuration = 0.6f,
                              .movementCurve = Curve::Eased(Ease::InOutSine)};
}

}  // namespace

BoosterBar AddBoosterBar(Node& safeArea) {
  Node& bar = safeArea.AddChild("BoosterBar").At(kBottom, 0, 0);
  bar.Add<BoosterPanelPositionFixer>();
  AddBoosterSlider(bar);

  const Booster cutter = AddBooster(bar, BoosterType::RopeCutter, "items/booster_1", -1);
  AddText(cutter.popup, "Tap a rope\nto cut it!", Plain(48), kBubbleSize - Vec2(44));

  const Booster freeze = AddBooster(bar, BoosterType::TimeFreeze, "items/booster_2", 1);
  VanuButton& use = AddButton(freeze.popup, "UseFreeze", {.text = "Freeze!", .size = {244, 134}});
  // Starts inactive and is not shown from here; that is left to whoever receives the returned bar.
  use.GetNode().At(0, -8).Inactive();
  return {bar, freeze.button, use};
}

}  // namespace belay::gameplay
