#pragma once

#include "economy/preboosters/pre_booster_helper.h"
#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "framework/screens/base_screen.h"
#include "framework/ui/vanu_button.h"

namespace belay::economy {

// One pre-booster on the pre-booster screen: a tap chooses it, or offers it for sale when none is owned.
class PreBoosterButton : public Component {
 public:
  explicit PreBoosterButton(const PreBoosterData& data) : data(data) {}

  const PreBoosterData& data;
  Handle<VanuButton> button;
  // Sinks with "PreBoosterButtonPress" and comes back up with "PreBoosterButtonUnpress".
  Handle<Animator> animation;
  Handle<Node> locked;
  Handle<Node> deselected;
  Handle<Node> selected;
  Handle<Node> addIcon;
  Handle<Node> countIcon;
  Handle<Text> lockedText;

  void Prepare(BaseScreen& screen);
  // Whether a tap would choose it.
  bool CanBeChosen() const;

 private:
  void OnStart() override;
  void OnClick();
  void OnPointerDown();
  void OnPointerUp();
  void ShowState();
  bool IsLocked() const;
  bool IsOwned() const;

  Handle<BaseScreen> _preBoosterScreen;
  // A release elsewhere also ends a press.
  enum class ButtonPressState { PointerDown, PointerUp };
  ButtonPressState _buttonPressState = ButtonPressState::PointerUp;
};

}  // namespace belay::economy
