#pragma once

#include <optional>

#include "engine/text/text.h"
#include "framework/screens/base_screen.h"
#include "framework/ui/vanu_button.h"

namespace belay::inline framework {

class ConsentScreen : public OnCompleteScreen {
 public:
  Handle<VanuButton> acceptButton;
  Handle<VanuButton> termsButton;
  Handle<VanuButton> privacyButton;
  // Shows the address of the page last opened, to copy, as a desktop may open no browser and cannot tell.
  Handle<Node> addressPanel;
  Handle<Text> addressText;
  Handle<VanuButton> copyButton;

  void PrepareOnce() override;

 private:
  void ShowAddress(const std::optional<std::string>& url);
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

// Each opens its address, reports the click and returns the address, if the game has one.
std::optional<std::string> OpenPrivacyPolicy();
std::optional<std::string> OpenTermsOfService();

}  // namespace belay::inline framework
