/*
 * Shows the win streak as a bar that starts one stage short after a win, then fills and sends its
 * factor to the multiplier gage. OnStart fixes the start and end stages and passes on the factor
 * shown at first. The flow item later finds the bar and calls PlayProgressAnimation, which sets
 * off the badge clip, the slider and the counting text together. The clip calls
 * PlayBadgeFlyAnimation, and the completion callback waits in the badge until that flight lands.
 */
#include "live_events/multipliers/win_streak_multiplier_bar.h"

#include "engine/core/routine.h"
#include "engine/scene/scenes.h"
#include "framework/audio/audio_manager.h"
#include "gameplay/progress/level_helper.h"
#include "live_events/multipliers/multiplier_manager.h"
#include "live_events/multipliers/win_streak_multiplier_manager.h"
#include "meta/flow/menu_flow_manager_base.h"
#include "meta/presentation/curved_collect.h"
#include "views/multiplier_gage.h"

namespace belay::live_events {

using views::FactorText;

namespace {

using Streak = WinStreakMultiplierManager;

// The cast comes before the division, so a streak of 3 gives 3 / 7, about 0.43, and not an integer
// 0.
float ShareOfBar(int streak) { return static_cast<float>(streak) / Streak::MAX_WIN_STREAK; }

}  // namespace

void WinStreakMultiplierBadge::UpdateMultiplierAmount(float amount) {
  _multiplyAmount = amount;
  multiplierText->SetText(FactorText(amount));
}

void WinStreakMultiplierBadge::PlayFillAnimation(float amount, Action onReachedToTarget) {
  // Stored before the clip starts, because the flight that the clip launches reads it.
  _multiplyAmount = amount;
  _onReachedToTarget = std::move(onReachedToTarget);
  animation->Play("WinStreakMultiplierBadgeFillAnim");
}

void WinStreakMultiplierBadge::PlayBadgeFlyAnimationAfterPass(Action onReachedToTarget) {
  _onReachedToTarget = std::move(onReachedToTarget);
  CallAfter(this, 0.4f, [this] { PlayBadgeFlyAnimation(); });
}

void WinStreakMultiplierBadge::PlayBadgeFlyAnimation() {
  const auto gage = meta::RewardTargetHelper::TryGetTarget(meta::RewardTargetType::MultiplierGage);
  flight.StartingFrom = GetNode();
  flight.GoingTo = gage.rect;
  // Takes only what the gage still lacks: filling from 1.5 to 2 passes on 2 / 1.5, about 1.33. The
  // exchange empties the member, so a later flight cannot run the same callback again.
  meta::CurvedCollect::Build(flight)
      .SetOnSingleComplete(
          [gage, factor = _multiplyAmount / gageFactor, done = std::exchange(_onReachedToTarget, nullptr)] {
            MultiplierManager::UpdateDividerOnStart(factor);
            HitGage(gage);
            Invoke(done);
            AudioManager::PlayAudio(AudioType::RewardBoostersHitToButton);
          })
      .Play();
}

void WinStreakMultiplierBar::OnStart() {
  if (!Streak::IsOpen()) return GetNode().SetActive(false);
  const int streak = Streak::GetWinStreak();
  _endStreak = std::clamp(streak, 0, Streak::MAX_WIN_STREAK);
  const bool isAfterWin = !forFailScreen && _endStreak > 0 && meta::MenuFlowManagerBase::IsAfterWin();
  // The win that opened the feature did not count.
  const bool gainedStage =
      isAfterWin && streak <= Streak::MAX_WIN_STREAK && gameplay::LevelHelper::GetLevelIndex() != Streak::OpenLevel();
  // A streak of 3 after a counted win runs from 2 to 3. A streak of 8 is clamped to 7 and stays
  // there, since that win added no stage.
  _startStreak = _endStreak - (gainedStage ? 1 : 0);

  slider->SetValue(ShareOfBar(_startStreak));
  for (int i = 0; i < std::ssize(stageTexts); ++i) stageTexts[i]->SetText(FactorText(Streak::GetMultiplierAmount(i)));
  // Tests the end stage, not the start: after the first win the badge must already be visible at
  // stage 0 to play its clip.
  badge->GetNode().SetActive(_endStreak != 0);
  const float startFactor = Streak::GetMultiplierAmount(_startStreak);
  badge->UpdateMultiplierAmount(startFactor);
  // The gage holds the streak as the bar shows it, behind whatever stands in front of the map until the bar fills.
  badge->gageFactor = startFactor;
  MultiplierManager::UpdateDividerOnStart(startFactor);
}

// On a bar that was already full both ends are 3, so the slider and text stay still, yet the badge
// flies with a ratio of 1 and onComplete runs when it lands.
void WinStreakMultiplierBar::PlayProgressAnimation(Action onComplete) {
  const float endFactor = Streak::GetMultiplierAmount(_endStreak);
  badge->PlayFillAnimation(endFactor, std::move(onComplete));
  sliderFillAnimation->Play("Fill");
  slider->TweenTo(ShareOfBar(_endStreak), kFillSeconds);
  // Only its text counts: the badge already carries the factor it fills to.
  TweenFloat(this, Streak::GetMultiplierAmount(_startStreak), endFactor, kFillSeconds,
             [this](float factor) { badge->multiplierText->SetText(FactorText(factor)); });
}

void WinStreakMultiplierFlowItem::Process(Action onComplete) {
  auto* bar = Scenes::Root().GetInChildren<WinStreakMultiplierBar>();
  // With nothing to animate, the callback runs at once so that the flow is not left waiting.
  if (!_isAfterWin || !Streak::IsOpen() || Streak::GetWinStreak() <= 0 || !bar) return Invoke(onComplete);
  bar->PlayProgressAnimation(std::move(onComplete));
}

}  // namespace belay::live_events
