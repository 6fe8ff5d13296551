#pragma once

#include <string>

#include "engine/scene/component.h"

namespace belay::inline framework {

class VanuButton;

// Holds the loading screen for good when a remote rule says that this build is too old to play.
class ForceUpdateInitializer {
 public:
  static void AddToInitializer();

  // Whether the player has gone to the store from the screen since the last version check.
  static bool IsForceUpdated();
  static void OnForceUpdateButtonClicked();
  // The key of the player's participation draw for a rule.
  static std::string GetPersistedID(const std::string& ID) { return "PersistedForceUpdate" + ID; }
};

class ForceUpdateScreen : public Component {
 public:
  static constexpr const char* kTemplate = "ForceUpdateScreen";

  Handle<VanuButton> updateButton;

  static void UpdateGame();

 protected:
  void OnCreate() override;
};

}  // namespace belay::inline framework
