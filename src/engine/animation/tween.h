#pragma once

#include <functional>

#include "engine/animation/easing.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace belay::inline engine {

class Graphic;
class Node;
struct TweenState;

enum class LoopType { Restart, Yoyo };
inline constexpr int kLoopForever = -1;

// A handle to a running tween. It starts moving in the tween step of this frame or the next, reads its start value
// when its delay is over, and dies silently with its owner. Every call on an ended or empty handle is harmless.
class Tween {
 public:
  Tween() = default;
  explicit Tween(TweenState& state);

  // OutQuad unless set.
  Tween SetEase(Ease ease) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetTimeBase(TimeBase base) const;
  Tween SetTimeScale(float scale) const;
  // A second owner: the tween ends with whichever goes first. Usually `WhileEnabled()`.
  Tween SetOwner(Owner owner) const;
  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  Tween Pause() const;
  Tween Play() const;
  // Jumps to that time after the delay, running the callbacks that lie on the way forward.
  void Goto(float seconds) const;
  // Ends it where it is, without its completion.
  void Kill() const;
  // Jumps to the end and runs its completion.
  void Complete() const;

  bool IsActive() const;
  // With its delay and its loops.
  float Duration() const;

  // `co_await tween` waits until it has completed or been killed.
  Until operator co_await() const;

 protected:
  friend class Sequence;
  Handle<TweenState> _state;
};

// Tweens and callbacks on one timeline. A tween put in a sequence belongs to it and must be set up beforehand.
// Steps due at the same time run in the order in which they were added.
class Sequence : public Tween {
 public:
  // An empty handle.
  Sequence() = default;
  explicit Sequence(Owner owner);

  // After all that is in it so far.
  Sequence Append(Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action action) const;
  // Together with what was last appended.
  Sequence Join(Tween tween) const;
  Sequence Insert(float time, Tween tween) const;
  Sequence InsertCallback(float time, Action action) const;
};

Tween TweenFloat(Owner owner, float from, float to, float duration, std::function<void(float)> set);

// Each of these is owned by what it changes.
Tween TweenPosition(Node& node, Vec2 to, float duration);
Tween TweenGlobalPosition(Node& node, Vec2 to, float duration);
Tween TweenOffset(Node& node, Vec2 to, float duration);
Tween TweenSize(Node& node, Vec2 to, float duration);
Tween TweenScale(Node& node, Vec2 to, float duration);
Tween TweenScale(Node& node, float to, float duration);
Tween TweenRotation(Node& node, float toDegrees, float duration);
Tween TweenAlpha(Node& node, float to, float duration);
Tween TweenColor(Graphic& graphic, Color to, float duration);
// Any other number that lives in `target`: `TweenField(image, image.fillAmount, 1, 0.3f)`.
Tween TweenField(Object& target, float& field, float to, float duration);

// Ends the tweens and sequences that this owns, without their completions.
void KillTweens(Owner owner);

// Called by the frame loop.
void StepTweens();

}  // namespace belay::inline engine
