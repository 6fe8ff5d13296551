/*
 * Makes a newly created slider the shared instance and empties it, which hides it, before onAwake
 * tells listeners to look it up.
 */
#include "views/booster_slider.h"

namespace belay::views {
namespace {

constinit Handle<BoosterSlider> current;

}  // namespace

Handle<BoosterSlider> BoosterSlider::Instance() { return current; }

void BoosterSlider::OnCreate() {
  current = this;
  UpdateSlider(0);
  onAwake.Raise();
}

void BoosterSlider::UpdateSlider(float ratio) {
  slider->SetValue(ratio);
  GetNode().visible = ratio > 0;
}

}  // namespace belay::views
