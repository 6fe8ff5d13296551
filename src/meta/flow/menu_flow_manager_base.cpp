/*
 * Runs the menu's pop-ups one after another behind an input blocker. Loading the menu builds the
 * list of steps, and after a short delay ProcessCurrent starts the first; each completion advances
 * the index and starts the next. All of it shares the single Flow in State. The
 * EnableInputFlowItem step lifts the blocker, and unloading a scene empties the list.
 */
#include "meta/flow/menu_flow_manager_base.h"

#include <cxxabi.h>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer_events.h"
#include "framework/scenes/scene_handler.h"
#include "gameplay/progress/challenge_mode_adapter.h"
#include "meta/flow/composite_flow_items.h"

namespace belay::meta {
namespace {

constexpr float kStartDelay = 0.4f;

struct Flow {
  // Empty while no flow runs.
  FlowItems items;
  size_t index = 0;
  Handle<Node> inputBlocker;
  // The latest press on the blocker; a new one replaces it.
  std::optional<Vec2> heldPress;
};

Flow& State() {
  static Flow flow;
  return flow;
}

std::string ClassName(const IFlowItem& item) {
  // The demangled name is allocated with malloc, hence the deleter. When demangling fails the raw
  // name is used.
  const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(typeid(item).name(), nullptr, nullptr, nullptr),
                                                    std::free);
  const std::string name = full ? full.get() : typeid(item).name();
  // Keeps what follows the last colon, so belay::meta::EnableInputFlowItem becomes
  // EnableInputFlowItem. Without a colon, rfind's npos plus 1 wraps to 0 and the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

void ProcessCurrent() {
  Flow& flow = State();
  if (flow.index >= flow.items.size()) return MenuFlowManagerBase::EndFlow();
  // A copy, as the flow may end inside the step.
  const FlowItem item = flow.items[flow.index];
  Log::Info("ProcessCurrent: {}. {} / {}", ClassName(*item), flow.index, flow.items.size());
  ProcessGuarded(*item, [&flow, step = std::weak_ptr(item)] {
    // Ignores a completion that comes too late: the flow has ended, or another step is now
    // current. The weak pointer doesn't keep a discarded step alive.
    if (flow.index >= flow.items.size() || flow.items[flow.index] != step.lock()) return;
    ++flow.index;
    ProcessCurrent();
  });
  // Such a step completes inside Process, so the flow has already moved past it here, which is why
  // the check uses the local copy.
  if (dynamic_cast<EnableInputFlowItem*>(item.get()) && flow.inputBlocker) {
    flow.inputBlocker->Destroy();
    // Raised before the press is forgotten, so that listeners can still read HeldPress.
    MenuFlowManagerBase::onInputEnabled.Raise();
    flow.heldPress.reset();
  }
}

// Remembers where the menu was last pressed while the pop-ups were due.
class PressKeeper : public Component, public PressHandler {
  void OnPointerClick(const PointerEvent& event) override { State().heldPress = event.position; }
};

void OnSceneLoad(SceneType scene) {
  if (scene != SceneType::Menu) return;
  Node& blocker = AddFlowInputBlocker();
  blocker.Add<PressKeeper>();
  // Replaces the whole state, which also puts the index back to 0 and drops an old press.
  State() = {.items = MenuFlowManagerBase::GetFlowItems(MenuFlowManagerBase::IsAfterWin()), .inputBlocker = blocker};
  MenuFlowManagerBase::onInputBlocked.Raise();
  CallAfter(blocker, kStartDelay, ProcessCurrent, TimeBase::Real);
}

}  // namespace

Node& AddFlowInputBlocker() {
  Node& blocker = Scenes::Root().AddCanvas("FlowInputBlockerCanvas", SortingLayer::Default, 100);
  blocker.catchesPointer = true;
  return blocker;
}

void MenuFlowManagerBase::Initialize() {
  SceneHandler::OnSceneLoad.Subscribe(kForever, OnSceneLoad);
  // A step that completes as the menu goes must not start the next.
  SceneHandler::OnSceneUnload.Subscribe(kForever, [](SceneType) { EndFlow(); });
}

// A win in challenge mode doesn't count as one here.
bool MenuFlowManagerBase::IsAfterWin() {
  return SceneHandler::GetSceneLoadParameter<bool>(SceneLoadParametersKeys::AfterWin) &&
         !gameplay::ChallengeModeAdapter::IsChallengeMode();
}

bool MenuFlowManagerBase::IsInputBlocked() { return static_cast<bool>(State().inputBlocker); }

std::optional<Vec2> MenuFlowManagerBase::HeldPress() { return State().heldPress; }

// Emptying the list is enough to stop the flow, as both the start of a step and its completion
// check the index against the size. The blocker is left as it is.
void MenuFlowManagerBase::EndFlow() { State().items.clear(); }

}  // namespace belay::meta
