#pragma once

#include "engine/ui/slider.h"

namespace belay::inline framework {

struct LoadingSceneData {
  static inline constinit bool IsVanuLogoEnabled = true;
};

// Runs the start-up pipeline behind the loading bar, then loads the first playable scene.
class LoadingSceneController : public Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/LoadingSceneController";

  Handle<Slider> progressSlider;
  Handle<Node> splashScreen;
  // Holds the logo, and fades once that has played.
  Handle<Node> splashCanvasGroup;
  Handle<Node> splashLogo;

  // Also the retry when there is no connection.
  void Initialize();

 private:
  void PlaySplashAnimation();
  void OnInitializerProgress(float progress);
  void OnInitializerComplete();
  static void LoadNextScene();

  float _lastProgress = 0;
  bool _splashEnded = false;
  bool _isInitializationCompleted = false;
};

}  // namespace belay::inline framework
