/*
 * Builds an on/off switch from a blank button, a track that changes hue and a knob that slides
 * across it. A tap flips the state through SetOn, then animates the knob and raises the event.
 */
#include "ui_kit/choices.h"

#include "engine/animation/tween.h"
#include "engine/ui/layout.h"

namespace belay::ui_kit {
namespace {

constexpr Vec2 kToggleSize(220, 104);
constexpr float kKnobTravel = 58;

}  // namespace

Toggle::Toggle(VanuButton& button, Image& track, Node& knob) : _button(button), _track(track), _knob(knob) {
  button.AddListener(this, [this] {
    // SetOn puts the knob straight at its new end, so the exchange restores the old place for the
    // tween to start from. SetOn also kills tweens, so it must run before the new one begins.
    const Vec2 from = _knob->position;
    SetOn(!_on);
    TweenPosition(*_knob, std::exchange(_knob->position, from), 0.18f).SetEase(Ease::OutBack);
    onChanged.Raise(_on);
  });
}

void Toggle::SetOn(bool on) {
  _on = on;
  _track->SetSprite(InHue("kit/tag", on ? Hue::Green : Hue::Gray));
  KillTweens(_knob);
  _knob->position.x = on ? kKnobTravel : -kKnobTravel;
}

Toggle& AddToggle(Node& parent, std::string name, bool on) {
  VanuButton& button = AddBlankButton(parent, std::move(name), kToggleSize);
  Image& track = AddImage(FaceOf(button), InHue("kit/tag", Hue::Gray), kToggleSize);
  track.borderScale = kToggleSize.y / 80;
  Node& knob = AddImage(FaceOf(button), "kit/knob", Vec2(124)).GetNode();
  auto& toggle = button.GetNode().Add<Toggle>(button, track, knob);
  toggle.SetOn(on);
  return toggle;
}

}  // namespace belay::ui_kit
