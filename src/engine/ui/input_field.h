#pragma once

#include <string>

#include "engine/ui/button.h"

namespace belay::inline engine {

class Text;

// One line of editable text. A click starts the edit; Return, Escape or a press elsewhere ends it.
class InputField : public Button {
 public:
  // The label must fit its width to its text; the caret is shown blinking while the field is edited.
  InputField(Text& label, Node& caret);

  // In characters; 0 is no limit.
  int characterLimit = 0;
  // Gives the character to append to the text so far, or 0 to refuse it.
  std::function<char32_t(const std::string& text, char32_t typed)> validate;

  Event<> onFocus;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& GetText() const { return _text; }
  // Skips validation and raises nothing.
  void SetText(std::string text);

  void Focus();
  void EndEdit();
  bool IsFocused() const { return _focused; }

  void OnPointerClick(const PointerEvent&) override { Focus(); }

 protected:
  void OnUpdate() override;
  void OnDisable() override { EndEdit(); }

 private:
  void TakeKeys();

  Handle<Text> _label;
  Handle<Node> _caret;
  std::string _text;
  bool _focused = false;
  float _blink = 0;
};

}  // namespace belay::inline engine
