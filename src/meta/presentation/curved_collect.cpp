#include "meta/presentation/curved_collect.h"

#include "engine/animation/tween.h"
#include "engine/scene/scenes.h"

namespace belay::meta {

struct CurvedCollectData::State {
  Handle<Node> start;
  Handle<Node> target;
  float time = 0;
  Node::Builder prefab;
  float cooldown = 0;
  int count = 1;
  Curve curve = Curve::Linear();
  bool destroy = false;
  Event<> onSingleComplete;
  Event<> onSequenceComplete;
  Handle<Node> canvas;
};

CurvedCollectData::CurvedCollectData(Node& start, Node& target, float time) : _state(std::make_shared<State>()) {
  _state->start = start;
  _state->target = target;
  _state->time = time;
}

CurvedCollectData CurvedCollectData::SetMultipleMove(Node::Builder prefab, float cooldown, int count) const {
  _state->prefab = std::move(prefab);
  _state->cooldown = cooldown;
  _state->count = count;
  return *this;
}

CurvedCollectData CurvedCollectData::SetMovementCurve(Curve curve) const {
  return _state->curve = std::move(curve), *this;
}

CurvedCollectData CurvedCollectData::SetDestroyOnComplete(bool destroy) const {
  return _state->destroy = destroy, *this;
}

CurvedCollectData CurvedCollectData::SetOnSingleComplete(Action action) const {
  return _state->onSingleComplete.Subscribe(kForever, std::move(action)), *this;
}

CurvedCollectData CurvedCollectData::SetOnSequenceComplete(Action action) const {
  return _state->onSequenceComplete.Subscribe(kForever, std::move(action)), *this;
}

void CurvedCollectData::Play() const {
  _state->canvas = Scenes::Root().AddCanvas("CurvedCollectCanvas", SortingLayer::Collect, 15);
  for (int i = 0; i < _state->count; ++i) {
    Node& flyer = _state->canvas->Build("Flyer", _state->prefab).Inactive();
    const auto move = [state = _state, &flyer](float t) {
      const Vec2 from = state->start->CanvasPosition();
      flyer.At(from + (state->target->CanvasPosition() - from) * Vec2(t, state->curve.Evaluate(t))).SetActive(true);
    };
    const auto land = [state = _state, &flyer, i] {
      if (state->destroy) flyer.Destroy();
      state->onSingleComplete.Raise();
      if (i + 1 == state->count) state->onSequenceComplete.Raise();
    };
    TweenFloat(flyer, 0, 1, _state->time, move)
        .SetEase(Ease::Linear)
        .SetDelay(_state->cooldown * static_cast<float>(i))
        .OnComplete(land);
  }
}

void CurvedCollectData::Kill() const {
  if (_state->canvas) _state->canvas->Destroy();
}

}  // namespace belay::meta
