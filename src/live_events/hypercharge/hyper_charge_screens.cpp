/*
 * Fills three screens and runs their exits: one shows progress or a lock, one flies an emblem to
 * the play button, and one fires lightning into a level. The info and activation screens report
 * through TriggerOnComplete, while the in-game screen calls the onComplete handed over in its
 * parameters. That last screen is a matter of timing: Prepare sets up the fade and the strikes
 * side by side, and Strike serves one target at a time.
 */
#include "live_events/hypercharge/hyper_charge_screens.h"

#include "engine/core/random.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "framework/audio/audio_manager.h"
#include "live_events/hypercharge/hyper_charge_helper.h"
#include "live_events/hypercharge/lightning.h"
#include "meta/presentation/reward_target.h"

namespace belay::live_events {

using Helper = HyperChargeHelper;

void HyperChargeScreen::PrepareOnce() {
  // Continue and exit share this, so either one triggers completion before hiding; the lock
  // panel's back button only hides.
  const auto finish = [this] {
    TriggerOnComplete();
    HideScreen();
  };
  continueButton->AddListener(this, finish);
  exitButton->AddListener(this, finish);
  lockPanelBackButton->AddListener(this, [this] { HideScreen(); });
}

void HyperChargeScreen::Prepare(const BaseScreenParameters& parameters) {
  OnCompleteScreen::Prepare(parameters);
  lockPanel->SetActive(!Helper::IsOpen());
  continueButton->GetNode().SetActive(Helper::IsOpen());
  lockText->SetText(fmt::format("Hypercharge will unlock at Level {}!", Helper::OpenLevel()));
  progressSlider->SetValue(static_cast<float>(Helper::WinCount()) / Helper::MAX_WIN_COUNT);
  progressText->SetText(fmt::format("{}/{}", Helper::WinCount(), Helper::MAX_WIN_COUNT));
  activationInfoText->SetActive(!Helper::IsHyperChargeActive());
  infoText->SetText(Helper::IsHyperChargeActive()
                        ? "Hypercharge is active until you fail!"
                        : fmt::format("Beat {} levels to activate the Hypercharge!", Helper::MAX_WIN_COUNT));
}

void HyperChargeActivationScreen::PrepareOnce() {
  AudioManager::PlayAudio(AudioType::HyperchargeActivationScreenOpen);
  infoText->SetText("Hypercharge is active until you <color=#ff0044>fail!</color>");
  continueButton->AddListener(this, [this] { OnContinue(); });
}

void HyperChargeActivationScreen::OnContinue() {
  // Only the rectangle is needed, and it must be in place before Play gets the parameters.
  const auto [target, rect] = meta::RewardTargetHelper::TryGetTarget(meta::RewardTargetType::PlayButton);
  collectParameters.goingTo = rect;
  meta::CurvedCollect2Manager::Play(collectParameters)->OnSequenceComplete.Subscribe(this, [this] {
    TriggerOnComplete();
  });
  HideScreen();
}

void HyperChargeInGameScreen::Prepare(const BaseScreenParameters& parameters) {
  constexpr float kBoltSeconds = 2;
  BaseScreen::Prepare(parameters);
  const auto& request = ParametersAs<HyperChargeInGameScreenParameters>(parameters);
  AudioManager::PlayAudio(AudioType::HyperchargeInGameScreenOpen);
  TweenAlpha(*canvasGroup, 0, hideScreenDuration).SetDelay(hideScreenDelay).OnComplete([this] { HideScreen(); });

  // In the world, where the bolts outlast the screen.
  const Handle<Node> bolts = Scenes::Root().AddChild("Lightning").SortedAt(SortingLayer::Collect);
  // One interval comes before each strike, so the first pause is shortened by that much. With a
  // delay of 0.85 and an interval of 0.1, strikes come at 0.85, 0.95 and so on. With no targets
  // nothing is taken off, and onComplete runs at 0.85.
  const float lead = request.targetPositionItems.empty() ? 0 : lightningInterval;
  const Sequence strikes = Sequence(this).AppendInterval(std::max(lightningStartDelay - lead, 0.0f));
  for (const HyperChargeTargetPositionItem& target : request.targetPositionItems) {
    // The target is copied, as the strike runs after Prepare has returned.
    strikes.AppendInterval(lightningInterval).AppendCallback([this, target, is2D = request.is2D, bolts] {
      Strike(target, is2D, *bolts);
    });
  }
  strikes.AppendCallback([onComplete = request.onComplete] { Invoke(onComplete); })
      .AppendInterval(kBoltSeconds)
      .AppendCallback([bolts] { bolts->Destroy(); });
}

void HyperChargeInGameScreen::Strike(const HyperChargeTargetPositionItem& target, bool is2D, Node& bolts) {
  Invoke(target.callback);
  // In 2D the target takes on the start's depth, so the bolt stays in one plane.
  const Vec3 end = is2D ? Vec3(Vec2(target.targetPosition), lightningStartZValue) : target.targetPosition;
  Random& random = Random::Cosmetic();
  for (const Node::Builder& prefab : directionalLightningPrefabs) {
    const Vec2 start = Vec2(Camera::Main().position) + Vec2{random.Range(lightningStartMin.x, lightningStartMax.x),
                                                            random.Range(lightningStartMin.y, lightningStartMax.y)};
    bolts.Build("Bolt", prefab).Get<DirectionalLightning>()->MoveTween(Vec3(start, lightningStartZValue), end);
  }
}

}  // namespace belay::live_events
