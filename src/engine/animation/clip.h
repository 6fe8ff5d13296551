#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/core/event.h"

namespace belay::inline engine {

class Node;

// Keyframes and events for an Animator, bound to the nodes they move:
//   Clip("Open").Scale(panel, {{0, 0.6f}, {0.3f, 1, Ease::OutBack}}).At(0.3f, [&screen] { screen.OnOpened(); })
// A track whose node is gone is skipped.
struct Clip {
  struct Track {
    Owner target;
    Curve curve;
    std::function<void(float)> set;
    // Lets a cross-fade start from where the value is.
    std::function<float()> get;
  };
  struct TimedEvent {
    float time;
    Action action;
  };

  explicit Clip(std::string name) : name(std::move(name)) {}

  Clip& Scale(Node& node, Curve curve);
  Clip& ScaleX(Node& node, Curve curve);
  Clip& ScaleY(Node& node, Curve curve);
  // These two set the node's offset, so 0 is its place at rest.
  Clip& MoveX(Node& node, Curve curve);
  Clip& MoveY(Node& node, Curve curve);
  Clip& Rotation(Node& node, Curve curve);
  Clip& Alpha(Node& node, Curve curve);
  // Any other number that lives in `target`.
  Clip& Field(Object& target, float& field, Curve curve);
  Clip& Custom(Owner target, Curve curve, std::function<void(float)> set);
  // Sets the node's active flag when the clip passes that time.
  Clip& Active(Node& node, bool active, float time = 0);
  Clip& At(float time, Action action);
  // Adds another clip's tracks and events, later by the delay.
  Clip& With(const Clip& other, float delay = 0);

  // The length is that of the last key or event unless this makes it longer.
  Clip& Lasting(float seconds);
  Clip& Looping();
  // The state that follows when this one has played out.
  Clip& Then(std::string state);
  Clip& Named(std::string state);

  std::string name;
  std::string next;
  float length = 0;
  bool loops = false;
  std::vector<Track> tracks;
  // In order of time.
  std::vector<TimedEvent> events;
};

}  // namespace belay::inline engine
