#pragma once

#include "engine/ui/slider.h"
#include "live_events/multipliers/multiplier_collectibles.h"

namespace belay::live_events {

// Rides the bar with the streak's factor, and takes it to the gage.
class WinStreakMultiplierBadge : public Component {
 public:
  views::CurvedCollectParameters flight;
  Handle<Text> multiplierText;
  // Its "WinStreakMultiplierBadgeFillAnim" ends by calling PlayBadgeFlyAnimation.
  Handle<Animator> animation;
  // What the gage already holds of the streak; the badge brings it the rest.
  float gageFactor = 1;

  void UpdateMultiplierAmount(float amount);
  // The factor it takes to the gage.
  float MultiplierAmount() const { return _multiplyAmount; }
  // Counts from the factor shown up to that amount as the bar fills, and takes it to the gage.
  void PlayFillAnimation(float amount, Action onReachedToTarget);
  void PlayBadgeFlyAnimation();
  void PlayBadgeFlyAnimationAfterPass(Action onReachedToTarget);

 private:
  float _multiplyAmount = 1;
  Action _onReachedToTarget;
};

// The seven stages of the win streak. After a win it starts one stage short, and waits to be filled.
class WinStreakMultiplierBar : public Component {
 public:
  static constexpr float kFillSeconds = 0.5f;
  // The badge's flight to the gage leaves this long into the fill, so that it lands as the bar fills: the gage never
  // reads a stage short of the bar.
  static constexpr float kFlightLeaves = 0.15f;

  Handle<Slider> slider;
  Handle<WinStreakMultiplierBadge> badge;
  std::vector<Handle<Text>> stageTexts;
  // Plays "Fill".
  Handle<Animator> sliderFillAnimation;
  bool forFailScreen = false;

  // Both complete when the badge has reached the gage.
  void PlayProgressAnimation(Action onComplete);
  void PlayBadgeFlyAnimation(Action onComplete) { badge->PlayBadgeFlyAnimationAfterPass(std::move(onComplete)); }

 protected:
  void OnStart() override;

 private:
  int _startStreak = 0;
  int _endStreak = 0;
};

class WinStreakMultiplierFlowItem : public meta::IFlowItem {
 public:
  explicit WinStreakMultiplierFlowItem(bool isAfterWin) : _isAfterWin(isAfterWin) {}
  void Process(Action onComplete) override;

 private:
  bool _isAfterWin;
};

// 140 high.
WinStreakMultiplierBar& AddWinStreakBar(Node& parent, float width);

}  // namespace belay::live_events
