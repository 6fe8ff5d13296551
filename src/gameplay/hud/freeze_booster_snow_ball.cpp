/*
 * Plays the snowball's flight as one sequence: wait, fly, report the arrival, then shrink and
 * hide.
 */
#include "gameplay/hud/freeze_booster_snow_ball.h"

#include "engine/animation/tween.h"

namespace belay::gameplay {

void FreezeBoosterSnowBall::MoveToTarget(Vec2 startPosition, Vec2 targetPosition, Action onMoveComplete) {
  // The move curve alone sets the length of the flight. The linear tween passes plain seconds to
  // both curves, so any easing comes from the curves themselves.
  const float duration = moveCurve.EndTime();
  const auto fly = [this, startPosition, targetPosition](float time) {
    GetNode().visible = true;
    GetNode().Scaled(scaleCurve.Evaluate(time));
    GetNode().SetGlobalPosition(Lerp(startPosition, targetPosition, moveCurve.Evaluate(time)));
  };
  Sequence(this)
      .AppendInterval(moveDelay)
      .Append(TweenFloat(this, 0, duration, duration, fly).SetEase(Ease::Linear))
      .AppendCallback(std::move(onMoveComplete))
      .Append(TweenScale(GetNode(), 0, 0.2f))
      .AppendCallback([this] { GetNode().visible = false; });
}

}  // namespace belay::gameplay
