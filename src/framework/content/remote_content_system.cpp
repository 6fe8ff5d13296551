/*
 * Decides at start-up which catalog is served, and calls back when that is settled.
 * InitializeRemoteContent looks up this build's version in the tunable and, if there is one,
 * repeats a CatalogDownload until it has a result or the time is up. Success switches the content
 * loader over. Otherwise the loader goes on with what it served before, and start-up continues all
 * the same.
 */
#include "framework/content/remote_content_system.h"

#include "analytics/analytics_manager.h"
#include "config/config_system.h"
#include "engine/core/routine.h"
#include "framework/content/catalog_download.h"
#include "framework/content/content_loader.h"
#include "framework/startup/initializer.h"
#include "framework/version/version_helper.h"

namespace belay::inline framework {
namespace {

// The pause grows by this much with each failure up to the fifth: 0.5, 1, 1.5, 2, then 2.5 seconds
// from there on.
constexpr float kRetryStepSeconds = 0.5f;
constexpr int kMostRetrySteps = 5;
// Real time after which a catalog that still cannot be had is given up for the run, so that a server that keeps
// answering with damage cannot hold the player at the loading screen for good.
constexpr double kGiveUpSeconds = 30;

std::string& ChosenVersion() {
  static std::string version;
  return version;
}

// Empty when the tunable names none for this build.
std::string RemoteVersion() {
  auto versions = ConfigSystem::GetJson<RemoteCatalogData>(ConfigKey::CatalogVersion).CatalogDictionary;
  if (!versions) throw std::runtime_error("The tunable CatalogVersion has no CatalogDictionary");
  // For a missing key, operator[] enters an empty string, which gives the empty answer.
  return (*versions)[fmt::format("drd-b{}", VersionHelper::Version())];
}

Routine LoadRemoteCatalog(std::string version) {
  // Made before ChosenVersion is set: a version that is not a plain name throws here, and is not
  // shown as chosen.
  CatalogDownload download(version);
  ChosenVersion() = version;
  const double start = Time::SinceStart(TimeBase::Real);
  for (int steps = 1;; steps = std::min(steps + 1, kMostRetrySteps)) {
    try {
      co_await download.Attempt();
      if (download.Result()) co_return ContentLoader::UseBundles(version, download.Result());
    } catch (const std::exception& exception) {
      Log::Exception(exception);
    }
    // Outside the handler, as C++ allows no co_await in one. The time is checked only between
    // attempts, so a running one is not cut short.
    if (Time::SinceStart(TimeBase::Real) - start > kGiveUpSeconds) {
      co_return LogContentError(
          fmt::format("Catalog {} could not be loaded in {} seconds: this run plays the built-in content", version,
                      kGiveUpSeconds));
    }
    LogContentError("Error while initializing bundles. Retrying...");
    co_await Seconds(static_cast<float>(steps) * kRetryStepSeconds, TimeBase::Real);
  }
}

Routine InitializeRemoteContent(InitializeCallback callback) {
  try {
    // Read now, so that a broken install is reported here.
    ContentLoader::BuiltInCatalog();
    const std::string remote = RemoteVersion();
    if (!remote.empty()) co_await LoadRemoteCatalog(remote);
  } catch (const std::exception& exception) {
    ReportContentError("Error while initializing remote content");
    Log::Exception(exception);
  }
  // After a give-up or an error, this puts the version really served in place of the one
  // attempted, before the callback runs.
  ChosenVersion() = ContentLoader::CatalogVersion();
  callback(InitializableType::RemoteContent);
  AnalyticsManager::SendEvent("asset_bundle_received", {{"catalog_version", ChosenVersion()}});
}

void Initialize(InitializeCallback callback) { StartRoutine(kForever, InitializeRemoteContent(std::move(callback))); }

}  // namespace

bool RemoteCatalogData::TryValidate(const std::string& text, bool debuggingEnabled) {
  try {
    // Passes as soon as the dictionary is present, even when it is empty.
    return FromJson<RemoteCatalogData>(text).CatalogDictionary.has_value();
  } catch (const JsonError& error) {
    if (debuggingEnabled) Log::Error("{}", error.what());
    return false;
  }
}

void RemoteContentSystem::AddToInitializer() {
  Initializer::AddToInitializables({InitializableType::RemoteContent, {InitializableType::RemoteConfig}, Initialize});
}

const std::string& RemoteContentSystem::CatalogVersion() { return ChosenVersion(); }

}  // namespace belay::inline framework
