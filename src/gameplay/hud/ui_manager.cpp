/*
 * Drives what a level's HUD shows from calls made by the game and from booster events. Init picks
 * the variant with or without a countdown, and that choice later decides whether time updates have
 * any effect. A click on the freeze button reports the booster as used and sends the snowball off;
 * its landing starts the frost and the draining bar. The warning, the freeze and the fading
 * controls each keep their own tween, which is killed before a new one replaces it.
 */
#include "gameplay/hud/ui_manager.h"

#include "framework/ui/vanu_button.h"
#include "gameplay/boosters/booster_controller.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/hud/freeze_booster_snow_ball.h"

namespace belay::gameplay {
namespace {

constexpr float kWarningSeconds = 10;
constexpr float kFadeSeconds = 0.5f;

constinit Handle<UIManager> current;

// Both bounds belong to the more urgent state: 30 gives "Timer_Text_Under30" and 15 gives
// "Timer_Text_Under15", while 30.5 is still calm.
std::string_view TimerState(float timeRemaining) {
  if (timeRemaining <= 15) return "Timer_Text_Under15";
  return timeRemaining <= 30 ? "Timer_Text_Under30" : "Timer_Text_Calm";
}

}  // namespace

Handle<UIManager> UIManager::instance() { return current; }

void UIManager::OnCreate() {
  current = this;
  BoosterController::OnBoosterStateChanged.Subscribe(
      this, [this](BoosterType type, BoosterStateChange change) { OnBoosterStateChanged(type, change); });
  boosterTimeFreezeButton->onClick.Subscribe(this, [this] { OnBoosterTimeFreezeClicked(); });
  boosterFreezeFrost->alpha = noTimeWarning->alpha = 0;
  ShowFreezeObjects(false);
}

void UIManager::Init(bool hasTimeLimit, int levelIndex) {
  for (const Handle<Text>& text : currentLevelTexts) text->SetText(fmt::format("Level {}", levelIndex));
  hudWithTime->SetActive(hasTimeLimit);
  hudWithoutTime->SetActive(!hasTimeLimit);
}

void UIManager::UpdateTimeRemainingText(float timeRemaining) {
  // Without a countdown there is nothing to warn of.
  if (!hudWithTime->IsActive()) return;
  // Fractions are cut off, so 65.9 becomes 65 and shows "01:05". A negative time shows as "00:00".
  const int seconds = static_cast<int>(std::max(timeRemaining, 0.0f));
  timeRemainingText->SetText(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
  const std::string_view state = TimerState(timeRemaining);
  // Played only on a change of state, since playing it again at each update would keep restarting
  // the animation.
  if (timerAnimator->CurrentState() != state) timerAnimator->Play(state);
  SetWarning(timeRemaining <= kWarningSeconds);
}

// The tween doubles as the flag: it loops forever, so it is active exactly while the warning is
// on. Repeated calls with the same value therefore leave the blinking undisturbed, and turning it
// off must reset the alpha, which may be anywhere between 0 and 1.
void UIManager::SetWarning(bool on) {
  if (on == _noTimeWarningTween.IsActive()) return;
  _noTimeWarningTween.Kill();
  noTimeWarning->alpha = 0;
  if (on) _noTimeWarningTween = TweenAlpha(*noTimeWarning, 1, kFadeSeconds).SetLoops(kLoopForever, LoopType::Yoyo);
}

void UIManager::OnHyperChargeActivation() {
  hyperChargeActivationParticle->SetActive(true);
  hyperChargeActiveParticle->SetActive(true);
  TweenColor(*hudBgImage, hudBgHyperChargeColor, 0.2f);
  TweenColor(*hudLevelBgImage, hudBgHyperChargeColor, 0.2f);
}

void UIManager::DisableHud() {
  for (const Handle<Node>& part : {hudWithTime, hudWithoutTime, controls}) part->SetActive(false);
  // With hudWithTime inactive, UpdateTimeRemainingText returns early and could no longer end the
  // warning, so it is ended here.
  SetWarning(false);
}

void UIManager::ShowLevelControls(bool shown) {
  constexpr float kFadeSeconds = 0.2f;
  _controlsFade.Kill();
  // Starts from the present alpha, so a call in the middle of a fade turns it around without a
  // jump. The bar and the HUD's background share one value.
  _controlsFade = TweenFloat(this, boosterBar->alpha, shown ? 1 : 0, kFadeSeconds,
                             [this](float alpha) { boosterBar->alpha = hudBgImage->GetNode().alpha = alpha; });
}

void UIManager::OnSkipClicked() { GameController::instance()->LevelSkip(); }

void UIManager::OnRestartClicked() { GameController::instance()->LevelRestart(); }

void UIManager::RefreshBoosterStates() { BoosterController::RefreshButtons(); }

void UIManager::OnBoosterStateChanged(BoosterType type, BoosterStateChange change) {
  if (type == BoosterType::TimeFreeze) boosterTimeFreezeButton->GetNode().SetActive(IsSelected(change.newState));
}

void UIManager::OnBoosterTimeFreezeClicked() {
  BoosterController::TriggerOnBoosterUsed(BoosterType::TimeFreeze);
  // The effect waits for the landing, though the booster already counts as used from the click.
  boosterFreezeSnowBall->MoveToTarget(boosterTimeFreezeButton2->GetNode().GlobalPosition(),
                                      LevelInfoPlate->GlobalPosition(), [this] { PlayFreezeEffect(); });
}

void UIManager::PlayFreezeEffect() {
  // The flight and the thaw take up the rest of the freeze.
  constexpr float kIcedSeconds = GameController::BoosterFreezeTime - 1;
  const Handle<Slider> bar = boosterFreezeTimerSlider;
  const auto drain = [bar](float value) { bar->SetValue(value); };

  ShowFreezeObjects(true);
  bar->SetValue(1);
  _freezeEffect.Kill();
  // The frost's fade-in is taken out of the drain, so both together last kIcedSeconds. If
  // BoosterFreezeTime were 10, that would be 0.5 seconds of frosting and 8.5 of draining, then 0.5
  // of thawing.
  _freezeEffect = Sequence(this)
                      .Append(TweenAlpha(*boosterFreezeFrost, 1, kFadeSeconds))
                      .Append(TweenFloat(bar, 1, 0, kIcedSeconds - kFadeSeconds, drain).SetEase(Ease::Linear))
                      .AppendCallback([this] { ShowFreezeObjects(false); })
                      .Append(TweenAlpha(*boosterFreezeFrost, 0, kFadeSeconds));
}

void UIManager::ShowFreezeObjects(bool shown) {
  for (const Handle<Node>& part : {boosterFreezeTimer, boosterFreezeAboveParticles, boosterFreezeHitAnimation}) {
    part->SetActive(shown);
  }
}

}  // namespace belay::gameplay
