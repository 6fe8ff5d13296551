/*
 * Shows a multiplier as an "x" and a number on a purple badge, through a component that sits on
 * the badge's plate and writes to its label.
 */
#pragma once

#include "engine/core/strings.h"
#include "ui_kit/widgets.h"

namespace belay::live_events {

class MultiplierGageVisual : public Component {
 public:
  Handle<Text> text;

  void UpdateVisuals(float targetMultiplier, bool /*shouldPlayAnimation*/) {
    text->SetText("x" + FormatUpTo(targetMultiplier, 1));
  }
};

// At most 280 wide and high.
inline MultiplierGageVisual& AddMultiplierGage(Node& parent) {
  // The label stays empty until the first UpdateVisuals.
  Text& label = ui_kit::AddBadge(parent, "", ui_kit::Hue::Purple, 220);
  auto& gage = ui_kit::PlateOf(label).Add<MultiplierGageVisual>();
  gage.text = label;
  return gage;
}

}  // namespace belay::live_events
