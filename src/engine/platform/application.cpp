#include "engine/platform/application.h"

#include "engine/animation/tween.h"
#include "engine/core/main_thread.h"
#include "engine/core/routine.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_events.h"

namespace belay::inline engine {
namespace {

struct ApplicationState {
  Application::Info info;
  bool paused = false;
  bool quitRequested = false;
};

ApplicationState& State() {
  static ApplicationState state;
  return state;
}

}  // namespace

void Application::SetInfo(Info info) { State().info = std::move(info); }
const std::string& Application::Id() { return State().info.id; }
const std::string& Application::Version() { return State().info.version; }
const std::filesystem::path& Application::DataFolder() { return State().info.dataFolder; }

void Application::Step() {
  if (State().paused) return;
  Time::Advance();
  Input::BeginFrame();
  RunPostedActions();
  Scenes::RunPendingLoad();
  // Now, so that nothing owned by a mere member of the old scene's components runs in the new one.
  Node::FreeDestroyed();
  Scheduler::RunStartHooks();
  PointerEvents::Dispatch();
  Scheduler::RunUpdateHooks();
  StepRoutines();
  StepTweens();
  // What was activated in this frame starts before it is first drawn.
  Scheduler::RunStartHooks();
  Scheduler::RunLateUpdateHooks();
  UpdateLayout(Node::Top());
  Node::FreeDestroyed();
  OnSettled.Raise();
}

void Application::SetPaused(bool paused) {
  if (std::exchange(State().paused, paused) == paused) return;
  // The finger is off the glass by the time the game comes back.
  if (paused && Input::IsPointerHeld()) Input::FeedPointerButton(false);
  OnPause.Raise(paused);
  OnSettled.Raise();
}

bool Application::IsPaused() { return State().paused; }

void Application::Quit() { State().quitRequested = true; }

bool Application::IsQuitRequested() { return State().quitRequested; }

void Application::Shutdown() {
  SetPaused(true);
  OnQuit.Raise();
  OnSettled.Raise();
}

}  // namespace belay::inline engine
