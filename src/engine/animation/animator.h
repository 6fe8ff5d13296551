#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/clip.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace belay::inline engine {

// Plays one of its clips at a time; a state is a clip's name. A node may carry several, for independent motions.
// Disabling it stops the clip, and its remaining events do not fire.
class Animator : public Component {
 public:
  float speed = 1;
  TimeBase timeBase = TimeBase::Game;

  // Replaces a clip of the same name.
  Animator& Add(Clip clip);
  // As Add, and the clip plays whenever the animator is enabled with nothing else playing.
  Animator& AddDefault(Clip clip);
  Animator& AddTrigger(std::string trigger, std::string state, float fadeSeconds = 0);

  // Shows the starting pose at once; events fire from the next update on. An unknown state is a logged error.
  void Play(std::string_view state, float normalizedTime = 0);
  // As Play, blending in from the present pose.
  void CrossFade(std::string_view state, float fadeSeconds, float normalizedTime = 0);
  // Goes to the state added for the trigger, or else to the state of that name.
  void SetTrigger(std::string_view trigger);
  // Leaves the pose as it is.
  void Stop();

  bool Has(std::string_view state) const { return _clips.contains(state); }
  // 0 for an unknown state.
  float Length(std::string_view state) const;
  // By state name.
  std::vector<const Clip*> Clips() const;
  // The state last entered, also once it has played out.
  std::string_view CurrentState() const;
  bool IsPlaying() const { return _playing; }

  // With the state's name, when a clip that does not loop has played out.
  Event<const std::string&> onFinished;

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  struct Transition {
    std::string state;
    float fadeSeconds;
  };

  void Pose();
  // False when an event stopped the clip or started another.
  bool FireEvents();

  std::map<std::string, std::shared_ptr<const Clip>, std::less<>> _clips;
  std::map<std::string, Transition, std::less<>> _triggers;
  std::string _defaultState;

  std::shared_ptr<const Clip> _clip;
  bool _playing = false;
  int _playCount = 0;
  float _time = 0;
  size_t _nextEvent = 0;
  float _fadeSeconds = 0;
  float _faded = 0;
  std::vector<float> _fadeFrom;
};

}  // namespace belay::inline engine
