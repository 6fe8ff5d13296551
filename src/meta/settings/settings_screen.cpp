/*
 * Runs the settings popup and the confirmation for leaving a level. The opener passes on where it
 * was called from, and Prepare uses that to choose what to show. Leaving ends in a Quit event,
 * raised straight from the home button or, if FailWarningHelper has something to warn of, by
 * QuitScreen once the player confirms.
 */
#include "meta/settings/settings_screen.h"

#include "config/ab_tests/ab_helper.h"
#include "config/config_system.h"
#include "economy/ads/ad_manager_adapter.h"
#include "economy/endgame/fail_warning_helper.h"
#include "economy/lives/life_system_helper.h"
#include "engine/scene/templates.h"
#include "framework/events/game_event_hub.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/progress/level_helper.h"

namespace belay::meta {

void ShowSettingsScreen(SettingsScreenOpenSource source) {
  ScreenManager::ShowScreen(ScreenType::SettingsScreen, SettingsScreenParameters(source));
}

using economy::FailWarningHelper;

void SettingsScreen::PrepareOnce() {
  homeButton->AddListener(this, [this] { OnHome(); });
  exitButton->AddListener(this, [this] { HideScreen(); });
  infoButton->AddListener(this, [this] { OnInfo(); });
  // Written once and kept hidden; OnInfo just switches its visibility.
  infoText->SetText(ABHelper::GetABStatusString());
  infoText->GetNode().SetActive(false);
}

void SettingsScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  // Expects the parameters that ShowSettingsScreen makes, so the screen should be opened through
  // it.
  _source = ParametersAs<SettingsScreenParameters>(parameters).source;
  // Home is offered from within a level, and not before the level index reaches SagaStartLevel:
  // with that at 10, index 9 hides it and 10 shows it.
  const bool hasMap = gameplay::LevelHelper::GetLevelIndex() >= ConfigSystem::GetInt(ConfigKey::SagaStartLevel);
  homeButtonParent->SetActive(_source == SettingsScreenOpenSource::Gameplay && hasMap);
  // The broken heart marks the life that leaving costs, so it is hidden when lives are off or
  // unlimited.
  heartContainer->SetActive(economy::LifeSystemHelper::IsLifeSystemActive() &&
                            !economy::LifeSystemHelper::HasUnlimitedLife());
}

void SettingsScreen::OnHome() {
  if (FailWarningHelper::ShouldShowQuitWarning()) {
    ScreenManager::ShowScreen(ScreenType::QuitScreen);
  } else {
    GameEventHubHelper::TriggerEvent(GameEventType::Quit);
  }
  if (_source != SettingsScreenOpenSource::Gameplay) HideScreen();
}

void SettingsScreen::OnInfo() {
  constexpr double kTapInterval = 0.3;
  const double now = Time::SinceStart(TimeBase::Real);
  // The exchange stores this tap's time and returns the last one. Taps at 10.0, 10.2 and 10.4
  // count 1, 2, 3; a tap at 11.0 instead of 10.4 would start again at 1.
  _pressCount = now - std::exchange(_lastPressedTime, now) > kTapInterval ? 1 : _pressCount + 1;
  if (_pressCount < 3) return;
  infoText->GetNode().SetActive(!infoText->GetNode().IsActive());
  // Without this a fourth quick tap would count 4 and switch the text back; now it takes three new
  // ones.
  _lastPressedTime = _pressCount = 0;
}

void QuitScreen::PrepareOnce() {
  cancelButton->AddListener(this, [this] { HideScreen(); });
  quitButton->AddListener(this, [this] {
    GameEventHubHelper::TriggerEvent(GameEventType::Quit);
    // The ad reports back later, when the screen may be gone, so the callback holds a handle and
    // tests it before hiding.
    economy::AdManagerAdapter::ShowInterstitialAd({"home", ""},
                                                  [self = Handle<QuitScreen>(this)](economy::AdShowResult) {
                                                    if (self) self->HideScreen();
                                                  });
  });
}

void QuitScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  // Prepare runs for each showing, so badges left from the last one would pile up.
  layout->DestroyChildren();
  for (const std::string& badge : FailWarningHelper::GetQuitWarningPrefabs()) Templates::Instantiate(badge, *layout);
  subTitle->SetText(FailWarningHelper::GetQuitWarningString());
}

}  // namespace belay::meta
