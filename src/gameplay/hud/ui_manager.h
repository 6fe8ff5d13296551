#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"
#include "gameplay/boosters/booster_types.h"

namespace belay::inline framework {
class VanuButton;
}

namespace belay::gameplay {

class FreezeBoosterSnowBall;

// The head-up display of a level: caption, countdown, low-time warning and the time-freeze effect.
class UIManager final : public Component {
 public:
  static Handle<UIManager> instance();

  Handle<Node> hudWithTime;
  Handle<Node> hudWithoutTime;
  // What both variants share: coins, settings, restart and other features' pieces.
  Handle<Node> controls;
  Handle<Animator> timeIconAnimator;
  Handle<Text> timeRemainingText;
  std::array<Handle<Text>, 2> currentLevelTexts;
  Handle<Animator> timerAnimator;
  // Where the snowball starts.
  Handle<VanuButton> boosterTimeFreezeButton2;
  Handle<VanuButton> boosterTimeFreezeButton;
  Handle<Node> boosterFreezeTimer;
  Handle<Slider> boosterFreezeTimerSlider;
  Handle<Node> boosterFreezeAboveParticles;
  Handle<FreezeBoosterSnowBall> boosterFreezeSnowBall;
  Handle<Node> boosterFreezeHitAnimation;
  // The frost at the display's edges. It and the warning come and go by their alpha.
  Handle<Node> boosterFreezeFrost;
  Handle<Node> hyperChargeActivationParticle;
  Handle<Node> hyperChargeActiveParticle;
  Handle<Image> hudBgImage;
  Handle<Image> hudLevelBgImage;
  Color hudBgHyperChargeColor;
  Handle<Node> noTimeWarning;
  // Where the snowball lands.
  Handle<Node> LevelInfoPlate;
  Handle<Node> boosterBar;

  void Init(bool hasTimeLimit, int levelIndex);
  void UpdateTimeRemainingText(float timeRemaining);
  void OnTimeStart() { timeIconAnimator->SetEnabled(true); }
  void OnTimeStop() { timeIconAnimator->SetEnabled(false); }
  void OnHyperChargeActivation();
  void DisableHud();
  // The boosters and the timer make way while the level waits on what follows its failure, and come back when it plays
  // on. The failure's card stands over the timer, which it would cover only in part on some windows.
  void ShowLevelControls(bool shown);
  // The free skip stays hidden, however many attempts a level takes.
  void EnableSkipButton() {}
  void OnSkipClicked();
  void OnRestartClicked();
  void RefreshBoosterStates();

 protected:
  void OnCreate() override;

 private:
  void OnBoosterStateChanged(BoosterType type, BoosterStateChange change);
  void OnBoosterTimeFreezeClicked();
  void PlayFreezeEffect();
  void ShowFreezeObjects(bool shown);
  void SetWarning(bool on);

  Tween _noTimeWarningTween;
  Tween _freezeEffect;
  Tween _controlsFade;
};

}  // namespace belay::gameplay
