#include "gameplay/boosters/booster_bar_view.h"

#include "framework/inventory/inventory_tracker.h"
#include "gameplay/boosters/booster_button.h"
#include "gameplay/boosters/booster_panel_position_fixer.h"
#include "gameplay/boosters/booster_popup.h"
#include "gameplay/boosters/booster_slider.h"
#include "ui_kit/kit.h"

namespace belay::gameplay {

using namespace ui_kit;

namespace {

constexpr Vec2 kButtonSize(230, 230);
constexpr float kButtonX = 150;
constexpr float kButtonY = 210;
constexpr Vec2 kPopupSize(470, 150);
constexpr float kPopupX = 255;
constexpr float kPopupY = 430;

void AddFootTag(Node& visual, std::string text, Hue hue) {
  PlateOf(AddTag(visual, std::move(text), hue, {214, 76})).At(kBottom, 0, 12);
}

Node& AddStateVisual(Node& face, BoosterButtonState state, const BoosterData& data, std::string_view icon) {
  using enum BoosterButtonState;
  Node& visual = face.AddChild(EnumName(state)).Stretched().Inactive();
  if (IsSelected(state)) AddShine(visual, 460);

  const bool isOff = state == Locked || state == Unavailable;
  const Hue hue = isOff ? Hue::Gray : IsSelected(state) ? Hue::Yellow : state == Playing ? Hue::Blue : Hue::Orange;
  AddImage(visual, InHue("kit/button", hue)).GetNode().Stretched();
  Node& picture = AddImage(visual, state == Locked ? "icons/lock" : icon, Vec2(state == Locked ? 124 : 166)).GetNode();
  picture.At(0, 18).alpha = state == Unavailable ? 0.4f : 1;

  if (IsSelected(state)) Animate(picture, Pulse(picture, 1.14f, 0.8f));
  if (state == Playing) Animate(picture, Sway(picture, 14, 0.9f));
  if (state == Locked) AddFootTag(visual, fmt::format("Level {}", data.OpenLevel), Hue::Gray);
  if (state == AvailableTimed || state == SelectedTimed) AddFootTag(visual, Inline("icons/clock") + " Free", Hue::Pink);
  if (state == Exhausted && data.IsSoldForCoins()) {
    AddFootTag(visual, fmt::format("{} {}", Inline("items/currency_1"), data.CurrencyPrice), Hue::Green);
  } else if (state == Available || state == Selected || state == Exhausted) {
    Text& count = AddBadge(visual, "", Hue::Red, 96);
    PlateOf(count).At(kBottomRight, -16, 30);
    count.GetNode().Add<InventoryTracker>(data.InventoryItemType);
  }
  return visual;
}

// Grows from the tip of its arrow, which is `arrowX` from its middle.
Node& AddBubble(Node& parent, Vec2 size, float arrowX, std::string_view open, std::string_view close) {
  Node& bubble = AddImage(parent, "kit/bubble", size).GetNode().Pivoted({0.5f + arrowX / size.x, -0.25f});
  AddImage(bubble, "kit/bubble_arrow").GetNode().At(kBottom, arrowX, -16);
  bubble.visible = false;
  bubble.Add<Animator>()
      .Add(PopIn(bubble).Named(std::string(open)).At(0, [&bubble] { bubble.visible = true; }))
      .Add(PopOut(bubble, 0.15f).Named(std::string(close)).At(0.15f, [&bubble] { bubble.visible = false; }));
  return bubble;
}

struct Booster {
  VanuButton& button;
  Node& popup;
};

// `side` is -1 on the left and 1 on the right. The pop-ups lean outwards, so that both can be open.
Booster AddBooster(Node& bar, BoosterType type, std::string_view icon, float side) {
  const BoosterData data = BoosterData::Load(type);
  VanuButton& button = AddBlankButton(bar, EnumName(type), kButtonSize);
  auto& booster = button.GetNode().At(side * kButtonX, kButtonY).Add<BoosterButton>(data);
  booster.boosterButton = button;
  for (const BoosterButtonState state : EnumValues<BoosterButtonState>()) {
    if (state != BoosterButtonState::None)
      booster.stateVisuals.push_back(AddStateVisual(FaceOf(button), state, data, icon));
  }

  const Vec2 arrowTip(side * kButtonX, kPopupY - kPopupSize.y * 0.75f);
  const float arrowX = side * (kButtonX - kPopupX);
  Node& tooltip = AddBubble(bar, kPopupSize, arrowX, "openTrigger", "closeTrigger").Named("Tooltip").At(arrowTip);
  booster.tooltipAnimator = tooltip.Get<Animator>();
  booster.tooltipText = AddText(tooltip, "", Plain(48), kPopupSize - Vec2(60));

  Node& popup = AddBubble(bar, kPopupSize, arrowX, "BoosterPopupOpen", "BoosterPopupClose");
  popup.Named(EnumName(type) + "Popup").At(arrowTip).Add<BoosterPopup>(type, *popup.Get<Animator>());
  booster.popupCloseButton = AddRoundButton(popup, "Cancel", "icons/close", Hue::Red, 100);
  booster.popupCloseButton->GetNode().At(side < 0 ? kLeft : kRight, 0, 0);
  return {button, popup};
}

void AddBoosterSlider(Node& bar) {
  Slider& progress = AddProgressBar(bar, {560, 60}, Hue::Pink);
  auto& slider = progress.GetNode().Named("BoosterSlider").At(0, 44).Add<BoosterSlider>();
  slider.slider = progress;
  slider.sliderText = AddText(progress.GetNode(), "", Outlined(46), {500, 60});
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
  AddText(cutter.popup, "Tap a rope\nto cut it!", Plain(50), {360, 124}).GetNode().At(20, 0);

  const Booster freeze = AddBooster(bar, BoosterType::TimeFreeze, "items/booster_2", 1);
  VanuButton& use = AddButton(freeze.popup, "UseFreeze", {.text = "Freeze!", .size = {370, 120}});
  use.GetNode().At(-28, -2).Inactive();
  LabelOf(use).style.size = 58;
  return {freeze.button, use};
}

}  // namespace belay::gameplay
