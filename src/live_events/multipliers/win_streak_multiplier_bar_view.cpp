/*
 * Builds the nodes of the win streak bar: a slider, a row of stage labels over it and a badge that
 * rides the end of the fill. Labels and badge share the parent node Stages, so the same fraction
 * puts both in the same place. The badge's clip launches its flight, while BadgeRider reads the
 * slider to follow it.
 */
#include <cmath>

#include "live_events/multipliers/win_streak_multiplier_bar.h"
#include "live_events/multipliers/win_streak_multiplier_manager.h"
#include "ui_kit/kit.h"
#include "views/multiplier_gage.h"

namespace belay::live_events {
namespace {

using namespace ui_kit;

constexpr float kBadgeSize = 140;

// Keeps the badge at the end of the slider's fill, and hides the label of each stage that it stands over, whose factor
// it shows itself.
class BadgeRider : public Component {
 public:
  BadgeRider(Slider& slider, std::vector<Handle<Text>> stageTexts)
      : _slider(slider), _stageTexts(std::move(stageTexts)) {}

 protected:
  // Reads the slider afresh each time, so the badge follows a running tween without being told of
  // it.
  void OnLateUpdate() override {
    const float value = _slider->Value();
    GetNode().At({value, 0.5f}, 0, 0);
    const float last = static_cast<float>(_stageTexts.size() - 1);
    for (size_t i = 0; i < _stageTexts.size(); ++i) {
      // With eight labels, value * 7 is the fill counted in stages. At 3 only label 3 is hidden;
      // at 3.5 labels 3 and 4 are both 0.5 away and hidden; at 3.8 label 3 is 0.8 away and shows
      // again.
      const bool covered = std::abs(value * last - static_cast<float>(i)) < 0.75f;
      _stageTexts[i]->GetNode().SetActive(!covered);
    }
  }

 private:
  Handle<Slider> _slider;
  std::vector<Handle<Text>> _stageTexts;
};

// The factor's box is narrower than the gap between two stages, so that it stays clear of their labels.
Text& AddFlame(Node& parent, std::string factor) {
  AddImage(parent.Sized(Vec2(kBadgeSize)), "multipliers/streak", Vec2(kBadgeSize + 20)).GetNode().At(0, 20);
  return AddText(parent, std::move(factor), Outlined(52), {84, 70});
}

WinStreakMultiplierBadge& AddStreakBadge(Node& parent) {
  Node& root = parent.AddChild("Badge");
  auto& badge = root.Add<WinStreakMultiplierBadge>();
  badge.multiplierText = AddFlame(root, "");
  constexpr float kEnd = WinStreakMultiplierBar::kFillSeconds + 0.15f;
  // 0.5 - 0.15 = 0.35 seconds of flight, which added to the start at 0.15 lands on the end of the
  // fill.
  constexpr float kFlight = WinStreakMultiplierBar::kFillSeconds - WinStreakMultiplierBar::kFlightLeaves;
  badge.animation = root.Add<Animator>().Add(
      Clip("WinStreakMultiplierBadgeFillAnim")
          .Scale(root, {{0, 1}, {0.25f, 1.35f, Ease::OutBack}, {kEnd, 1}})
          .At(WinStreakMultiplierBar::kFlightLeaves, [&badge] { badge.PlayBadgeFlyAnimation(); }));
  badge.flight = {
      .destroyOnComplete = true, .MovementDuration = kFlight, .movementCurve = {{0, 0}, {0.6f, 1.7f}, {1, 1}}};
  // The badge stays on the bar and this copy flies. The amount is read when the copy is made, so
  // it shows the factor being filled to while the badge's own text is still counting.
  badge.flight.spawnPrefab = [&badge](Node& flyer) {
    Node& body = flyer.Sized(Vec2(kBadgeSize)).AddChild("Body");
    AddFlame(body, views::FactorText(badge.MultiplierAmount()));
    Animate(body, Clip("WinStreakMultiplierBadgeFlyAnim").Scale(body, {{0, 1}, {kFlight / 2, 1.4f}, {kFlight, 0.8f}}));
  };
  return badge;
}

}  // namespace

WinStreakMultiplierBar& AddWinStreakBar(Node& parent, float width) {
  constexpr int kStages = WinStreakMultiplierManager::MAX_WIN_STREAK;
  Node& root = parent.AddChild("WinStreakBar").Sized(width, kBadgeSize);
  auto& bar = root.Add<WinStreakMultiplierBar>();
  bar.slider = AddProgressBar(root, {width, 84}, Hue::Orange);
  Node& stages = root.AddChild("Stages").Sized(width - 130, 0);
  // Runs to kStages inclusive: stage 0 needs a label too, which makes eight, one for each entry of
  // MULTIPLIER_AMOUNTS.
  for (int i = 0; i <= kStages; ++i) {
    Text& label = *bar.stageTexts.emplace_back(AddText(stages, "", Outlined(40), {104, 60}));
    label.GetNode().At({static_cast<float>(i) / kStages, 0.5f}, 0, 0);
  }
  bar.badge = AddStreakBadge(stages);
  // The rider takes the labels by value, so it must be added after the loop has filled the list.
  bar.badge->GetNode().Add<BadgeRider>(*bar.slider, bar.stageTexts);
  bar.sliderFillAnimation = root.Add<Animator>().Add(Punch(root, 1.05f).Named("Fill"));
  return bar;
}

}  // namespace belay::live_events
