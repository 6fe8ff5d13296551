/*
 * Builds the Hypercharge screens, the fail warning, the menu button and the play button's effects
 * out of kit parts. The builders create the nodes and store them in the fields of a component,
 * which later fills in the texts left empty here and works the parts. The emblem, crackle,
 * lightning and dial helpers are shared, so a change to one shows in several places.
 */
#include "live_events/hypercharge/hyper_charge_views.h"

#include "economy/endgame/fail_warning_helper.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/controller/game_controller.h"
#include "live_events/hypercharge/hyper_charge_button.h"
#include "live_events/hypercharge/hyper_charge_helper.h"
#include "live_events/hypercharge/hyper_charge_screens.h"
#include "live_events/hypercharge/lightning.h"
#include "ui_kit/kit.h"

namespace belay::live_events {
namespace {

using namespace ui_kit;
using Helper = HyperChargeHelper;

constexpr const char* kEmblem = "hypercharge/emblem";
constexpr const char* kBolt = "items/bolt";
constexpr Color kCharge = Color::Hex(0xe04fd8);
constexpr float kExtraSeconds = gameplay::GameController::LevelTimeDiffForHyperCharge;

// Bolts and sparkles that wink in and out all over the area.
Node& AddCrackle(Node& parent, Vec2 area, float rate) {
  // Size runs over a particle's life from 0 to full at 30 percent and back to 0, which makes it
  // wink instead of popping in and out.
  return AddParticles(parent, {.sprites = {kBolt, "kit/sparkle"},
                               .rate = rate,
                               .looping = true,
                               .playOnEnable = true,
                               .area = area,
                               .lifetime = {0.5f, 0.8f},
                               .speed = {20, 70},
                               .size = {44, 84},
                               .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}},
                               .rotation = {-25, 25}})
      .GetNode();
}

// In world units.
void DressLightning(DirectionalLightning& lightning, Color glow, float width) {
  Node& root = lightning.GetNode();
  // From wide and faint to narrow and white, so the core lies over its glow. A width of 0.28 gives
  // strokes of about 0.95, 0.53 and 0.22.
  for (const auto& [color, factor] : {std::pair{glow.WithAlpha(0.3f), 3.4f}, {glow, 1.9f}, {kWhite, 0.8f}}) {
    Line& stroke = root.AddChild("Stroke").Add<Line>();
    stroke.color = color;
    stroke.width = width * factor;
    lightning.trailRenderer.emplace_back(stroke);
  }
  lightning.spark = AddImage(root, "kit/sparkle", Vec2(width * 10)).GetNode();
  lightning.pieceCount = 9;
  lightning.pieceDuration = 0.022f;
  lightning.xRandomRange = 1.8f;
  lightning.yRandomRange = 0.7f;
}

// The emblem with what it is worth across its foot. Returns the node that takes up `size`.
Node& AddEmblem(Node& parent, float size) {
  Node& stage = *AddHero(parent, kEmblem, size).GetNode().Parent();
  AddCrackle(stage, Vec2(size), 5);
  AddText(stage, fmt::format("+{}s", kExtraSeconds), Outlined(size * 0.24f, Face(Hue::Yellow)), {size, size * 0.3f})
      .GetNode()
      .At(kBottom, 0, size * 0.07f);
  return stage;
}

// Six scenery bolts that take turns. Drawing takes about 0.2 seconds, fading 0.5 and resting 2, so
// a bolt comes back after some 2.7 seconds. Six starts 0.45 apart fill just that time, so a change
// to the ends, the step or the piece timing makes the rhythm uneven.
void AddStorm(Node& stage) {
  constexpr float kCanvasUnitsPerWorldUnit = 30;
  constexpr Vec2 kEnds[] = {{-17, 13}, {16, -11}, {18, 12}, {-16, -12}, {-19, 1}, {19, 3}};
  // Bolt sizes are in world units, so the scale brings them to the canvas: the end at -17, 13
  // lands at -510, 390.
  Node& storm = stage.AddChild("Storm").Scaled(kCanvasUnitsPerWorldUnit);
  storm.SetSiblingIndex(1);
  float delay = 0;
  for (const Vec2 end : kEnds) {
    auto& lightning = storm.AddChild("Bolt").Add<Lightining>();
    DressLightning(lightning, kCharge, 0.4f);
    // These come after DressLightning, which would otherwise overwrite both ranges.
    lightning.xRandomRange = 0.7f;
    lightning.yRandomRange = 1.6f;
    lightning.targetPosition = Vec3(end, lightning.startPosition.z);
    lightning.firstDelay = std::exchange(delay, delay + 0.45f);
  }
}

// Lays out the info screen for both the open and the locked state. The continue button and the
// lock panel are built into the same popup, and HyperChargeScreen::Prepare shows one of them.
void BuildInfoScreen(Node& root) {
  auto& screen = root.Add<HyperChargeScreen>();
  const Popup popup = AddPopup(root, {.title = Helper::kName, .hue = Hue::Purple, .titleHue = Hue::Pink});
  screen.exitButton = popup.close;
  AddEmblem(popup.content, 520);
  screen.infoText = AddText(popup.content, "", Paragraph(62), {kPopupInnerWidth, 170});

  screen.progressSlider = AddProgressBar(popup.content, {740, 96}, Hue::Pink);
  Node& bar = screen.progressSlider->GetNode();
  screen.progressText = AddText(bar, "", Outlined(58), {300, 90});
  Node& goal = AddImage(bar, kBolt, Vec2(160)).GetNode().At(kRight, -6, 4);
  Animate(goal, Beckon(goal));

  const std::string promise =
      fmt::format("Then every level starts with {} more seconds, until you fail.", kExtraSeconds);
  screen.activationInfoText =
      AddText(popup.content, promise, Paragraph(48, Shade(Hue::Purple)), {kPopupInnerWidth, 140}).GetNode();
  screen.continueButton = AddButton(popup.content, "Continue", {.text = "Continue"});
  screen.lockPanel = AddColumn(popup.content, 30);
  screen.lockText = AddLockNotice(*screen.lockPanel);
  screen.lockPanelBackButton = AddButton(*screen.lockPanel, "Back", {"Back", Hue::Blue, {520, 170}});
}

void BuildActivationScreen(Node& root) {
  auto& screen = root.Add<HyperChargeActivationScreen>();
  Node& area = AddOverlay(root, 0.92f);
  Node& emblem = AddEmblem(area, 760).At(0, 200);
  AddStorm(emblem);
  Node& title = PlateOf(AddRibbon(area, "Hypercharged!", Hue::Pink, 1000)).At(0, 820);
  screen.infoText = AddText(area, "", Paragraph(72, kWhite), {900, 220});
  Node& info = screen.infoText->GetNode().At(0, -400);
  screen.continueButton = AddButton(area, "Continue", {.text = "Continue"});
  Animate(area, PopInTurn({&title, &emblem, &info, &screen.continueButton->GetNode().At(0, -720)}, 0.12f));

  // Move and scale last 0.6 seconds each, so the flyer is at its smallest on arrival: 700 shrinks
  // to a quarter, 175. The destination is left for OnContinue, which looks up the play button's
  // place.
  screen.collectParameters = {.startingFrom = emblem,
                              .movementTemplate = [](Node& flyer) { AddImage(flyer, kEmblem, Vec2(700)); },
                              .spawnInstance = true,
                              .autoDestroyOnComplete = true,
                              .movementCurveY = Curve::Eased(Ease::InBack),
                              .scaleCurve = Curve::Eased(Ease::InOutSine, 1, 0.25f),
                              .movementDuration = 0.6f,
                              .scaleDuration = 0.6f,
                              .onHitAudioType = AudioType::HyperchargeAddProgress};
}

void BuildInGameScreen(Node& root) {
  auto& screen = root.Add<HyperChargeInGameScreen>();
  Node& area = AddOverlay(root, 0.6f);
  Node& emblem = AddEmblem(area, 620);
  Node& title = AddText(area, "Hypercharge!", Outlined(130), {kContentWidth, 180}).GetNode().At(0, -450);
  Animate(area, PopInTurn({&emblem, &title}, 0.1f).With(Shake(emblem, 14), 0.5f));

  // The fade works on the root, so the overlay, emblem and title vanish together.
  screen.canvasGroup = root;
  // A strike builds one bolt per entry, so a target gets three. The lambda copies glow because it
  // runs after this loop has ended.
  for (const Color glow : {kCharge, Face(Hue::Yellow), kCharge}) {
    screen.directionalLightningPrefabs.emplace_back(
        [glow](Node& bolt) { DressLightning(bolt.Add<DirectionalLightning>(), glow, 0.28f); });
  }
  screen.lightningStartMin = {-4, 1};
  screen.lightningStartMax = {4, 4};
  screen.lightningStartZValue = -15;
  // With strikes at 0.85, 0.95 and 1.05 seconds, up to three targets are struck before the fade
  // starts at 1.1.
  screen.lightningStartDelay = 0.85f;
  screen.lightningInterval = 0.1f;
  screen.hideScreenDelay = 1.1f;
}

// Builds the progress dial for the menu button and the warning. The caption must exist already,
// since the visual keeps both the text and its plate. The order of the calls sets the layers:
// shine, dial face, grey bolt, the progress node with its ring and coloured bolt, then the
// throbbing white ring.
HyperChargeProgressVisual& AddDial(Node& parent, Text& caption) {
  const auto addRing = [](Node& dial, Color color) -> Image& {
    Image& ring = AddImage(dial, "hypercharge/ring", Vec2(160));
    ring.color = color;
    return ring;
  };
  Node& dial = parent.AddChild("Dial").At(0, 22);
  auto& visual = dial.Add<HyperChargeProgressVisual>();
  visual.progressText = caption;
  visual.infoPanelParent = PlateOf(caption);
  visual.activeObject = AddShine(dial, 360);
  AddImage(dial, "hypercharge/dial", Vec2(160));
  Image& spent = AddImage(dial, kBolt, Vec2(92));
  spent.saturation = 0;
  visual.deactiveObject = spent.GetNode();
  visual.progressObject = dial.AddChild("Progress");
  visual.progressImage = addRing(*visual.progressObject, Face(Hue::Yellow));
  visual.progressImage->fill = Fill::Radial;
  Node& bolt = AddImage(*visual.progressObject, kBolt, Vec2(92)).GetNode();
  Node& lit = addRing(dial, kWhite).GetNode();
  Animate(lit, Clip("Throb").Alpha(lit, {{0, 0}, {0.5f, 0.8f}, {1, 0}}).Looping());
  visual.progressImageActive = lit;

  // The dial swells, takes the win as a flash of its bolt, and settles.
  Particles& sparkles = AddSparkleBurst(dial, 150);
  // Sound, punch and sparkles share one delay, so that they fall together.
  visual.progressAnimationSFXDelay = visual.progressAnimationDelay;
  // The dial stays at 1.35 times its size from 0.35 to 0.9 seconds, and a delay within that span
  // lets the flash land while it is swollen. The callback holds a plain reference, so the burst
  // must live as long as the dial.
  visual.animator = dial.Add<Animator>().Add(Clip(HyperChargeProgressVisual::kProgressClip)
                                                 .Scale(dial, {{0, 1}, {0.35f, 1.35f}, {0.9f, 1.35f}, {1.15f, 1}})
                                                 .With(Punch(bolt, 1.6f), visual.progressAnimationDelay)
                                                 .At(visual.progressAnimationDelay, [&sparkles] { sparkles.Play(); }));
  return visual;
}

void BuildWarningPicture(Node& root) {
  // The caption comes first because AddDial needs it, which leaves it beneath the dial until it is
  // brought to the front.
  Text& caption = AddPill(root.Scaled(2.3f), "", {170, 50});
  PlateOf(caption).At(0, -78);
  AddDial(root, caption).prepareOnStart = true;
  PlateOf(caption).BringToFront();
}

}  // namespace

// Must run before one of these screens or the warning is asked for, since it ties each type to its
// builder.
void RegisterHyperChargeViews() {
  RegisterScreen(ScreenType::HyperChargeScreen, BuildInfoScreen);
  RegisterScreen(ScreenType::HyperChargeActivationScreen, BuildActivationScreen);
  RegisterScreen(ScreenType::HyperChargeInGameScreen, BuildInGameScreen);
  economy::RegisterWarningViews(
      Helper::kWarningType,
      {.icon = kEmblem, .text = "You will lose your Hypercharge!", .picture = BuildWarningPicture});
}

void AddHyperChargeButton(Node& parent) {
  parent.Build("HyperChargeButton", [](Node& root) {
    const MenuButton entry = AddMenuButton(root, "Hypercharge", kBolt, Hue::Purple);
    entry.icon.GetNode().Destroy();
    auto& button = root.Sized(entry.button.GetNode().sizeDelta).Add<HyperChargeButton>();
    button.button = entry.button;
    button.progressVisual = AddDial(FaceOf(entry.button), entry.caption);
    PlateOf(entry.caption).BringToFront();
    if (!Helper::IsOpen()) AddMenuLock(entry);
  });
}

void AddHyperChargeEffects(Node& playButton) {
  const Vec2 size = playButton.sizeDelta;
  // For a 400 by 200 button the halo is 680 by 480. Its aspect must be free to stretch like that,
  // and index 0 puts it behind the button's other children.
  Image& halo = AddImage(playButton, "kit/glow", size * Vec2(1.7f, 2.4f));
  halo.color = kCharge;
  halo.preserveAspect = false;
  halo.GetNode().SetSiblingIndex(0);
  Animate(halo.GetNode(), Pulse(halo.GetNode(), 1.12f));
  Node& emblem = AddImage(playButton, kEmblem, Vec2(150)).GetNode().At(kTopLeft, 36, -14);
  Animate(emblem, Beckon(emblem));
  Particles& burst = AddParticles(playButton, {.sprites = {kBolt, "kit/sparkle"},
                                               .burst = 26,
                                               .playOnEnable = true,
                                               .lifetime = {0.5f, 0.9f},
                                               .speed = {900, 1800},
                                               .drag = 3,
                                               .size = {60, 130}});

  auto& extension = playButton.Add<PlayButtonHyperChargeExtension>();
  extension.effects = {halo.GetNode(), emblem, AddCrackle(playButton, size * 1.1f, 5)};
  // The burst has playOnEnable and starts inactive, so switching its node on is what sets it off.
  extension.onActivationEffects = {burst.GetNode().Inactive()};
}

}  // namespace belay::live_events
