/*
 * Creates tweens and sequences and steers them through handles. A factory makes a TweenState,
 * which the frame step drives, and returns a handle whose setters write into that state. Goto is
 * the common way forward for the frame step and for Complete: it seeks the state, and ends it when
 * the seek has reached the end. A sequence takes the states of its tweens over, so that they
 * follow its clock alone.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_state.h"
#include "engine/render/graphic.h"
#include "engine/scene/node.h"

namespace belay::inline engine {
namespace {

// The field's type is deduced apart from the value's, so lvalues and temporaries both work.
template <class Field, class T>
void Assign(const Handle<TweenState>& state, Field TweenState::*field, T&& value) {
  if (state) state.Get()->*field = std::forward<T>(value);
}

// The tween only runs while its target lives, so the accessors may hold plain references into it.
template <class T, class Get, class Set>
Tween TweenProperty(Object& target, T to, float duration, Get get, Set set) {
  TweenState& state = TweenState::Create(target, duration);
  // The start value is read when the capture runs, not here, so a later step of a sequence begins
  // where an earlier one left the value. The reference to the state holds because the action lives
  // inside that state, and adoption moves the pointer, not the object.
  state.capture = [&state, to, get, set] {
    state.apply = [from = get(), to, set](float t) { set(Lerp(from, to, t)); };
  };
  return Tween(state);
}

// The field must live inside the target, as the target's life is all that guards the reference. T
// is deduced from both the field and the goal, so their types must match.
template <class T>
Tween TweenMember(Object& target, T& field, T to, float duration) {
  return TweenProperty(
      target, to, duration, [&field] { return field; }, [&field](T value) { field = value; });
}

// Having no duration, it finishes on the first seek that reaches it, and its completion is the
// callback.
Tween Callback(Action action) { return Tween(TweenState::Create(kForever, 0)).OnComplete(std::move(action)); }

}  // namespace

Tween::Tween(TweenState& state) : _state(state) {}

Tween Tween::SetEase(Ease ease) const { return Assign(_state, &TweenState::ease, ease), *this; }
Tween Tween::SetEase(Curve curve) const { return Assign(_state, &TweenState::curve, std::move(curve)), *this; }
Tween Tween::SetDelay(float seconds) const { return Assign(_state, &TweenState::delay, seconds), *this; }
Tween Tween::SetTimeBase(TimeBase base) const { return Assign(_state, &TweenState::timeBase, base), *this; }
Tween Tween::SetTimeScale(float scale) const { return Assign(_state, &TweenState::timeScale, scale), *this; }
Tween Tween::SetOwner(Owner owner) const { return Assign(_state, &TweenState::secondOwner, owner), *this; }
Tween Tween::OnStart(Action action) const { return Assign(_state, &TweenState::onStart, action), *this; }
Tween Tween::OnUpdate(Action action) const { return Assign(_state, &TweenState::onUpdate, action), *this; }
Tween Tween::OnComplete(Action action) const { return Assign(_state, &TweenState::onComplete, action), *this; }
Tween Tween::Pause() const { return Assign(_state, &TweenState::paused, true), *this; }
Tween Tween::Play() const { return Assign(_state, &TweenState::paused, false), *this; }

Tween Tween::SetLoops(int count, LoopType type) const {
  // A negative count means endless, and 0 is raised to 1.
  Assign(_state, &TweenState::loops, count < 0 ? kLoopForever : std::max(count, 1));
  Assign(_state, &TweenState::loopType, type);
  return *this;
}

void Tween::Goto(float seconds) const {
  if (!IsActive()) return;
  TweenState& state = *_state;
  state.elapsed = state.delay + seconds;
  state.Seek(state.delay + seconds);
  // Callbacks run by the seek may have killed the tween, and then its completion must not run.
  if (!state.finished || !state.IsActive()) return;
  // Retired before the completion runs, so a callback that calls Complete or Goto on this tween
  // finds it inactive and cannot run the completion again.
  state.Retire();
  if (state.onComplete) CallGuarded(state.onComplete);
}

void Tween::Kill() const {
  if (_state) _state->Retire();
}

void Tween::Complete() const {
  if (!IsActive()) return;
  // An endless tween has an infinite total, so it is cut off after the present loop: in the third
  // loop `loop` is 2 and the count becomes 3.
  if (_state->loops == kLoopForever) _state->loops = _state->loop + 1;
  Goto(_state->TotalDuration());
}

bool Tween::IsActive() const { return _state && _state->IsActive(); }

float Tween::Duration() const { return _state ? _state->TotalDuration() : 0; }

Until Tween::operator co_await() const {
  // Captures a copy of the handle, so the awaited one may be a temporary. A step in a sequence is
  // not retired when it ends, hence the check of `finished` as well.
  return Until([tween = *this] { return !tween.IsActive() || tween._state->finished; });
}

Sequence::Sequence(Owner owner) : Tween(TweenState::Create(owner, 0)) {}

// Marks the present end as the place for this tween and for later joins. After appending 1 s and
// then 2 s, the mark is at 1, so a joined tween starts there too, and the next append starts at 3
// unless the joined one lasts longer.
Sequence Sequence::Append(Tween tween) const {
  if (_state) _state->lastAppendedAt = _state->duration;
  return Join(tween);
}

Sequence Sequence::AppendInterval(float seconds) const { return Append(Tween(TweenState::Create(kForever, seconds))); }

Sequence Sequence::AppendCallback(Action action) const { return Append(Callback(std::move(action))); }

Sequence Sequence::Join(Tween tween) const { return Insert(_state ? _state->lastAppendedAt : 0, tween); }

Sequence Sequence::InsertCallback(float time, Action action) const { return Insert(time, Callback(std::move(action))); }

Sequence Sequence::Insert(float time, Tween tween) const {
  // Without a sequence to hold it, the tween would otherwise run on its own.
  if (!_state) tween.Kill();
  // Null for an empty handle or a tween that already belongs to a sequence; neither is inserted.
  auto adopted = tween._state ? TweenState::Adopt(*tween._state) : nullptr;
  if (!adopted) return *this;

  // The length is measured here, once. A delay or loops set on the tween afterwards would not
  // lengthen the sequence, and an endless tween makes it endless.
  _state->duration = std::max(_state->duration, time + adopted->TotalDuration());
  const auto place = std::ranges::upper_bound(_state->steps, time, {}, &TweenState::Step::start);
  _state->steps.insert(place, {time, std::move(adopted)});
  return *this;
}

Tween TweenFloat(Owner owner, float from, float to, float duration, std::function<void(float)> set) {
  TweenState& state = TweenState::Create(owner, duration);
  // Needs no capture, as the start is given. Passing `to` itself at 1 keeps rounding out of the
  // final value.
  state.apply = [from, to, set = std::move(set)](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
  return Tween(state);
}

Tween TweenPosition(Node& node, Vec2 to, float duration) { return TweenMember(node, node.position, to, duration); }
Tween TweenOffset(Node& node, Vec2 to, float duration) { return TweenMember(node, node.offset, to, duration); }
Tween TweenSize(Node& node, Vec2 to, float duration) { return TweenMember(node, node.sizeDelta, to, duration); }
Tween TweenScale(Node& node, Vec2 to, float duration) { return TweenMember(node, node.scale, to, duration); }
Tween TweenScale(Node& node, float to, float duration) { return TweenScale(node, Vec2(to), duration); }
Tween TweenRotation(Node& node, float to, float duration) { return TweenMember(node, node.rotation, to, duration); }
Tween TweenAlpha(Node& node, float to, float duration) { return TweenMember(node, node.alpha, to, duration); }

Tween TweenColor(Graphic& graphic, Color to, float duration) {
  return TweenMember(graphic, graphic.color, to, duration);
}

Tween TweenField(Object& target, float& field, float to, float duration) {
  return TweenMember(target, field, to, duration);
}

Tween TweenGlobalPosition(Node& node, Vec2 to, float duration) {
  return TweenProperty(
      node, to, duration, [&node] { return node.GlobalPosition(); },
      [&node](Vec2 point) { node.SetGlobalPosition(point); });
}

}  // namespace belay::inline engine
