#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_type.h"
#include "framework/services/haptic_manager.h"

namespace belay::inline framework {

struct ButtonAnimations {
  std::optional<Clip> Normal_Animation;
  std::optional<Clip> Pressed_Animation;
  std::optional<Clip> Disabled_Animation;
};

// The button of every screen: it clicks with a sound and a haptic, unless switched off or blocked.
class VanuButton : public Button {
 public:
  AudioType audioType = AudioType::Button;
  HapticType hapticType = HapticType::Medium_Intensity;
  bool animated = true;
  // It starts an ad or a payment. No other button's resting place may see it pass, and it takes presses only once it
  // has been in sight and still for a moment, so that a tap meant for what was there before cannot land on it.
  bool spends = false;

  // For a look of its own: a press that the button takes, and its end, wherever the pointer is let go.
  Event<> onPointerDown;
  Event<> onPointerUp;

  void AddListener(Owner owner, Action action) { onClick.Subscribe(owner, std::move(action)); }
  void RemoveListener(Owner owner) { onClick.Unsubscribe(owner); }
  void ClearListeners() { onClick.Clear(); }

  // False also while any blocker is held, its pop-up is coming to rest or one that spends has only just come into
  // sight; the look follows the button's own switch alone.
  bool IsInteractable() const override { return _interactable && _settled && IsSteady() && InputBlockers().empty(); }
  void SetInteractable(bool interactable);
  // One that spends, in sight but yet to take presses: it has only just come into sight, moved, been scrolled or been
  // uncovered.
  bool IsSettling() const;
  // Set by the frame of the screen that holds it.
  void SetSettled(bool settled) { _settled = settled; }
  void SetAnimations(ButtonAnimations animations);

  // Every button is dead while a blocker is held. A name added twice must be removed twice.
  static void AddBlocker(std::string source);
  static void RemoveBlocker(std::string_view source);
  static const std::vector<std::string>& InputBlockers();
  static void DebugInputBlockers();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  bool IsSteady() const;
  void Show(std::string_view state, float fadeSeconds);
  void ShowRest(float fadeSeconds);

  Handle<Animator> _animation;
  bool _interactable = true;
  bool _settled = true;
  bool _isPressed = false;
  // Where one that spends came to be seen still, how far its list had scrolled then, and for how many frames it has
  // stayed there.
  std::optional<Vec2> _steadyAt;
  float _steadyScroll = 0;
  int _steadyFrames = 0;
};

}  // namespace belay::inline framework
