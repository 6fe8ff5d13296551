#include "ui_kit/choices.h"

#include "engine/animation/tween.h"
#include "engine/ui/layout.h"

namespace belay::ui_kit {
namespace {

constexpr Vec2 kToggleSize(220, 104);
constexpr float kKnobTravel = 58;
constexpr float kTabSpacing = 16;

}  // namespace

Toggle::Toggle(VanuButton& button, Image& track, Node& knob) : _button(button), _track(track), _knob(knob) {
  button.AddListener(this, [this] {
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

void Tabs::SetSelected(int index) {
  _selected = index;
  for (int i = 0; i < std::ssize(_buttons); ++i) {
    PlateOf(*_buttons[i]).SetSprite(InHue("kit/button", i == index ? Hue::Orange : Hue::Gray));
  }
}

void Tabs::AddTab(VanuButton& button) {
  button.AddListener(this, [this, index = static_cast<int>(_buttons.size())] {
    SetSelected(index);
    onSelected.Raise(index);
  });
  _buttons.push_back(button);
  SetSelected(_selected);
}

Tabs& AddTabs(Node& parent, const std::vector<std::string>& titles, float width) {
  Node& row = AddRow(parent, kTabSpacing);
  auto& tabs = row.Add<Tabs>();
  const Vec2 size((width + kTabSpacing) / static_cast<float>(titles.size()) - kTabSpacing, 150);
  for (const std::string& title : titles) tabs.AddTab(AddButton(row, title, {.text = title, .size = size}));
  return tabs;
}

}  // namespace belay::ui_kit
