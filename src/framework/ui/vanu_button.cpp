#include "framework/ui/vanu_button.h"

#include "engine/core/time.h"
#include "engine/scene/view_list.h"
#include "engine/ui/scroll_view.h"
#include "framework/audio/audio_manager.h"

namespace belay::inline framework {
namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.1f;

// In canvas units: a shake for effect or a bob for attention, far less than a button's size, leaves it still.
constexpr float kSteadyUnits = 16;
// A list that scrolls by less than this, under a pixel at any window size, has come to a stop.
constexpr float kScrolledUnits = 1;

// Collected once a frame for all that spend.
const std::vector<NodeView>& ViewsThisFrame() {
  static std::vector<NodeView> views;
  static int64_t frame = -1;
  if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount()) CollectViews(views);
  return views;
}

// Where the button is seen, in canvas units, or nothing while a press at its middle would go elsewhere: it is
// hidden, clipped away, or under a pop-up or a sheet. A button in a list is placed as if the list had not scrolled,
// and the scrolling is judged apart (`ScrolledBy`).
std::optional<Vec2> SightOf(const Node& node) {
  const Vec2 middle = node.LocalToScreen().Point(node.LocalRect().Center());
  if (PointerEvents::PressTargetAt(middle, ViewsThisFrame()) != &node) return std::nullopt;
  const ScrollView* list = node.GetInParents<ScrollView>();
  if (!list) return node.CanvasPosition();
  return node.CanvasPosition() - list->Content().CanvasPosition() + list->GetNode().CanvasPosition();
}

// How far the list that holds the button has scrolled. A list that glides to a stop creeps for a while after it seems
// to have stopped, so the button is still only from the list's last visible move on.
float ScrolledBy(const Node& node) {
  const ScrollView* list = node.GetInParents<ScrollView>();
  return list ? list->Offset() : 0;
}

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
  _steadyAt.reset();
  _steadyFrames = 0;
  ShowRest(0);
}

void VanuButton::OnLateUpdate() {
  if (!spends) return;
  const std::optional<Vec2> sight = SightOf(GetNode());
  const float scroll = ScrolledBy(GetNode());
  if (sight && _steadyAt && glm::distance(*sight, *_steadyAt) <= kSteadyUnits &&
      std::abs(scroll - _steadyScroll) < kScrolledUnits) {
    _steadyFrames = std::min(_steadyFrames + 1, kSteadyFrames);
  } else {
    _steadyAt = sight;
    _steadyScroll = scroll;
    _steadyFrames = 0;
  }
}

bool VanuButton::IsSteady() const { return !spends || _steadyFrames >= kSteadyFrames; }

bool VanuButton::IsSettling() const { return _steadyAt && !IsSteady(); }

void VanuButton::Show(std::string_view state, float fadeSeconds) {
  if (animated && _animation && _animation->Has(state)) _animation->CrossFade(state, fadeSeconds);
}

void VanuButton::ShowRest(float fadeSeconds) { Show(_interactable ? "Normal" : "Disabled", fadeSeconds); }

}  // namespace belay::inline framework
