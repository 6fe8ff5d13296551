/*
 * Owns the free-running tweens in one list and moves them on each frame. A step goes through
 * Tween::Goto to Seek, which handles delay, start and loops, and on to Show, which applies the
 * value and seeks the steps of a sequence in turn. Adopted tweens leave the list and are driven by
 * their parent. Ended tweens are only marked during a step and erased after it.
 */
#include "engine/animation/tween_state.h"

#include <limits>

namespace belay::inline engine {
namespace {

// Rounding must not make a tween last one frame more.
constexpr float kSlack = 1e-5f;

// Adopted tweens leave a gap until the next step.
std::vector<std::unique_ptr<TweenState>>& Running() {
  // Never deleted, so tweens can still be reached while other statics are destroyed at exit.
  static auto* tweens = new std::vector<std::unique_ptr<TweenState>>;
  return *tweens;
}

void Notify(const Action& action) {
  // Runs a copy, as the callback may replace the very action it was called from.
  if (action) CallGuarded(Action(action));
}

}  // namespace

TweenState& TweenState::Create(Owner owner, float duration) {
  TweenState& tween = *Running().emplace_back(std::make_unique<TweenState>());
  tween.owner = owner;
  tween.duration = std::max(duration, 0.0f);
  return tween;
}

std::unique_ptr<TweenState> TweenState::Adopt(TweenState& tween) {
  // Searched from the back, because a tween is usually adopted soon after it is created.
  const auto slot = std::find_if(Running().rbegin(), Running().rend(), [&](auto& t) { return t.get() == &tween; });
  return slot != Running().rend() ? std::move(*slot) : nullptr;
}

float TweenState::TotalDuration() const {
  // A delay of 0.5 with 3 loops of 1 s gives 3.5.
  return loops == kLoopForever ? std::numeric_limits<float>::infinity() : delay + duration * static_cast<float>(loops);
}

void TweenState::Seek(float time) {
  const bool atEnd = time + kSlack >= TotalDuration();
  // A finished tween ignores further seeks past its end but answers earlier times, which a
  // sequence playing backwards needs.
  if (!IsActive() || time + kSlack < delay || (finished && atEnd)) return;
  if (!std::exchange(started, true)) {
    Notify(onStart);
    if (capture && IsActive()) capture();
  }

  const float played = std::max(time - delay, 0.0f);
  // At the end the division would give one loop too many: 2 loops of 1 s at time 2 give 2, but the
  // last loop is 1.
  const int currentLoop = atEnd ? loops - 1 : duration > 0 ? static_cast<int>(played / duration) : 0;
  const auto isBackwards = [&] { return loopType == LoopType::Yoyo && loop % 2 == 1; };
  for (; loop < currentLoop; ++loop) {
    // Each loop passed over is shown at its end, so that steps skipped by a long frame still run
    // their callbacks before they are rearmed.
    Show(duration, isBackwards());
    for (Step& step : steps) step.tween->Rearm();
  }
  loop = currentLoop;
  finished = atEnd;
  Show(atEnd ? duration : played - duration * static_cast<float>(loop), isBackwards());
  if (IsActive()) Notify(onUpdate);
}

void TweenState::Show(float timeInLoop, bool backwards) {
  const float time = backwards ? duration - timeInLoop : timeInLoop;
  if (apply && IsActive()) {
    // Without a duration there is nothing to divide by, and the tween counts as complete.
    const float t = duration > 0 ? time / duration : 1;
    CallGuarded(apply, curve.keys.empty() ? Evaluate(ease, t) : curve.Evaluate(t));
  }
  // By index, as a callback may add steps.
  for (size_t i = 0; i < steps.size() && IsActive(); ++i) {
    // The reference survives growth of the vector, since each step's tween is a separate
    // allocation.
    TweenState& step = *steps[i].tween;
    const bool wasFinished = step.finished;
    step.Seek(time - steps[i].start);
    // Notifies only on the change to finished. Unlike Goto it does not retire the step, which may
    // have to play again in the next loop.
    if (step.finished && !wasFinished && step.IsActive()) Notify(step.onComplete);
  }
}

// Leaves `started` set, so a replay neither runs onStart again nor reads a new start value.
void TweenState::Rearm() {
  finished = false;
  loop = 0;
  for (Step& step : steps) step.tween->Rearm();
}

void KillTweens(Owner owner) {
  for (const auto& tween : Running()) {
    // Only marks the tweens, so the list stays intact when a callback calls this during a step.
    if (tween && (tween->owner == owner || (owner != kForever && tween->secondOwner == owner))) tween->Retire();
  }
}

void StepTweens() {
  auto& tweens = Running();
  // Those that a callback starts wait for the next frame.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    // A callback may add tweens and reallocate the list, so the loop keeps an index and the
    // state's own address, not an iterator.
    TweenState* tween = tweens[i].get();
    if (!tween || tween->paused || !tween->IsActive()) continue;
    const float step = Time::DeltaTime(tween->timeBase) * tween->timeScale;
    // Goto counts from the end of the delay and adds it back, so it is subtracted here.
    if (step > 0) Tween(*tween).Goto(static_cast<float>(tween->elapsed + step) - tween->delay);
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween || !tween->IsActive(); });
}

}  // namespace belay::inline engine
