#include "framework/ui/vanu_button.h"

#include "framework/audio/audio_manager.h"

namespace belay::inline framework {
namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.1f;

std::vector<std::string>& Blockers() {
  static std::vector<std::string> blockers;
  return blockers;
}

}  // namespace

void VanuButton::SetInteractable(bool interactable) {
  if (std::exchange(_interactable, interactable) != interactable) ShowRest(kReleaseSeconds);
}

void VanuButton::SetAnimations(ButtonAnimations animations) {
  if (!_animation) _animation = GetNode().Add<Animator>();
  _animation->timeBase = TimeBase::Real;
  if (animations.Normal_Animation) _animation->Add(animations.Normal_Animation->Named("Normal"));
  if (animations.Pressed_Animation) _animation->Add(animations.Pressed_Animation->Named("Pressed"));
  if (animations.Disabled_Animation) _animation->Add(animations.Disabled_Animation->Named("Disabled"));
}

void VanuButton::AddBlocker(std::string source) { Blockers().push_back(std::move(source)); }

void VanuButton::RemoveBlocker(std::string_view source) {
  const auto last = std::find(Blockers().rbegin(), Blockers().rend(), source);
  if (last != Blockers().rend()) Blockers().erase(std::prev(last.base()));
}

const std::vector<std::string>& VanuButton::InputBlockers() { return Blockers(); }

void VanuButton::DebugInputBlockers() {
  for (const std::string& source : Blockers()) Log::Info("{}", source);
}

void VanuButton::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  Show("Pressed", kPressSeconds);
  _isPressed = true;
  onPointerDown.Raise();
}

void VanuButton::OnPointerUp(const PointerEvent&) {
  if (!std::exchange(_isPressed, false)) return;
  ShowRest(kReleaseSeconds);
  onPointerUp.Raise();
}

void VanuButton::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  AudioManager::PlayAudio(audioType);
  HapticManager::Play(hapticType);
  onClick.Raise();
}

void VanuButton::OnEnable() {
  _isPressed = false;
  ShowRest(0);
}

void VanuButton::Show(std::string_view state, float fadeSeconds) {
  if (animated && _animation && _animation->Has(state)) _animation->CrossFade(state, fadeSeconds);
}

void VanuButton::ShowRest(float fadeSeconds) { Show(_interactable ? "Normal" : "Disabled", fadeSeconds); }

}  // namespace belay::inline framework
