#pragma once

#include "framework/screens/base_screen.h"
#include "framework/ui/vanu_button.h"

namespace belay::inline framework {

using ConnectionProblemsScreenParameters = OnCompleteScreenParameters;

// Both connection screens: continuing hides the screen and then runs the completion, if it was given one.
class ConnectionProblemsScreen : public OnCompleteScreen {
 public:
  Handle<VanuButton> continueButton;

  void PrepareOnce() override;
};

// The check for a connection before a level.
class NetworkChecker {
 public:
  static constexpr int Priority = 10;

  static bool IsNetworkAvailable();
  static bool CheckFunc() { return IsNetworkAvailable(); }
  static void OnFail();
};

}  // namespace belay::inline framework
