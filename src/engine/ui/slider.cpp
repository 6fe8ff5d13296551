/*
 * Shows a value by moving the far anchor of a fill node, at once or through a tween.
 */
#include "engine/ui/slider.h"

namespace belay::inline engine {

void Slider::SetValue(float value) {
  _tween.Kill();
  Show(value);
}

Tween Slider::TweenTo(float value, float duration) {
  _tween.Kill();
  return _tween = TweenFloat(this, _value, value, duration, [this](float step) { Show(step); });
}

void Slider::Show(float value) {
  _value = std::isnan(value) ? 0 : Clamp01(value);
  const int axis = vertical ? 1 : 0;
  Node& fill = _fill->Pivoted(kBottomLeft).Stretched();
  fill.anchorMax[axis] = _value;
  // At 0.25 a minimum of 20 adds 15 to the stretched length; at 1 it adds nothing.
  fill.sizeDelta[axis] = minimumLength * (1 - _value);
  fill.visible = _value > 0;
}

}  // namespace belay::inline engine
