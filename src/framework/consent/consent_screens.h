#pragma once

#include "framework/screens/base_screen.h"
#include "framework/ui/vanu_button.h"

namespace belay::inline framework {

class ConsentScreen : public OnCompleteScreen {
 public:
  Handle<VanuButton> acceptButton;

  void PrepareOnce() override;
};

class PrivacySettingsScreen : public BaseScreen {
 public:
  Handle<VanuButton> exitButton;
  Handle<VanuButton> privacyButton;
  Handle<VanuButton> termsButton;
  Handle<VanuButton> doNotSellButton;

  void PrepareOnce() override;
};

class DoNotSellScreen : public BaseScreen {
 public:
  Handle<VanuButton> closeButton;
  Handle<VanuButton> sellButton;
  Handle<VanuButton> doNotSellButton;

  void PrepareOnce() override;
};

// Each opens its address and reports the click.
void OpenPrivacyPolicy();
void OpenTermsOfService();

}  // namespace belay::inline framework
