/*
 * Lays out the strip along the top of the level screen and hands its parts to the UIManager. There
 * are two variants, with and without a timer, each with its own level plate and both inactive at
 * first. The stage strip and the controls hang from the safe area itself, so they do not depend on
 * which variant is active. The helpers add nodes and connect handles and clicks; later changes of
 * state are left to UIManager and LevelInfoPlate.
 */
#include "gameplay/hud/hud_view.h"

#include "framework/inventory/inventory_tracker.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/hud/level_info_plate.h"
#include "gameplay/progress/current_level.h"
#include "meta/settings/settings_screen_parameters.h"
#include "ui_kit/kit.h"
#include "views/settings_button.h"

namespace belay::gameplay {

using namespace ui_kit;

namespace {

constexpr float kFirstRow = -140;
constexpr float kSecondRow = -300;
constexpr Vec2 kPlateSize(440, 124);

// Holds references into the node tree, so it is only for use while the HUD is being built.
struct Plate {
  Image& face;
  Text& caption;
};

// Harder levels have a plate of their own colour, with a skull for each step up.
Plate AddLevelPlate(Node& parent) {
  const LevelType type = CurrentLevelType();
  // This one number picks both the plate's colour and how many skulls are added.
  const int skulls = type == LevelType::SuperHard ? 2 : type == LevelType::Hard ? 1 : 0;
  Image& face = AddImage(parent, "hud/plate_face", kPlateSize);
  face.color = skulls == 2 ? Shade(Hue::Red) : Face(skulls == 1 ? Hue::Red : Hue::Purple);
  Node& plate = face.GetNode().Named("LevelPlate").At(kTop, 0, kFirstRow);
  AddImage(plate, "hud/plate_trim", kPlateSize);
  Text& caption = AddText(plate, "", Outlined(66), {kPlateSize.x - 90, 90});
  caption.GetNode().At(0, 10);
  // The first skull goes to the right corner and the second, mirrored, to the left, so a Hard
  // level has one on the right only.
  for (int i = 0; i < skulls; ++i) {
    AddImage(plate, "icons/skull", {88, 88})
        .GetNode()
        .At(i ? kTopLeft : kTopRight, i ? 18 : -18, -8)
        .Rotated(i ? 14 : -14);
  }
  return {face, caption};
}

// Each clip sets its colour at the start and beats once a second. A beat of 1 keeps the scale
// still, which is how the calm clip has no pulse. The label is captured by reference and must
// outlive the clip.
Clip TimerClip(std::string name, Text& label, Color color, float beat) {
  Node& node = label.GetNode();
  return Clip(std::move(name))
      .At(0, [&label, color] { label.color = color; })
      .Scale(node, {{0, 1}, {0.12f, beat, Ease::OutQuad}, {0.5f, 1}})
      .Lasting(1)
      .Looping();
}

void AddTimer(Node& parent, UIManager& hud) {
  Text& label = AddPill(parent, "", {400, 124});
  Node& timer = PlateOf(label).Named("Timer").At(kTop, 10, kSecondRow);
  // Outlined, so that the digits in each colour stand out from the freeze's white ice and snow.
  label.style = Outlined(82);
  // The wide left margin leaves room for the clock: of the pill's 400 units, 264 remain for the
  // digits.
  label.GetNode().Stretched({.left = 110, .right = 26});
  hud.timeRemainingText = label;
  hud.hudBgImage = timer.Get<Image>();
  hud.timerAnimator = timer.Add<Animator>()
                          .Add(TimerClip("Timer_Text_Calm", label, kWhite, 1))
                          .Add(TimerClip("Timer_Text_Under30", label, Face(Hue::Yellow), 1.03f))
                          .Add(TimerClip("Timer_Text_Under15", label, Color::Hex(0xff7b7b), 1.14f));

  Node& clock = AddImage(timer, "icons/clock", {164, 164}).GetNode().At(kLeft, 36, 10);
  // Swings to 7 degrees, holds, swings to -7 just after the first second, holds again and returns
  // to 0 at 2 seconds, so the loop joins without a jump.
  const Curve tick = {{0, 0}, {0.15f, 7, Ease::OutBack}, {1, 7}, {1.15f, -7, Ease::OutBack}, {1.85f, -7}, {2, 0}};
  hud.timeIconAnimator = Animate(clock, Clip("Tick").Rotation(clock, tick).Looping());
  hud.OnTimeStop();

  AddHyperchargeSparks(timer, hud);
  AddFreezeEffect(timer, hud);
  // The time left stays readable through the freeze's ice and snow.
  label.GetNode().BringToFront();
}

// Spreads the marks evenly from end to end: two stand at 0 and 1, three at 0, 0.5 and 1. The count
// must be at least 2, as it is divided by one less.
Node& AddStageMarks(Node& strip, int count) {
  Node& marks = strip.AddChild("Marks").Stretched().Inactive();
  for (int i = 0; i < count; ++i) {
    const Vec2 along(static_cast<float>(i) / static_cast<float>(count - 1), 0.5f);
    AddImage(marks, "kit/knob", {48, 48}).GetNode().At(along, 0, 0);
  }
  return marks;
}

// Builds the marks for both two and three stages, all hidden; LevelInfoPlate picks the set when a
// level starts and writes the level's name into the caption.
void AddStagePlate(Node& parent, Text& caption) {
  Node& strip = parent.AddChild("Stages").Sized(300, 30).At(kTop, 0, kFirstRow + 86);
  auto& plate = strip.Add<LevelInfoPlate>();
  plate.levelNameText = caption;
  plate.slider = AddProgressBar(strip, strip.sizeDelta);
  plate.slider->GetNode().Inactive();
  plate.stageBackgroundTwo = AddStageMarks(strip, 2);
  plate.stageBackgroundThree = AddStageMarks(strip, 3);
  Node& checks = strip.AddChild("Checks").Stretched();
  plate.stageImageParent = checks;
  plate.firstStageImage = AddImage(checks, "icons/check", {56, 56}).GetNode().Inactive();
  // At the right end, where the bar is full. In a level of two stages this is the check that the
  // first success shows.
  plate.secondStageImage = AddImage(checks, "icons/check", {56, 56}).GetNode().At(kRight, 0, 0).Inactive();
  plate.moveCountObject = PlateOf(AddPill(strip, "", {160, 70})).At(kRight, 160, 0).Inactive();
}

void AddControls(Node& controls, UIManager& hud) {
  Text& coins = AddCounter(controls, "items/currency_1", "", {270, 92});
  PlateOf(coins).Named("CoinBar").Docked(kTopLeft, 52, kFirstRow + 50);
  coins.GetNode().Add<InventoryTracker>(InventoryItemType::Currency1);

  views::AddSettingsButton(controls, [] { meta::ShowSettingsScreen(meta::SettingsScreenOpenSource::Gameplay); })
      .GetNode()
      .At(kTopRight, -106, kFirstRow);

  VanuButton& restart = AddIconButton(controls, "Restart", "icons/retry", Hue::Orange, 140);
  restart.GetNode().At(kTopRight, -106, kSecondRow);
  // The handlers here and below hold the HUD by reference, so it must still exist when a click
  // arrives.
  restart.onClick.Subscribe(hud, [&hud] { hud.OnRestartClicked(); });

  VanuButton& skip = AddIconButton(controls, "Skip", "icons/arrow", Hue::Green, 140);
  // Sits to the left of the settings button in the same row, and stays hidden until something
  // activates it.
  skip.GetNode().At(kTopRight, -256, kFirstRow).Inactive();
  skip.onClick.Subscribe(hud, [&hud] { hud.OnSkipClicked(); });

  // Both columns are left empty here. The right one starts at -390, against -230 on the left, to
  // come below the restart button.
  AddColumn(controls, 20).Named("HudLeft").Docked(kTopLeft, 30, kSecondRow + 70);
  AddColumn(controls, 20).Named("HudRight").Docked(kTopRight, -30, kSecondRow - 90);
}

}  // namespace

void AddHudBar(Node& safeArea, UIManager& hud) {
  Node& withTime = safeArea.AddChild("HudWithTime").Stretched().Inactive();
  const Plate timedPlate = AddLevelPlate(withTime);
  AddTimer(withTime, hud);
  Node& withoutTime = safeArea.AddChild("HudWithoutTime").Stretched().Inactive();

  hud.hudWithTime = withTime;
  hud.hudWithoutTime = withoutTime;
  // Holds the captions of both variants, so the level's text can be set whichever one is showing.
  hud.currentLevelTexts = {timedPlate.caption, AddLevelPlate(withoutTime).caption};
  hud.hudLevelBgImage = timedPlate.face;
  hud.hudBgHyperChargeColor = Color::Hex(0xe04fd8);
  // An empty node that marks a place: the timer's row, at the centre of the width.
  hud.LevelInfoPlate = safeArea.AddChild("SnowBallTarget").At(kTop, 0, kSecondRow);
  AddStagePlate(safeArea, timedPlate.caption);

  hud.controls = safeArea.AddChild("Controls").Stretched();
  AddControls(*hud.controls, hud);
}

}  // namespace belay::gameplay
