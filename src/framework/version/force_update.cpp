/*
 * Decides during start-up whether the player must update before playing. Once the remote config
 * step is done, the rules are read from JSON and tested against a draw stored for this player and
 * the version conditions. If no rule applies the step reports itself done; otherwise it shows the
 * update panel and never reports. The panel's button opens the store and stores a flag, which the
 * next version check uses to label an update as forced or normal, then clears.
 */
#include "framework/version/force_update.h"

#include "analytics/analytics.h"
#include "config/conditions/conditions.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/storage/preferences.h"
#include "framework/launch/splash_controller.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/startup/initializer.h"
#include "framework/ui/vanu_button.h"
#include "framework/version/version_helper.h"
#include "sdk/crash_reporter.h"
#include "sdk/remote_config.h"

namespace belay::inline framework {
namespace {

constexpr PersistedItem<bool> ForceUpdatePersistedItem{"ForceUpdate", false};

BELAY_ENUM(UpdatePlatform, Android, IOS);

struct ForceUpdateConditions {
  std::string ID;
  float ParticipationRatio = 0;
  // Any one of them is enough.
  std::vector<VersionCondition> VersionConditions;
  BELAY_RECORD(ID, ParticipationRatio, VersionConditions);
};

struct ForceUpdateContainer {
  UpdatePlatform Platform = UpdatePlatform::Android;
  std::vector<ForceUpdateConditions> ForceUpdateConditionsList;
  BELAY_RECORD(Platform, ForceUpdateConditionsList);
};

struct ForceUpdateData {
  // Optional so that a missing list, which is logged as an error, differs from an empty one, which
  // just means no rules.
  std::optional<std::vector<ForceUpdateContainer>> ForceUpdateContainers;
  BELAY_RECORD(ForceUpdateContainers);
};

// Blank, malformed or incomplete config gives no rules, so a bad remote value lets the game start.
// Only the first Android container counts.
std::vector<ForceUpdateConditions> ReadRules() {
  const std::string text = sdk::RemoteConfig::GetString("force_update");
  if (Trim(text).empty()) return {};
  try {
    const auto containers = FromJson<ForceUpdateData>(text).ForceUpdateContainers;
    if (!containers) {
      Log::Error("ForceUpdateContainers is null");
      return {};
    }
    const auto ours = std::ranges::find(*containers, UpdatePlatform::Android, &ForceUpdateContainer::Platform);
    if (ours != containers->end()) return ours->ForceUpdateConditionsList;
  } catch (const JsonError& error) {
    const std::string message = fmt::format("Failed to deserialize force update value from remote: {}", error.what());
    sdk::CrashReporter::ReportNonFatal(message);
    Log::Error("{}", message);
  }
  return {};
}

bool Applies(const ForceUpdateConditions& rule) {
  const std::string key = ForceUpdateInitializer::GetPersistedID(rule.ID);
  // Drawn once for each rule ID and then kept, so a player stays in or out between launches. With
  // a stored draw of 0.3, a ratio of 0.25 leaves the player out, and raising it to 0.5 brings them
  // in.
  if (!Preferences::HasKey(key)) Preferences::SetFloat(key, Random::Game().Value());
  // A rule without version conditions counts 0 successes, so it applies to nobody, whatever its
  // ratio.
  return Preferences::GetFloat(key, -1) <= rule.ParticipationRatio &&
         std::ranges::count(rule.VersionConditions, ProcessResult::Success, &VersionCondition::Process) > 0;
}

void Initialize(InitializeCallback callback) {
  if (std::ranges::none_of(ReadRules(), Applies)) return callback(InitializableType::ForceUpdate);
  SplashController::Instance->ShowForceUpdatePanel();
  Analytics::SendEvent("force_update_popup_shown");
}

void OnVersionCheck(int lastVersion, int currentVersion) {
  // A first run (-1), an unchanged build and a step back to a lower build send no event.
  if (lastVersion != -1 && lastVersion < currentVersion) {
    Analytics::SendEvent("user_updated",
                         {{"currentVersion", currentVersion},
                          {"lastVersion", lastVersion},
                          {"updateMode", ForceUpdateInitializer::IsForceUpdated() ? "force" : "normal"}});
  }
  // Cleared only after the event above has read it, and on every check, so that a store visit that
  // led to no update doesn't mark a later one as forced.
  PersistenceManager::Set(ForceUpdatePersistedItem, false);
}

}  // namespace

void ForceUpdateInitializer::AddToInitializer() {
  Initializer::AddToInitializables(
      {InitializableType::ForceUpdate, {InitializableType::RemoteConfigFetch}, Initialize});
  VersionHelper::OnVersionCheck.Subscribe(kForever, OnVersionCheck);
}

bool ForceUpdateInitializer::IsForceUpdated() { return PersistenceManager::Get(ForceUpdatePersistedItem); }

void ForceUpdateInitializer::OnForceUpdateButtonClicked() { PersistenceManager::Set(ForceUpdatePersistedItem, true); }

void ForceUpdateScreen::UpdateGame() {
  Device::OpenUrl("market://details?id=" + Application::Id());
  ForceUpdateInitializer::OnForceUpdateButtonClicked();
}

void ForceUpdateScreen::OnCreate() { updateButton->AddListener(this, UpdateGame); }

}  // namespace belay::inline framework
