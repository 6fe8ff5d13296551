/*
 * Builds one row of the ladder and shows its state in a run. AddLadderRow creates the parts, and
 * Prepare then sets fill, badges and pot for a given win count. For the row just won, Prepare
 * leaves the picture from before the win: an empty fill, the badge one row low and the old number.
 * PlayRiseAnimation starts from exactly that state and brings all three up to date, so the two
 * must be changed together.
 */
#include "live_events/win_streak_event/win_streak_event_screen_item.h"

#include "framework/audio/audio_manager.h"
#include "live_events/win_streak_event/win_streak_event_character.h"
#include "live_events/win_streak_event/win_streak_event_helper.h"
#include "ui_kit/kit.h"

namespace belay::live_events {
namespace {

using namespace ui_kit;

constexpr const char* kClaimState = "WinStreakEventRewardClaim";
constexpr float kLadderX = 90;
constexpr float kRiseDelay = 0.2f;

// The claim clip swells the prize to 1.5 and shrinks it to nothing. The sparkles hang on the pot,
// not on the prize, so they don't shrink with it. The default state holds the scale at 1, which
// restores a claimed prize.
Animator& AddPot(Node& row, const StageLook& look, const char* sprite, float size) {
  Node& pot = row.AddChild("Pot").At(kTop, 230, 0);
  AddImage(pot, look.cloud, {size * 1.9f, size * 0.9f}).GetNode().At(0, -size * 0.26f);
  Node& prize = pot.AddChild("Prize").At(0, size * 0.16f);
  AddShine(prize, size * 1.7f);
  AddItem(prize, sprite, "", size);
  Particles& sparkles = AddSparkleBurst(pot, size);
  return pot.Add<Animator>()
      .AddDefault(Bob(prize).Scale(prize, Curve::Constant(1)))
      .Add(Clip(kClaimState).Scale(prize, {{0, 1}, {0.25f, 1.5f}, {0.6f, 0, Ease::InBack}}).At(0.2f, [&sparkles] {
        sparkles.Play();
      }));
}

}  // namespace

void WinStreakEventScreenItem::Prepare(int index, int currentIndex, bool isWin, bool isLose) {
  _index = index;
  const bool isHere = index == currentIndex;
  const bool isJustWon = isWin && isHere;
  // A loss marks the row above the player, the climb that failed. At 3 wins that is row 4, whose
  // badge reads 3 and hangs one row low, level with step 3.
  const bool isMarked = index == currentIndex + (isLose ? 1 : 0);
  PlateOf(*numberTextSlider).SetActive(isMarked);
  numberTextSlider->SetText(std::to_string(index > 0 && isMarked && (isWin || isLose) ? index - 1 : index));
  // Climbed rows are full, but the row just won starts empty for the rise to fill.
  slider->SetValue(index <= currentIndex && !isJustWon ? 1 : 0);
  slider->GetNode().SetActive(index > 0);
  // The badge stands at the end of the fill.
  PlateOf(*numberTextSlider).offset.y = index > 0 && (isWin || isLose) ? -kStepHeight : 0;
  levelDotLine->SetActive(index == 0 && isHere);

  const auto [isLastStep, reward] = WinStreakEventHelper::GetStepRewardData(index);
  // Numbers the start and the pots not yet passed; a pot below the player loses its badge.
  PlateOf(*numberText).SetActive(index == 0 || (reward && index >= currentIndex));
  numberText->SetText(std::to_string(reward ? index : 0));
  rewardObject1->GetNode().SetActive(false);
  rewardObject2->GetNode().SetActive(false);
  // Chosen before the return below, so that PlayRiseAnimation has a pot to query even on a step
  // without a reward, where it stays inactive.
  _currentRewardObject = isLastStep ? rewardObject2 : rewardObject1;
  // Pots already passed stay hidden; the one just won is kept for its claim animation.
  if (!reward || (index <= currentIndex && !isJustWon)) return;
  _currentRewardObject->GetNode().SetActive(true);
  _currentRewardObject->GetNode().GetInChildren<Text>()->SetText(std::to_string(reward->Amount));
}

void WinStreakEventScreenItem::PlayRiseAnimation() {
  CallAfter(this, kRiseDelay, [] { AudioManager::PlayAudio(AudioType::WinStreakEventStageRise); });
  const auto rise = [this](float value) {
    slider->SetValue(value);
    // Keeps the badge at the end of the fill: at 0.25 it hangs three quarters of a row low, at 1
    // it reaches the step.
    PlateOf(*numberTextSlider).offset.y = (value - 1) * kStepHeight;
  };
  // The number changes on arrival, not on the way, and only a visible pot plays its claim.
  TweenFloat(this, 0, 1, 0.9f, rise).SetDelay(kRiseDelay).SetEase(Ease::InOutSine).OnComplete([this] {
    numberTextSlider->SetText(std::to_string(_index));
    if (_currentRewardObject->IsActiveAndEnabled()) _currentRewardObject->Play(kClaimState);
    AudioManager::PlayAudio(AudioType::WinStreakEventStageRiseFinish);
  });
}

WinStreakEventScreenItem& AddLadderRow(Node& parent, EventStage stage) {
  Node& row = parent.AddChild("Step").Docked(kTop).Sized(0, kStepHeight).FullWidth();
  auto& item = row.Add<WinStreakEventScreenItem>();
  item.levelDotLine = AddRow(row, 36).Docked(kTopLeft, kLadderX + 70, 0).Pivoted(kLeft);
  for (int dash = 0; dash < 24; ++dash) AddWell(*item.levelDotLine, {44, 12}, kWhite.WithAlpha(0.6f));
  item.rewardObject1 = AddPot(row, LookOf(stage), kHalfwayPotSprite, 260);
  item.rewardObject2 = AddPot(row, LookOf(stage), kGrandPotSprite, 360);
  // Above the balloons that reach it.
  item.rewardObject2->GetNode().position.y = 280;

  // Added after the pots, as are the badges, so that both are drawn over them.
  item.slider = AddProgressBar(row, {56, kStepHeight}, Hue::Yellow);
  item.slider->GetNode().At(kLeft, kLadderX, 0);
  Node& badges = row.AddChild("Badges").At(kTopLeft, kLadderX, 0);
  item.numberText = AddBadge(badges, "", LookOf(stage).titleHue, 110);
  item.numberTextSlider = AddBadge(badges, "", Hue::Green, 130);
  return item;
}

}  // namespace belay::live_events
