#pragma once

#include "ui_kit/buttons.h"

// Controls that show a choice. Their Set calls change the look only; a tap also raises the event.
namespace belay::ui_kit {

class Toggle : public Component {
 public:
  Toggle(VanuButton& button, Image& track, Node& knob);

  Event<bool> onChanged;

  bool IsOn() const { return _on; }
  void SetOn(bool on);
  VanuButton& GetButton() const { return *_button; }

 private:
  Handle<VanuButton> _button;
  Handle<Image> _track;
  Handle<Node> _knob;
  bool _on = false;
};

Toggle& AddToggle(Node& parent, std::string name, bool on = false);

}  // namespace belay::ui_kit
