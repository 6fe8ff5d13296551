/*
 * Builds a clip through chained calls that each return the clip itself. The property methods go
 * through Field, which lets Custom append the track and then adds a getter to it, while timed
 * actions go through At. Both paths stretch the length to cover what they add. Setters hold plain
 * references into their target, so a target must be checked for life before its track is used.
 */
#include "engine/animation/clip.h"

#include "engine/scene/node.h"

namespace belay::inline engine {

Clip& Clip::Scale(Node& node, Curve curve) { return ScaleX(node, curve).ScaleY(node, curve); }
Clip& Clip::ScaleX(Node& node, Curve curve) { return Field(node, node.scale.x, std::move(curve)); }
Clip& Clip::ScaleY(Node& node, Curve curve) { return Field(node, node.scale.y, std::move(curve)); }
Clip& Clip::MoveX(Node& node, Curve curve) { return Field(node, node.offset.x, std::move(curve)); }
Clip& Clip::MoveY(Node& node, Curve curve) { return Field(node, node.offset.y, std::move(curve)); }
Clip& Clip::Rotation(Node& node, Curve curve) { return Field(node, node.rotation, std::move(curve)); }
Clip& Clip::Alpha(Node& node, Curve curve) { return Field(node, node.alpha, std::move(curve)); }

Clip& Clip::Field(Object& target, float& field, Curve curve) {
  Custom(target, std::move(curve), [&field](float value) { field = value; });
  tracks.back().get = [&field] { return field; };
  return *this;
}

Clip& Clip::Custom(Owner target, Curve curve, std::function<void(float)> set) {
  // The end time must be read before the curve is moved into the track.
  Lasting(curve.EndTime());
  tracks.push_back({target, std::move(curve), std::move(set)});
  return *this;
}

Clip& Clip::Active(Node& node, bool active, float time) {
  // Holds a handle, since the node may be gone when the event fires.
  return At(time, [target = Handle<Node>(node), active] {
    if (target) target->SetActive(active);
  });
}

Clip& Clip::At(float time, Action action) {
  // Inserting after equal times keeps simultaneous events in the order in which they were added.
  events.insert(std::ranges::upper_bound(events, time, {}, &TimedEvent::time), {time, std::move(action)});
  return Lasting(time);
}

Clip& Clip::With(const Clip& other, float delay) {
  for (const Track& track : other.tracks) {
    // Shifts the copy, not the other clip: with a delay of 0.2 a key at 0.3 moves to 0.5.
    for (Curve::Key& key : tracks.emplace_back(track).curve.keys) key.time += delay;
  }
  for (const TimedEvent& event : other.events) At(event.time + delay, event.action);
  // Covers time the other clip has beyond its last key. Its name, successor and looping are not
  // taken over.
  return Lasting(other.length + delay);
}

Clip& Clip::Lasting(float seconds) { return length = std::max(length, seconds), *this; }
Clip& Clip::Looping() { return loops = true, *this; }
Clip& Clip::Then(std::string state) { return next = std::move(state), *this; }
Clip& Clip::Named(std::string state) { return name = std::move(state), *this; }

}  // namespace belay::inline engine
