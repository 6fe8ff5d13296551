/*
 * Builds the popups for booster introductions, level results and a failed level load out of kit
 * parts. Each screen builder adds its screen component to the root and stores the buttons in that
 * component's handles; the component attaches the clicks later. RegisterLevelScreenViews ties the
 * builders to screen types or template names, so it has to run before those are asked for. The
 * load failure popup has no screen component and takes its click actions from the caller.
 */
#include "gameplay/screens/level_screen_views.h"

#include "engine/scene/templates.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/boosters/booster_button.h"
#include "gameplay/boosters/booster_controller.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/screens/level_screens.h"
#include "ui_kit/kit.h"

namespace belay::gameplay {

using namespace ui_kit;

namespace {

void AddWords(Node& content, std::string text) {
  AddText(content, std::move(text), Paragraph(58), {kPopupInnerWidth, 170});
}

// Returns the place for the picture.
Node& BuildInfoScreen(Node& root, std::string title, std::string text) {
  // Sets both closeButton and bgTint, because BoosterInfoScreen::OnStart dereferences the two of
  // them to attach the closing click.
  auto& screen = root.Add<InfoScreen>();
  const Popup popup = AddPopup(root, {.title = std::move(title), .titleHue = Hue::Orange, .closable = false});
  // Leaves room for the arrow that points at the booster bar.
  popup.panel.position.y = 130;
  // The Backdrop node must exist by now, as the result of the search is dereferenced at once; keep
  // this after AddPopup.
  screen.bgTint = AddTapAnywhere(*root.Find("Backdrop"), "Close");
  Node& stage = popup.content.AddChild("Hero").Sized(kPopupInnerWidth, 520);
  AddShine(stage, 700);
  AddWords(popup.content, std::move(text));
  screen.closeButton = AddButton(popup.content, "Continue", {.text = "Got it!"});
  return stage;
}

void PointAtBooster(Node& root, BoosterType type) {
  const Handle<BoosterButton> button = BoosterController::FindButton(type);
  // Without a button for this booster the introduction is still shown, only without the pointer.
  if (!button) return;
  Node& pointer = root.AddChild("Pointer");
  AddShine(pointer, 560);
  Node& arrow = AddImage(pointer, "icons/arrow", {170, 170}).GetNode().At(0, 250).Rotated(-90);
  // The bar may yet move out of the banner's way.
  Animate(pointer, Bob(arrow, 24, 0.9f).Custom(button, {{0, 0}}, [&pointer, button](float) {
    pointer.SetGlobalPosition(button->GetNode().GlobalPosition());
  }));
}

void BuildRopeCutterIntroduction(Node& root) {
  Node& stage = BuildInfoScreen(root, "Rope Cutter", "Stuck? Pick the axe, then tap any rope to cut it away!");
  AddImage(stage, "hud/cut_rope").GetNode().At(0, -110);
  // The pivot near a corner makes the axe swing from there instead of spinning about its middle.
  Node& axe = AddImage(stage, "items/booster_1", {400, 400}).GetNode().Pivoted({0.2f, 0.1f}).At(-200, -100);
  // The axe is raised slowly to 22, drops to -24 between 0.6 and 0.75, rests briefly and returns
  // to 0 at 1.6. Start and end angles must match, or the loop would jump.
  const Curve chop = {{0, 0}, {0.6f, 22}, {0.75f, -24, Ease::InQuad}, {1.1f, -20}, {1.6f, 0}};
  Animate(axe, Clip("Chop").Rotation(axe, chop).Looping());
  PointAtBooster(root, BoosterType::RopeCutter);
}

void BuildTimeFreezeIntroduction(Node& root) {
  Node& stage = BuildInfoScreen(root, "Time Freeze",
                                fmt::format("Short of time? Freeze the clock for {} seconds and keep climbing!",
                                            GameController::BoosterFreezeTime));
  AddImage(stage, "icons/clock", {330, 330}).GetNode().At(170, -70).Rotated(-12);
  Node& flake = AddImage(stage, "items/booster_2", {430, 430}).GetNode().At(-90, 30);
  Animate(flake, Sway(flake, 12));
  PointAtBooster(root, BoosterType::TimeFreeze);
}

void BuildDefaultInfoScreen(Node& root) {
  AddImage(BuildInfoScreen(root, "How to Play", "Drag the climbers until no rope touches another."),
           "board/climber_yellow");
}

// The popup cannot be closed by itself, so callers must add a button to the returned content to
// give the player a way on.
Node& AddOutcome(Node& root, std::string title, Hue hue, std::string_view hero) {
  Node& content = AddPopup(root, {.title = std::move(title), .titleHue = hue, .closable = false}).content;
  AddHero(content, hero);
  return content;
}

// A climber who cheers or slumps, and a few words.
struct Outcome {
  // The texts are views that own nothing, so they must point at storage that outlives the record,
  // as the string literals below do.
  std::string_view title;
  Hue hue;
  std::string_view climber;
  std::string_view words;
};

constexpr Outcome kFailed{"Level Failed", Hue::Red, "board/climber_sad_red", "The rope held, but the clock ran out."};
constexpr Outcome kWon{"Well Done!", Hue::Green, "board/climber_cheer_yellow", "Every rope is clear. On to the next!"};

Node& AddOutcome(Node& root, const Outcome& outcome) {
  Node& content = AddOutcome(root, std::string(outcome.title), outcome.hue, outcome.climber);
  AddWords(content, std::string(outcome.words));
  return content;
}

void BuildDefaultFailScreen(Node& root) {
  auto& screen = root.Add<FailScreen>();
  Node& content = AddOutcome(root, kFailed);
  // Both buttons are needed even when skipping is not yet offered: FailScreen::OnStart uses both
  // handles and decides there whether Skip is visible.
  screen.retryButton = AddButton(content, "Retry", {.text = "Try again"});
  screen.skipButton = AddButton(content, "Skip", {.text = "Skip level", .hue = Hue::Blue});
}

void BuildDefaultSuccessScreen(Node& root) {
  Node& content = AddOutcome(root, kWon);
  root.Add<SuccessScreen>().claimButton = AddButton(content, "Claim", {.text = "Claim"});
}

void BuildLevelFailScreen(Node& root) {
  auto& screen = root.Add<LevelFailScreen>();
  screen.retryButton = AddButton(AddOutcome(root, kFailed), "Retry", {.text = "Try again"});
  // The handle must be filled before this line, since the pulse is played on the button's own
  // node.
  Animate(screen.retryButton->GetNode(), Pulse(screen.retryButton->GetNode()));
}

void BuildLevelSuccessScreen(Node& root) {
  auto& screen = root.Add<LevelSuccessScreen>();
  screen.continueButton = AddButton(AddOutcome(root, kWon), "Continue", {.text = "Next level"});
  Animate(screen.continueButton->GetNode(), Pulse(screen.continueButton->GetNode()));
}

}  // namespace

void RegisterLevelScreenViews() {
  RegisterScreen(ScreenType::Booster1InfoScreen, BuildRopeCutterIntroduction);
  RegisterScreen(ScreenType::Booster2InfoScreen, BuildTimeFreezeIntroduction);
  RegisterScreen(ScreenType::DefaultInfoScreen, BuildDefaultInfoScreen);
  RegisterScreen(ScreenType::DefaultFailScreen, BuildDefaultFailScreen);
  RegisterScreen(ScreenType::DefaultSuccessScreen, BuildDefaultSuccessScreen);
  // Plain ends of a level that lead straight into the next. They have no screen type: this game ends its levels
  // with the continue offer and the level-complete screen.
  Templates::Register(kLevelFailScreenTemplate, BuildLevelFailScreen);
  Templates::Register(kLevelSuccessScreenTemplate, BuildLevelSuccessScreen);
}

void ShowLevelLoadFailure(Node& scene, Action onRetry, Action onLeave) {
  // The builder captures by reference and moves both actions out, so it relies on Build running it
  // once, before this function returns.
  scene.AddCanvas("LevelLoadFailure", SortingLayer::Screens).Build("Popup", [&](Node& root) {
    Node& content = AddOutcome(root.Stretched(), "Route Closed", Hue::Red, "icons/warning");
    AddWords(content, "This level could not be loaded. It did not cost you a life.");
    // Subscribing with the root as owner ties the action to this popup.
    AddButton(content, "Retry", {.text = "Try again"}).onClick.Subscribe(root, std::move(onRetry));
    AddButton(content, "Home", {.text = "Home", .hue = Hue::Blue}).onClick.Subscribe(root, std::move(onLeave));
  });
}

}  // namespace belay::gameplay
