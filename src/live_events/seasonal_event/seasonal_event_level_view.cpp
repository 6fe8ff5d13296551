/*
 * Builds what the seasonal event shows inside a level: a dial for each of the two modes, the
 * combo's floating count and the decorations on the HUD. The builders create the nodes and hand
 * them to the mode component, which later drives them through its handles and plays clips by name.
 * The templates must be registered before the manager starts, because it looks its mode up by
 * name. AddSeasonalEventToLevel then places the manager and the decorations in the scene.
 */
#include "engine/scene/templates.h"
#include "framework/audio/audio_manager.h"
#include "live_events/seasonal_event/seasonal_event_game_play_combo.h"
#include "live_events/seasonal_event/seasonal_event_time_limited_game_play.h"
#include "live_events/seasonal_event/seasonal_event_views.h"
#include "ui_kit/kit.h"
#include "views/booster_slider.h"

namespace belay::live_events {
namespace {

using namespace ui_kit;

constexpr float kDialSize = 190;

// Dresses the HUD for the running event, bought or not.
class SeasonalPanelVisualUpdater final : public Component {
 public:
  std::vector<Handle<Node>> snowy;
  std::vector<Handle<Node>> lovely;

 private:
  void OnStart() override {
    if (const auto slider = views::BoosterSlider::Instance()) {
      // The slider needs an event that is still unbought, whereas the decorations below ask only
      // for the time window and the type.
      slider->GetNode().SetActive(SeasonalEventHelper::IsEventActive());
    }
    Show(snowy, SeasonalEventGamePlayType::TimeLimited);
    Show(lovely, SeasonalEventGamePlayType::Combo);
  }

  static void Show(const std::vector<Handle<Node>>& visuals, SeasonalEventGamePlayType type) {
    const bool isOn = !SeasonalEventHelper::IsEventTimeEnded() && SeasonalEventHelper::GetActiveEventType() == type;
    for (const Handle<Node>& visual : visuals) visual->SetActive(isOn);
  }
};

Action Sound(AudioType type) {
  // The type is captured by value, as the clip calls this long after the function has returned.
  return [type] { AudioManager::PlayAudio(type); };
}

// Under the coins, beside the level's clock.
Node& AddDial(Node& root) {
  root.Stretched();
  Node& dial = AddSafeArea(root).AddChild("Dial").Sized(Vec2(kDialSize)).At(kTopLeft, 150, -315);
  AddImage(dial, "kit/circle", Vec2(kDialSize)).color = kInk;
  return dial;
}

// The dial gives way to what the level earned, which then flies off.
Clip AddEndAnimation(Node& dial, SeasonalEventGamePlayBase& mode, std::string_view collectible) {
  // A sibling of the dial and not its child, because the clip shrinks the dial to nothing and
  // would take the prize with it.
  Node& prize = dial.Parent()->AddChild("Earned").At(kTopLeft, 170, -300);
  // Hidden until the clip plays and raises the alpha to 1.
  prize.alpha = 0;
  AddShine(prize, 460);
  mode.endProgressText = AddItem(prize, collectible, "", 260);
  // The name must match the one the mode plays, and both modes share it. The dial is gone at 0.15,
  // the prize is at full size by 0.35 and leaves from 1.7 to 2.1. The call to OnAnimComplete at
  // the end is what releases the waiting callback; without it, the manager would never hide its
  // node.
  return Clip("XmasHatSuccess")
      .Scale(dial, {{0, 1}, {0.15f, 0}})
      .Alpha(prize, {{0, 1}})
      .Scale(prize, {{0, 0}, {0.35f, 1, Ease::OutBack}})
      .At(0.3f, Sound(AudioType::RewardBoostersHitToButton))
      .MoveY(prize, {{1.7f, 0}, {2.1f, 700, Ease::InBack}})
      .At(1.8f, Sound(AudioType::x2Fly))
      .At(2.1f, [&mode] { mode.OnAnimComplete(); });
}

void BuildTimeLimited(Node& root) {
  auto& mode = root.Add<SeasonalEventTimeLimitedGamePlay>();
  Node& dial = AddDial(root);
  mode.visuals = dial;
  Image& ring = AddImage(dial, "seasonal_event/ring", Vec2(kDialSize - 10));
  ring.color = Face(Hue::Green);
  ring.fill = Fill::Radial;
  ring.fillReversed = true;
  mode.fillImage = ring;
  mode.radius = 75;
  mode.follower = AddImage(dial, "kit/knob", Vec2(40)).GetNode();
  mode.timerText = AddText(dial, "", Outlined(68), {110, 90});
  AddImage(dial, "seasonal_event/hat", Vec2(130)).GetNode().At(88, 48).Rotated(-38);

  // Loops with a length of 1, so the countdown sound repeats with each round. The ring turns red
  // at the start, and nothing in the clip turns it back.
  const Clip warning = Punch(dial, 1.15f)
                           .Named("SeasonalEventTimeWarning")
                           .At(0, [&ring] { ring.color = Face(Hue::Red); })
                           .At(0, Sound(AudioType::InLevelCountDown))
                           .Lasting(1)
                           .Looping();
  const Clip missed =
      Shake(dial).Named("Disappear").At(0, Sound(AudioType::TimeFailedMissed)).With(FadeOut(dial), 0.5f);
  mode.animator = root.Add<Animator>().Add(warning).Add(missed).Add(AddEndAnimation(dial, mode, "seasonal_event/hat"));
}

void BuildCombo(Node& root) {
  auto& mode = root.Add<SeasonalEventGamePlayCombo>();
  Node& dial = AddDial(root);
  Node& heart = AddImage(dial, "seasonal_event/heart", Vec2(150)).GetNode().At(0, 8);
  Animate(heart, Pulse(heart));
  mode.comboPeakText = AddTag(dial, "", Hue::Purple, {150, 76});
  PlateOf(*mode.comboPeakText).At(kBottom, 0, 6);
  // The badge of a record combo lands on the dial, which the "Collect" clip then punches.
  mode.curvedCollectTarget = dial;

  // Stays inactive until the mode reports the last move, then lies above the interface and catches
  // the pointer so that no further input gets through.
  Node& blocker = root.AddChild("InputBlocker").Stretched().SortedAt(SortingLayer::Interface, 1).Inactive();
  blocker.catchesPointer = true;
  mode.inputBlocker = blocker;

  // No rate is given, since PlayMilestoneParticles sets it before each burst. At 500 a second,
  // 0.08 seconds make 40 petals; the highest rate of 3000 makes 240.
  Particles& fountain = AddParticles(root, {.sprites = {"seasonal_event/petal"},
                                            .colors = {Face(Hue::Pink), Face(Hue::Red), kWhite},
                                            .duration = 0.08f,
                                            .area = {1100, 0},
                                            .lifetime = {0.9f, 1.4f},
                                            .speed = {900, 1700},
                                            .spread = 30,
                                            .gravity = 1500,
                                            .size = {40, 90},
                                            .spin = {-120, 120}});
  fountain.GetNode().At(kBottom, 0, 0);
  mode.particleSystems.emplace_back(fountain);

  // The count starts at 0.5, once the prize has reached its full size at 0.35, and has time to
  // finish before the prize leaves at 1.7.
  const Clip end =
      AddEndAnimation(dial, mode, "seasonal_event/heart").At(0.5f, [&mode] { mode.UpdateEndProgressText(); });
  mode.animator = root.Add<Animator>().Add(Punch(dial, 1.3f).Named("Collect")).Add(end);
}

void BuildComboEffect(Node& root) {
  auto& effect = root.Add<SeasonalEventComboEffect>();
  // Starts the count 190 above the spot where the move ended, so that it does not cover it; the
  // clip lifts it by another 110.
  effect.offset = {0, 190};
  effect.text = AddText(root, "", Outlined(100, Face(Hue::Pink)), {300, 130});
  Animate(root, PopIn(root).MoveY(root, {{0, 0}, {1, 110, Ease::OutQuad}}).Alpha(root, {{0.6f, 1}, {1, 0}}));
}

}  // namespace

void RegisterSeasonalEventModeViews() {
  // This name and the next are "SeasonalEventGamePlay" followed by the name of the enum value,
  // which is how the manager puts them together.
  Templates::Register("SeasonalEventGamePlayTimeLimited", BuildTimeLimited);
  Templates::Register("SeasonalEventGamePlayCombo", BuildCombo);
  Templates::Register("Prefabs/ComboEffect", BuildComboEffect);
}

void AddSeasonalEventToLevel(Node& scene) {
  scene.AddChild("SeasonalEventGamePlay").Add<SeasonalEventGamePlayManager>();

  auto& theme = scene.AddChild("SeasonalTheme").Add<SeasonalPanelVisualUpdater>();
  for (const char* layout : {"HudWithTime", "HudWithoutTime"}) {
    // Both layouts and their plates must already be in the scene, since the results of the two
    // searches are used without a check.
    Node& plate = *scene.Find(layout)->Find("LevelPlate");
    Node& snow = AddImage(plate, "seasonal_event/snow_cap").GetNode().At(kTop, 0, -8);
    // Over the trim, under the caption and the skulls.
    snow.SetSiblingIndex(1);
    theme.snowy.emplace_back(snow);
    for (float side : {-1.0f, 1.0f}) {
      // The side mirrors the pair: the hearts sit at -205 and 205 and sway by -12 and 12.
      Node& heart = AddImage(plate, "seasonal_event/heart", Vec2(84)).GetNode().At(side * 205, -48);
      Animate(heart, Sway(heart, 12 * side));
      theme.lovely.emplace_back(heart);
    }
  }
}

}  // namespace belay::live_events
