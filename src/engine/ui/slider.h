#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace belay::inline engine {

// Shows a value from 0 to 1 by stretching a fill node across its parent, from the left or from the bottom.
class Slider : public Component {
 public:
  explicit Slider(Node& fill) : _fill(fill) {}

  bool vertical = false;
  // The fill's length just above 0, which keeps its round ends whole.
  float minimumLength = 0;

  float Value() const { return _value; }
  // Both end an earlier TweenTo.
  void SetValue(float value);
  Tween TweenTo(float value, float duration);

 private:
  void Show(float value);

  Handle<Node> _fill;
  Tween _tween;
  float _value = 0;
};

}  // namespace belay::inline engine
