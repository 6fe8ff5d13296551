/*
 * Plays one named clip at a time by writing curve values into live targets. Entering a state
 * resets the clock, the event cursor and the fade, then poses at once. Each late update advances
 * the clock, poses, fires the events that are due and only then deals with the end of the clip.
 * Event callbacks may enter another state midway, so every entry and stop raises a counter that
 * the update compares to see whether it still owns the playback.
 */
#include "engine/animation/animator.h"

#include "engine/scene/node.h"

namespace belay::inline engine {

Animator& Animator::Add(Clip clip) {
  auto shared = std::make_shared<const Clip>(std::move(clip));
  // Replacing a clip that is playing does not cut it off: `_clip` shares its ownership until
  // another state is entered.
  _clips[shared->name] = shared;
  return *this;
}

Animator& Animator::AddDefault(Clip clip) {
  // The name must be copied before the clip is moved away.
  _defaultState = clip.name;
  Add(std::move(clip));
  if (IsActiveAndEnabled()) OnEnable();
  return *this;
}

Animator& Animator::AddTrigger(std::string trigger, std::string state, float fadeSeconds) {
  _triggers[std::move(trigger)] = {std::move(state), fadeSeconds};
  return *this;
}

void Animator::Play(std::string_view state, float normalizedTime) { CrossFade(state, 0, normalizedTime); }

void Animator::CrossFade(std::string_view state, float fadeSeconds, float normalizedTime) {
  const auto entry = _clips.find(state);
  if (entry == _clips.end()) return Log::Error("[animator] {} has no state {}", GetNode().name, state);

  _clip = entry->second;
  _playing = true;
  ++_playCount;
  _time = Clamp01(normalizedTime) * _clip->length;
  // The first event at or after the start time, so one exactly at the start still fires. Entering
  // a 2 s clip at 0.5 gives time 1; with events at 0.5, 1 and 1.5 the cursor starts at index 1.
  _nextEvent = std::ranges::lower_bound(_clip->events, _time, {}, &Clip::TimedEvent::time) - _clip->events.begin();
  _fadeSeconds = fadeSeconds;
  _faded = 0;
  _fadeFrom.clear();
  // One value per track in track order, as Pose uses the same index. This must precede Pose, which
  // overwrites the values. A track without a getter, or with a dead target, fades from its own
  // curve's value at the start time.
  for (const Clip::Track& track : _clip->tracks) {
    _fadeFrom.push_back(track.get && track.target.IsAlive() ? track.get() : track.curve.Evaluate(_time));
  }
  Pose();
}

void Animator::SetTrigger(std::string_view trigger) {
  const auto entry = _triggers.find(trigger);
  if (entry == _triggers.end()) return Play(trigger);
  CrossFade(entry->second.state, entry->second.fadeSeconds);
}

void Animator::Stop() {
  _playing = false;
  ++_playCount;
}

float Animator::Length(std::string_view state) const {
  const auto entry = _clips.find(state);
  return entry != _clips.end() ? entry->second->length : 0;
}

std::vector<const Clip*> Animator::Clips() const {
  std::vector<const Clip*> clips;
  for (const auto& [state, clip] : _clips) clips.push_back(clip.get());
  return clips;
}

std::string_view Animator::CurrentState() const { return _clip ? _clip->name : std::string_view(); }

void Animator::OnEnable() {
  if (!_playing && !_defaultState.empty()) Play(_defaultState);
}

void Animator::OnLateUpdate() {
  if (!_playing) return;
  // Keeps the clip alive and reachable while callbacks replace `_clip`.
  const auto clip = _clip;
  const float step = Time::DeltaTime(timeBase) * speed;
  _time += step;
  // The fade runs on the scaled clock too, so at speed 2 a fade of 0.4 s takes 0.2 s.
  _faded += step;
  Pose();
  if (!FireEvents() || _time < clip->length) return;

  if (clip->loops) {
    // Keeps the overshoot: 1.25 in a clip of length 1 goes on at 0.25. A zero length would make
    // fmod return NaN.
    _time = clip->length > 0 ? std::fmod(_time, clip->length) : 0;
    _nextEvent = 0;
  } else if (_faded >= _fadeSeconds) {
    // A clip shorter than its fade gets here only once the blend is complete. The next state is
    // entered before the event is raised, so listeners already see it as current, and a state they
    // enter themselves wins.
    _playing = false;
    if (!clip->next.empty()) Play(clip->next);
    onFinished.Raise(clip->name);
  }
}

void Animator::Pose() {
  // The comparison also keeps a fade of 0 from dividing by zero. At 0.1 s into a fade of 0.4 s the
  // blend is 0.25.
  const float blend = _faded < _fadeSeconds ? _faded / _fadeSeconds : 1;
  for (size_t i = 0; i < _clip->tracks.size(); ++i) {
    const Clip::Track& track = _clip->tracks[i];
    const float value = track.curve.Evaluate(_time);
    if (track.target.IsAlive()) track.set(blend < 1 ? Lerp(_fadeFrom[i], value, blend) : value);
  }
}

bool Animator::FireEvents() {
  const auto clip = _clip;
  const int playCount = _playCount;
  while (_nextEvent < clip->events.size() && clip->events[_nextEvent].time <= _time) {
    // The cursor moves on before the action runs, because the action may enter a state that sets
    // the cursor anew.
    CallGuarded(clip->events[_nextEvent++].action);
    if (playCount != _playCount) return false;
  }
  return true;
}

}  // namespace belay::inline engine
