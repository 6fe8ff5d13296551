/*
 * Declares the settings popup and the quit confirmation, whose public handles are filled in by
 * their build functions before the screens use them.
 */
#pragma once

#include "engine/text/text.h"
#include "framework/screens/base_screen.h"
#include "framework/ui/vanu_button.h"
#include "meta/settings/settings_screen_parameters.h"

namespace belay::meta {

class SettingsScreen : public BaseScreen {
 public:
  // Switched as a whole, so the button and the heart on it hide together.
  Handle<Node> homeButtonParent;
  Handle<VanuButton> homeButton;
  Handle<VanuButton> infoButton;
  Handle<VanuButton> exitButton;
  Handle<Text> infoText;
  Handle<Node> heartContainer;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;

 private:
  void OnHome();
  // Three quick taps show or hide the experiments' status.
  void OnInfo();

  SettingsScreenOpenSource _source{};
  // In real seconds since the start; with _pressCount it tells a run of quick taps from single
  // ones.
  double _lastPressedTime = 0;
  int _pressCount = 0;
};

// Lists what leaving the level would cost.
class QuitScreen : public BaseScreen {
 public:
  Handle<VanuButton> quitButton;
  Handle<VanuButton> cancelButton;
  // Holds the warning badges, which are made anew at each Prepare.
  Handle<Node> layout;
  Handle<Text> subTitle;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;
};

void BuildSettingsScreen(Node& root);
void BuildQuitScreen(Node& root);

}  // namespace belay::meta
