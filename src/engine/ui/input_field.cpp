/*
 * Lets the player edit one line of text shown by a label, with a blinking caret while it has
 * focus. Each focused frame applies the typed keys first and then checks whether editing ends, so
 * input from that last frame still counts.
 */
#include "engine/ui/input_field.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/text/text.h"

namespace belay::inline engine {

InputField::InputField(Text& label, Node& caret) : _label(label), _caret(caret) {
  label.richText = false;
  caret.visible = false;
}

void InputField::SetText(std::string text) {
  _text = std::move(text);
  _label->SetText(_text);
}

void InputField::Focus() {
  _blink = 0;
  if (!std::exchange(_focused, true)) onFocus.Raise();
}

void InputField::EndEdit() {
  _caret->visible = false;
  // The flag is cleared before the event, so ending twice raises it once. Listeners get a copy,
  // which stays intact if they call SetText.
  if (std::exchange(_focused, false)) onEndEdit.Raise(std::string(_text));
}

void InputField::OnUpdate() {
  if (!_focused) return;
  _blink = std::fmod(_blink + Time::DeltaTime(TimeBase::Real), 1.0f);
  _caret->visible = _blink < 0.5f;
  TakeKeys();

  const bool pressedElsewhere =
      Input::WasPointerPressed() && PointerEvents::PressTargetAt(Input::PointerPosition()) != &GetNode();
  if (pressedElsewhere || Input::WasKeyPressed("Return") || Input::WasKeyPressed("Escape")) EndEdit();
}

void InputField::TakeKeys() {
  std::u32string edited = DecodeUtf8(_text);
  if (Input::WasKeyPressed("Backspace") && !edited.empty()) edited.pop_back();
  for (char32_t typed : DecodeUtf8(Input::TypedText())) {
    if (characterLimit > 0 && std::ssize(edited) >= characterLimit) break;
    // The validator can replace a character, or drop it by returning a code below the space.
    if (validate) typed = validate(EncodeUtf8(edited), typed);
    if (typed >= U' ') edited += typed;
  }

  const std::string text = EncodeUtf8(edited);
  if (text == _text) return;
  SetText(text);
  // Restarts the blink, so the caret stays visible while typing.
  _blink = 0;
  onValueChanged.Raise(text);
}

}  // namespace belay::inline engine
