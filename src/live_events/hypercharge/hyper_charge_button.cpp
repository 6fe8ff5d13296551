/*
 * Shows the progress of hypercharge on its menu button and the effects on the play button. After a
 * win the dial first shows the count before it; OnProgressAnimationStart then makes it fill up to
 * the current count, and OnProgressAnimationComplete reports the end. OnActivationScreenClosed
 * finally turns the dial and the play button to their active look.
 */
#include "live_events/hypercharge/hyper_charge_button.h"

#include "engine/animation/tween.h"
#include "framework/audio/audio_manager.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/progress/level_helper.h"
#include "live_events/hypercharge/hyper_charge_helper.h"
#include "meta/flow/menu_flow_manager_base.h"

namespace belay::live_events {
namespace {

using Helper = HyperChargeHelper;
using meta::MenuFlowManagerBase;

void SetAllActive(const std::vector<Handle<Node>>& nodes, bool active) {
  for (const Handle<Node>& node : nodes) node->SetActive(active);
}

}  // namespace

void HyperChargeProgressVisual::OnStart() {
  if (prepareOnStart) ShowActive();
}

void HyperChargeProgressVisual::PrepareForButton(bool afterWin) {
  infoPanelParent->SetActive(Helper::IsOpen());
  deactiveObject->SetActive(true);
  SetAllActive({progressObject, activeObject, progressImageActive}, false);
  // No win has been counted before the open level is passed, so the dial stays at zero with its
  // progress part hidden.
  if (gameplay::LevelHelper::GetLevelIndex() <= Helper::OpenLevel()) return ShowCount(0);

  // Uses the uncapped count. After the twelfth win it shows 11 and leaves the last part to the
  // animation; after the thirteenth it gives 12 and shows the dial as active. A capped count would
  // fall back to 11 after every further win.
  const int shown = std::max(Helper::CumulativeWinCount() - (afterWin ? 1 : 0), 0);
  if (shown >= Helper::MAX_WIN_COUNT) return ShowActive();
  progressObject->SetActive(true);
  ShowCount(shown);
  Helper::OnActivationScreenClosed.Subscribe(this, [this] { ShowActive(); });
}

void HyperChargeProgressVisual::PlayProgressAnimation(Action onComplete) {
  CallAfter(this, progressAnimationSFXDelay, [] { AudioManager::PlayAudio(AudioType::HyperchargeAddProgress); });
  animator->Play(kProgressClip);
  // Starts from the fill on display, so PrepareForButton must have run. With the default values
  // the fill moves from 0.5 to 0.85 seconds and the sound follows at 1.15; the text changes when
  // the fill is done.
  TweenField(*progressImage, progressImage->fillAmount, FillFor(Helper::WinCount()), progressAnimationDuration)
      .SetDelay(progressAnimationDelay)
      .SetEase(progressAnimationCurve)
      .OnComplete([this, onComplete = std::move(onComplete)] {
        ShowCount(Helper::WinCount());
        Invoke(onComplete);
      });
}

float HyperChargeProgressVisual::FillFor(int wins) const {
  // Three wins of twelve with an end value of 1 give 0.25. The cast keeps the division from being
  // done in integers.
  return progressImageDeathEndValue * static_cast<float>(wins) / Helper::MAX_WIN_COUNT;
}

void HyperChargeProgressVisual::ShowCount(int wins) {
  progressImage->fillAmount = FillFor(wins);
  progressText->SetText(fmt::format("{}/{}", wins, Helper::MAX_WIN_COUNT));
}

void HyperChargeProgressVisual::ShowActive() {
  progressImage->fillAmount = progressImageDeathEndValue;
  progressText->SetText("Active");
  SetAllActive({progressObject, activeObject, progressImageActive}, true);
}

void HyperChargeButton::OnCreate() {
  // With hypercharge off the button removes itself before it listens to anything.
  if (!Helper::IsEnable()) return GetNode().Destroy();
  button->AddListener(this, [] { ScreenManager::ShowScreen(ScreenType::HyperChargeScreen); });
  Helper::OnProgressAnimationStart.Subscribe(
      this, [this] { progressVisual->PlayProgressAnimation([] { Helper::OnProgressAnimationComplete.Raise(); }); });
}

void HyperChargeButton::OnStart() { progressVisual->PrepareForButton(MenuFlowManagerBase::IsAfterWin()); }

void PlayButtonHyperChargeExtension::OnStart() {
  // True just after the win that fills the charge. The effects then wait for the activation screen
  // to close; at later starts with a full charge they are on at once.
  const bool awaitsActivation = MenuFlowManagerBase::IsAfterWin() && Helper::ShouldShowActivationScreenFlow();
  SetAllActive(effects, Helper::IsHyperChargeActive() && !awaitsActivation);
  SetAllActive(onActivationEffects, false);
  Helper::OnActivationScreenClosed.Subscribe(this, [this] {
    SetAllActive(effects, true);
    SetAllActive(onActivationEffects, true);
  });
}

}  // namespace belay::live_events
