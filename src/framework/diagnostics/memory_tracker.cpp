/*
 * Takes a memory snapshot at each scene unload and counts frames between load and unload, then
 * hands both out as analytics parameters. The Init of each tracker subscribes for good to the
 * scene events, and the handlers and getters meet in one shared Measurements record. Until a scene
 * has been unloaded, the figures of the last scene read -1.
 */
#include "framework/diagnostics/memory_tracker.h"

#include "analytics/analytics_manager.h"
#include "config/config_system.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "framework/diagnostics/fps_counter.h"
#include "framework/scenes/scene_handler.h"
#include "framework/screens/screen_manager.h"
#include "framework/startup/initializer.h"
#include "sdk/crash_reporter.h"

namespace belay::inline framework {
namespace {

struct MemoryData {
  // Three figures, as Measure writes them, so that the text has the same number of fields before
  // the first unload.
  std::string heap = "-1,-1,-1";
  std::string total = "-1,-1,-1";
  std::string activeScreenCount = "-1";
};

struct Measurements {
  MemoryData atLastUnload;
  std::optional<FpsCounter> sceneCounter;
  FpsData lastScene{-1, -1};
};

Measurements& State() {
  static Measurements measurements;
  return measurements;
}

// There is no managed heap, so its two figures are those of the one heap.
MemoryData Measure() {
  const auto [used, size, resident] = Device::Memory();
  // With used 50, size 80 and resident 200 the texts are "50,80,50" and "50,200,150". A resident
  // figure below used gives 0 as the last number.
  return {fmt::format("{},{},{}", used, size, used),
          fmt::format("{},{},{}", used, resident, std::max<int64_t>(resident - used, 0)),
          std::to_string(ScreenManager::GetActiveScreenCount())};
}

void Initialize(InitializeCallback callback) {
  if (ConfigSystem::GetBool(ConfigKey::MemoryAnalyticsEnabled)) {
    Application::OnLowMemory.Subscribe(kForever, [] { AnalyticsManager::SendEvent("low_memory"); });
  }
  // Called whether or not the event is enabled, so the initializer hears back in either case.
  callback(InitializableType::MemoryTracker);
}

}  // namespace

void MemoryTracker::Init() {
  // Subscribed outside Initialize, so this log does not depend on the config value. Whether the
  // analytics service is up is asked at each warning.
  Application::OnLowMemory.Subscribe(kForever, [] {
    if (Initializer::IsInitCompleted(InitializableType::AnalyticsService))
      sdk::CrashReporter::Log("Low memory warning");
  });
  SceneHandler::OnSceneUnload.Subscribe(kForever, [](SceneType) { State().atLastUnload = Measure(); });
  Initializer::AddToInitializables({InitializableType::MemoryTracker,
                                    {InitializableType::RemoteConfig},
                                    Initialize,
                                    InitializationMode::UnHoldLoadingScreen});
}

Parameters MemoryTracker::GetMemoryData() {
  const MemoryData& previous = State().atLastUnload;
  const MemoryData current = Measure();
  return {{"prev_heap_size", previous.heap},
          {"prev_total_memory", previous.total},
          {"prev_active_screen_count", previous.activeScreenCount},
          {"cur_heap_size", current.heap},
          {"cur_total_memory", current.total},
          // OpenGL ES does not tell the size of the graphics memory, and an unknown figure reads -1.
          {"cur_memory_size", fmt::format("-1,{}", Device::SystemMemoryMegabytes())},
          {"cur_active_screen_count", current.activeScreenCount}};
}

void SceneMemoryTracker::Init() {
  // Built in place, because the counter's own subscription holds its address. A second load
  // without an unload starts a new count.
  SceneHandler::OnSceneLoad.Subscribe(kForever, [](SceneType) { State().sceneCounter.emplace(); });
  SceneHandler::OnSceneUnload.Subscribe(kForever, [](SceneType) {
    // Read before the reset, which destroys the counter and its sums.
    if (State().sceneCounter) State().lastScene = State().sceneCounter->Data();
    State().sceneCounter.reset();
  });
}

void SceneMemoryTracker::GetSceneMemoryData(Parameters& analyticsData) {
  analyticsData.Set("average_fps", State().lastScene.AverageFps);
  analyticsData.Set("minimum_fps", State().lastScene.MinimumFps);
}

}  // namespace belay::inline framework
