#pragma once

#include <memory>
#include "engine/animation/easing.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace belay::meta {

// One flight. Copies are handles to the same flight, and each setter returns one.
class CurvedCollectData {
 public:
  CurvedCollectData(Node& start, Node& target, float time);

  CurvedCollectData SetMultipleMove(Node::Builder prefab, float cooldown, int count) const;
  // The vertical progress along the path.
  CurvedCollectData SetMovementCurve(Curve curve) const;
  CurvedCollectData SetDestroyOnComplete(bool destroy) const;
  CurvedCollectData SetOnSingleComplete(Action action) const;
  CurvedCollectData SetOnSequenceComplete(Action action) const;

  void Play() const;
  // Ends it without its callbacks.
  void Kill() const;

 private:
  struct State;
  std::shared_ptr<State> _state;
};

class CurvedCollect {
 public:
  static CurvedCollectData NewCollect(Node& start, Node& target, float time) { return {start, target, time}; }
};

}  // namespace belay::meta
