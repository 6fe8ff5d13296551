#pragma once

#include "framework/screens/base_screen.h"
#include "framework/ui/vanu_button.h"

// The plain screens of a level.
namespace belay::gameplay {

// Closed by its button, or by a tap on its background.
class BoosterInfoScreen : public BaseScreen {
 public:
  Handle<VanuButton> closeButton;
  Handle<VanuButton> bgTint;

 protected:
  void OnStart() override;
};

// Also makes way when a booster is selected, so that the booster it points at can be tried at once.
class InfoScreen final : public BoosterInfoScreen {
 protected:
  void OnEnable() override;
};

class FailScreen final : public BaseScreen {
 public:
  Handle<VanuButton> retryButton;
  Handle<VanuButton> skipButton;

 protected:
  void OnStart() override;
};

class SuccessScreen final : public BaseScreen {
 public:
  Handle<VanuButton> claimButton;

 protected:
  void OnStart() override;
};

// These two go straight on to the game scene.
class LevelFailScreen final : public BaseScreen {
 public:
  Handle<VanuButton> retryButton;

  void PrepareOnce() override;
};

class LevelSuccessScreen final : public BaseScreen {
 public:
  Handle<VanuButton> continueButton;

  void PrepareOnce() override;
};

}  // namespace belay::gameplay
