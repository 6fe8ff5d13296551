#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/parameters.h"
#include "framework/scenes/scene_type.h"

namespace belay::inline framework {

// Every change of scene goes through here, one at a time, with all buttons blocked meanwhile.
class SceneHandler {
 public:
  static void Init();

  // `source` names the caller for crash reports. The current scene reads as the new one from this call on.
  static void LoadScene(SceneType type, std::string_view source, bool showTransition = true);
  static bool IsSceneLoadInProgress();
  static SceneType GetCurrentScene();
  static SceneType GetPreviousScene();

  // For the next load. Wrap anything but a plain value in Value::Boxed.
  static void SetSceneLoadParameter(std::string_view key, Value value);
  template <class T>
  static T GetSceneLoadParameter(std::string_view key, T fallback = {}) {
    return CurrentParameters().Get<T>(key).value_or(fallback);
  }
  template <class T>
  static T GetSceneLoadParameterNextScene(std::string_view key, T fallback = {}) {
    return NextParameters().Get<T>(key).value_or(fallback);
  }

  // A load waits while any blocker is held.
  static void IncreaseSceneLoadBlockerCount();
  static void DecreaseSceneLoadBlockerCount();

  // With the scene being left, which is still loaded.
  static inline constinit Event<SceneType> OnSceneUnload;
  // With the scene to come, whose parameters have been handed over.
  static inline constinit Event<SceneType> BeforeSceneLoad;
  // The load still counts as in progress during this.
  static inline constinit Event<SceneType> OnSceneLoad;

 private:
  static const Parameters& CurrentParameters();
  static const Parameters& NextParameters();
};

}  // namespace belay::inline framework
