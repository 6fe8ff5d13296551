/*
 * Carries out a scene change as a chain of steps around one shared HandlerState. LoadScene swaps
 * the scenes and parameters and raises the events before the load, the overlay covers the view
 * where one is wanted, and a routine waits for the blockers and then calls the engine.
 * OnEngineSceneLoaded closes the chain: it uncovers the view, raises OnSceneLoad and frees the
 * buttons. Init has to come before the first LoadScene, or nothing would clear loadInProgress and
 * later loads would be refused.
 */
#include "framework/scenes/scene_handler.h"

#include "analytics/analytics_manager.h"
#include "engine/core/routine.h"
#include "engine/scene/scenes.h"
#include "framework/diagnostics/memory_tracker.h"
#include "framework/scenes/scene_transition.h"
#include "framework/startup/initializer.h"
#include "framework/ui/vanu_button.h"
#include "sdk/crash_reporter.h"

namespace belay::inline framework {
namespace {

constexpr const char* kButtonBlocker = "Scene Handler";

struct HandlerState {
  SceneType current = SceneType::None;
  SceneType previous = SceneType::None;
  bool loadInProgress = false;
  bool anySceneLoadedBefore = false;
  int blockerCount = 0;
  Parameters forCurrentScene;
  Parameters forNextScene;
};

HandlerState& State() {
  static HandlerState state;
  return state;
}

// Initial to Menu, for example, is loaded without the overlay.
bool NeedsTransition(SceneType from, SceneType to) {
  using enum SceneType;
  return (from == Menu && to == Game) || (from == Game && (to == Menu || to == Game));
}

// Blockers are counted, so a load held by two of them starts only after both have let go.
bool IsUnblocked() { return State().blockerCount <= 0; }

Routine LoadWhenUnblocked() {
  sdk::CrashReporter::Log(fmt::format("Loading scene {} -> {}", State().previous, State().current));
  co_await Until(IsUnblocked);
  Scenes::Load(EnumName(State().current));
}

void SendSceneLoad() {
  Parameters parameters = MemoryTracker::GetMemoryData();
  parameters.Set("prev_scene", EnumName(State().previous));
  parameters.Set("cur_scene", EnumName(State().current));
  SceneMemoryTracker::GetSceneMemoryData(parameters);
  AnalyticsManager::SendEvent("scene_load", parameters);
}

void OnEngineSceneLoaded(const std::string& name) {
  HandlerState& state = State();
  // No LoadScene need have set the first scene, so its type is taken from the engine's name for
  // it. A name that is no SceneType leaves the current value, and later loads keep what LoadScene
  // set.
  if (!std::exchange(state.anySceneLoadedBefore, true))
    state.current = ParseEnum<SceneType>(name).value_or(state.current);
  if (Initializer::IsInitCompleted(InitializableType::AnalyticsService)) {
    sdk::CrashReporter::Log(fmt::format("Scene loaded {} -> {}", state.previous, state.current));
    sdk::CrashReporter::SetCustomKey("scene", name);
  }
  if (SceneTransition* overlay = SceneTransition::Instance()) overlay->Disappear();
  SceneHandler::OnSceneLoad.Raise(state.current);
  if (state.current != SceneType::Initial) SendSceneLoad();
  // Cleared only after the handlers have run, so a LoadScene or ShowScreen called from an
  // OnSceneLoad handler is turned away.
  state.loadInProgress = false;
  VanuButton::RemoveBlocker(kButtonBlocker);
}

}  // namespace

void SceneHandler::Init() { Scenes::OnLoaded.Subscribe(kForever, OnEngineSceneLoaded); }

void SceneHandler::LoadScene(SceneType type, std::string_view source, bool showTransition) {
  HandlerState& state = State();
  sdk::CrashReporter::SetCustomKey("SceneLoadSource", source);
  // A second request is dropped, not queued. It leaves the running load's scene and parameters
  // alone, but the crash key above already names the refused caller.
  if (state.loadInProgress) {
    Log::Error("Scene load is already in progress'");
    return sdk::CrashReporter::ReportNonFatal("Scene load is already in progress");
  }

  VanuButton::AddBlocker(kButtonBlocker);
  state.loadInProgress = true;
  state.previous = std::exchange(state.current, type);
  OnSceneUnload.Raise(state.previous);
  // The handover lies between the two events. What an OnSceneUnload handler sets still reaches the
  // coming scene; what a BeforeSceneLoad handler sets waits for the load after it. The exchange
  // leaves the next set empty, so no parameter is carried into a second load by itself.
  state.forCurrentScene = std::exchange(state.forNextScene, {});
  BeforeSceneLoad.Raise(type);

  const Action load = [] { StartRoutine(kForever, LoadWhenUnblocked()); };
  SceneTransition* overlay =
      showTransition && NeedsTransition(state.previous, type) ? SceneTransition::Instance() : nullptr;
  // With an overlay the load starts when its completion runs; without one it starts at once.
  overlay ? overlay->Appear(load) : load();
}

bool SceneHandler::IsSceneLoadInProgress() { return State().loadInProgress; }
SceneType SceneHandler::GetCurrentScene() { return State().current; }
SceneType SceneHandler::GetPreviousScene() { return State().previous; }

void SceneHandler::SetSceneLoadParameter(std::string_view key, Value value) {
  State().forNextScene.Set(key, std::move(value));
}

void SceneHandler::IncreaseSceneLoadBlockerCount() { ++State().blockerCount; }
void SceneHandler::DecreaseSceneLoadBlockerCount() { --State().blockerCount; }
const Parameters& SceneHandler::CurrentParameters() { return State().forCurrentScene; }
const Parameters& SceneHandler::NextParameters() { return State().forNextScene; }

}  // namespace belay::inline framework
