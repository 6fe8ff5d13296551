#include "analytics/segmentation/segmentation_helper.h"
#include "app/debug/debug_panel.h"
#include "competitions/tournament/persisted_types.h"
#include "config/ab_tests/ab_helper.h"
#include "config/config_system.h"
#include "config/remote/remote_config_cache_helper.h"
#include "config/remote/remote_config_helper.h"
#include "framework/content/remote_content_system.h"
#include "framework/debug/debug_options.h"
#include "framework/scenes/scene_handler.h"
#include "framework/sdk_keys/sdk_key_manager.h"
#include "framework/ui/vanu_button.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/hud/slowmo_toggler.h"
#include "gameplay/progress/level_helper.h"

namespace belay::app {
namespace {

using gameplay::GameController;
using gameplay::LevelHelper;

constexpr PersistedItem<int> kMountainIndex{"MountainIndex", 1};
constexpr PersistedItem<bool> kGenerateGrid{"GenerateGrid", false};
constexpr PersistedItem<bool> kShowBotIds = competitions::tournament::PersistedTypes::ForceLeagueIDsToShow;

template <class T>
auto Reader(PersistedItem<T> item) {
  return [item] { return PersistenceManager::Get(item); };
}

template <class T>
auto Writer(PersistedItem<T> item) {
  return [item](T value) { PersistenceManager::Set(item, value); };
}

Action InLevel(void (GameController::*operation)()) {
  return [operation] {
    if (const auto controller = GameController::instance()) std::invoke(operation, *controller);
  };
}

int RemainingTime() {
  const auto controller = GameController::instance();
  return controller ? static_cast<int>(controller->levelTimeRemaining) : -1;
}

void SetRemainingTime(int seconds) {
  if (const auto controller = GameController::instance()) controller->levelTimeRemaining = static_cast<float>(seconds);
}

}  // namespace

void DebugPanelOptionContainer::OnStartup() {
  DebugCategory::Named("Levels")
      .AddInt("LevelIndex", LevelHelper::GetLevelIndex,
              [](int level) { LevelHelper::SetLevelIndex(std::max(level, 1)); })
      .AddInt("LevelFolder", GameController::LevelFolder, GameController::SetLevelFolder)
      .AddAction("LoadMenu", [] { SceneHandler::LoadScene(SceneType::Menu, ""); })
      .AddAction("LoadGame", [] { SceneHandler::LoadScene(SceneType::Game, ""); })
      .AddAction("LevelSuccess", InLevel(&GameController::LevelSuccess))
      .AddAction("LevelFail", InLevel(&GameController::LevelFail))
      .AddInt("RemainingTime", RemainingTime, SetRemainingTime)
      .AddBool(
          "Slowmo", [] { return Time::Scale() < 1; }, gameplay::SlowmoToggler::Slowmo)
      .AddInt("MountainIndex", Reader(kMountainIndex), Writer(kMountainIndex))
      .AddBool("GenerateGrid", Reader(kGenerateGrid), Writer(kGenerateGrid));

  DebugCategory::Named("League").AddBool("ForceBotIDsToShown", Reader(kShowBotIds), Writer(kShowBotIds));

  DebugCategory::Named("Configuration")
      .AddText("CatalogVersion", RemoteContentSystem::CatalogVersion)
      .AddText("ABStatus", ABHelper::GetABStatusString)
      .AddInt("ABVariant", ABHelper::ABVariant, ABHelper::SetABVariant)
      .AddAction("DebugAbTests", ABHelper::DebugAbTests)
      .AddAction("DebugConfigValues", ConfigSystem::DebugConfigValues)
      .AddAction("DebugRemoteDetails", RemoteConfigHelper::DebugRemoteDetails)
      .AddAction("DebugRemoteConfigDetails", RemoteConfigCacheHelper::DebugRemoteConfigDetails);

  DebugCategory::Named("Segments")
      .AddAction("DebugSegmentationData", SegmentationHelper::DebugSegmentationData)
      .AddAction("BecomePayer", SegmentationHelper::BecomePayer)
      .AddAction("BecomeNonPayer", SegmentationHelper::BecomeNonPayer);

  DebugCategory::Named("Start-up")
      .AddAction("DebugInitTree", Initializer::DebugInitTree)
      .AddAction("DebugInitializerStatuses", Initializer::DebugInitializerStatuses)
      .AddAction("DebugInputBlockers", VanuButton::DebugInputBlockers)
      .AddAction("DebugSDKKeys", SDKKeyManager::DebugSDKKeys);
}

}  // namespace belay::app
