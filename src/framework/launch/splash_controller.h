#pragma once

#include "engine/scene/node.h"

namespace belay::inline framework {

// Holds the first scene until consent is settled, then hands over to the loading controller.
class SplashController : public Component {
 public:
  static inline constinit Handle<SplashController> Instance;

  // Starts the country lookup, which leads to the consent flow. Also the retry after a failed lookup.
  static void Init();

  void ShowForceUpdatePanel();

 protected:
  void OnCreate() override;
};

}  // namespace belay::inline framework
