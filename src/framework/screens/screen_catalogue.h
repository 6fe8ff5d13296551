#pragma once

#include <vector>

#include "framework/scenes/scene_type.h"
#include "framework/screens/screen_type.h"

namespace belay::inline framework {

// What the resources "ScreenData" and "LocalScreenData" say about the screens.
class ScreenCatalogue {
 public:
  // Such a screen switches the scene's main canvas off while it is open.
  static bool IsFullScreen(ScreenType type);
  // Those to build as soon as the scene has loaded.
  static std::vector<ScreenType> PrewarmedIn(SceneType scene);
};

}  // namespace belay::inline framework
