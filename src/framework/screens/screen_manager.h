#pragma once

#include "framework/scenes/scene_type.h"
#include "framework/screens/base_screen.h"
#include "framework/screens/screen_type.h"

namespace belay::inline framework {

// The tag of the canvas that a full-screen screen switches off.
inline constexpr const char* kMainCanvasTag = "MainCanvas";

// The builder gets a root that covers the canvas, and must put a BaseScreen on it.
void RegisterScreen(ScreenType type, Node::Builder builder);

// Opens screens by type, each above those already open. A show during a scene load is dropped.
class ScreenManager {
 public:
  using PrewarmDecider = std::function<bool(ScreenType, SceneType)>;

  static void Init();

  // `custom` and `source` only go to analytics.
  static void ShowScreen(ScreenType type, const BaseScreenParameters& parameters, const std::string& custom = {},
                         const std::string& source = {});
  static void ShowScreen(ScreenType type, Action onComplete = {}, const std::string& custom = {},
                         const std::string& source = {});

  static bool isAnyPanelOpen() { return GetActiveScreenCount() > 0; }
  static int GetActiveScreenCount();
  // Bottom to top.
  static std::vector<ScreenType> OpenScreens();

  // Asked at every scene load whether to build that screen ahead of its first show. One per type.
  static void AddPrewarmDecider(ScreenType type, PrewarmDecider decider);

  // Neither is raised for screens that go with their scene.
  static inline constinit Event<ScreenType> OnScreenOpened;
  static inline constinit Event<ScreenType> OnScreenClosed;

 private:
  friend class BaseScreen;
  static void ReportHidden(const BaseScreen& screen, const std::string& source);
};

}  // namespace belay::inline framework
