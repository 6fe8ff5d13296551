/*
 * Compares the running build number with the stored one and keeps a list of the builds that have
 * run here. The start-up step first fixes the session's status, then tells the listeners of
 * OnVersionCheck, and only then overwrites the stored number. That order matters, because both the
 * status and the listeners need the previous session's value.
 */
#include "framework/version/version_helper.h"

#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/startup/initializer.h"

namespace belay::inline framework {
namespace {

struct PersistedTypes {
  static constexpr PersistedItem<int> LastVersion{"VanuVersion", -1};
  static constexpr PersistedItem<std::string> InstallAppVersion{"InstalledAppVersions", R"({"Versions":[]})"};
};

struct InstalledVersions {
  std::vector<int> Versions;
  BELAY_RECORD(Versions);
};

InstalledVersions Installed() {
  return PersistenceManager::GetRecord<InstalledVersions>(PersistedTypes::InstallAppVersion);
}

void CheckVersion(InitializeCallback callback) {
  const int version = VersionHelper::Version();
  // Settles the status while the last session's number is still stored.
  VersionHelper::GetSessionVersionStatus();
  VersionHelper::OnVersionCheck.Raise(PersistenceManager::Get(PersistedTypes::LastVersion), version);

  InstalledVersions installed = Installed();
  // Each build is listed once, however many sessions it runs.
  if (std::ranges::count(installed.Versions, version) == 0) {
    installed.Versions.push_back(version);
    PersistenceManager::SetRecord(PersistedTypes::InstallAppVersion, installed);
  }
  PersistenceManager::Set(PersistedTypes::LastVersion, version);
  callback(InitializableType::VersionHelper);
}

}  // namespace

void VersionHelper::AddToInitializables() {
  Initializer::AddToInitializables({InitializableType::VersionHelper, {}, CheckVersion});
}

int VersionHelper::Version() {
  // Loaded once; a missing resource counts as build 0.
  static const int version = Resources::Load<int>("version").value_or(0);
  return version;
}

SessionVersionStatus VersionHelper::GetSessionVersionStatus() {
  // Read from storage on the first call only, so the answer holds for the whole session even after
  // CheckVersion stores the new number. With 120 stored, build 125 is Updated, while builds 120
  // and 118 are both NoChange.
  static const int last = PersistenceManager::Get(PersistedTypes::LastVersion);
  if (last == -1) return SessionVersionStatus::NewInstall;
  return last < Version() ? SessionVersionStatus::Updated : SessionVersionStatus::NoChange;
}

bool VersionHelper::IsUserInstalledTheVersion(int version) {
  return std::ranges::count(Installed().Versions, version) > 0;
}

int VersionHelper::GetInstallVersion() {
  const std::vector<int> versions = Installed().Versions;
  // The lowest number, not the first in the list: {120, 125, 118} gives 118.
  return versions.empty() ? 0 : std::ranges::min(versions);
}

}  // namespace belay::inline framework
