/*
 * Fills the debug panel with categories of options for levels, challenges, inventory, the league,
 * configuration, segments and start-up. OnStartup is the entry point: it builds most categories
 * itself and calls two helpers for the rest. An option is a label tied to functions: a getter and
 * setter for an editable value, or a single function for a button or a text. The getters look up
 * their value when called, so registration needs no running level, and what they return follows
 * the game's state. Edits go to persisted items, the game's helpers, the live GameController or,
 * for the challenge level, a variable kept here.
 */
#include "analytics/segmentation/segmentation_helper.h"
#include "app/debug/debug_panel.h"
#include "competitions/tournament/persisted_types.h"
#include "config/ab_tests/ab_helper.h"
#include "config/config_system.h"
#include "config/remote/remote_config_cache_helper.h"
#include "config/remote/remote_config_helper.h"
#include "framework/content/remote_content_system.h"
#include "framework/debug/debug_options.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/scenes/scene_handler.h"
#include "framework/sdk_keys/sdk_key_manager.h"
#include "framework/ui/vanu_button.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/hud/slowmo_toggler.h"
#include "gameplay/progress/challenge_mode_adapter.h"
#include "gameplay/progress/challenge_mode_dummy_button.h"
#include "gameplay/progress/level_helper.h"

namespace belay::app {
namespace {

using gameplay::GameController;
using gameplay::LevelHelper;

constexpr PersistedItem<int> kMountainIndex{"MountainIndex", 1};
constexpr PersistedItem<bool> kGenerateGrid{"GenerateGrid", false};
// A copy of the tournament's own item and not a new key, so the league switch below changes the
// very flag that PersistedTypes declares.
constexpr PersistedItem<bool> kShowBotIds = competitions::tournament::PersistedTypes::ForceLeagueIDsToShow;

// Makes a getter for a persisted item. The item is captured by value, so the getter stays valid
// after this call returns, and it asks PersistenceManager again each time it runs.
template <class T>
auto Reader(PersistedItem<T> item) {
  return [item] { return PersistenceManager::Get(item); };
}

// The setter that goes with Reader. It stores the value as it comes, without the lower bound that
// LevelIndex and ChallengeLevel get from their own setters.
template <class T>
auto Writer(PersistedItem<T> item) {
  return [item](T value) { PersistenceManager::Set(item, value); };
}

// Turns a GameController method into a button's action. The instance is looked up when the button
// is pressed, not when it is registered, so the action reaches whichever controller exists then,
// and does nothing when there is none.
Action InLevel(void (GameController::*operation)()) {
  return [operation] {
    if (const auto controller = GameController::instance()) std::invoke(operation, *controller);
  };
}

// Returns -1 when no controller exists. The cast drops the fraction, so 59.9 reads as 59.
int RemainingTime() {
  const auto controller = GameController::instance();
  return controller ? static_cast<int>(controller->levelTimeRemaining) : -1;
}

// Without a controller the new value is dropped, and the getter goes on returning -1.
void SetRemainingTime(int seconds) {
  if (const auto controller = GameController::instance()) controller->levelTimeRemaining = static_cast<float>(seconds);
}

void AddChallengeOptions() {
  // Static, because the callbacks below use it long after this function has returned. It is not
  // persisted, so it is 1 again at each launch of the program.
  static int level = 1;
  // The setter keeps the level at 1 or more: entering -5 stores max(-5, 1) = 1. PlayChallenge
  // passes the number on as text.
  DebugCategory::Named("Challenge")
      .AddInt(
          "ChallengeLevel", [] { return level; }, [](int value) { level = std::max(value, 1); })
      .AddAction("PlayChallenge", [] { gameplay::ChallengeModeDummyButton::OnClick(std::to_string(level)); })
      .AddAction("ResetAttemptData", gameplay::ChallengeModeAdapter::ResetAttemptData);
}

void AddInventoryOptions() {
  using enum InventoryItemType;
  // Each row pairs a label with the item type it edits, so one more row is enough to put another
  // item in the panel.
  constexpr std::pair<const char*, InventoryItemType> kOptions[] = {{"CoinsDebug", Currency1},
                                                                    {"Booster1Debug", Booster1},
                                                                    {"Booster2Debug", Booster2},
                                                                    {"Booster3Debug", Booster3},
                                                                    {"Booster4Debug", Booster4},
                                                                    {"PreBooster1Debug", PreBooster1},
                                                                    {"PreBooster2Debug", PreBooster2},
                                                                    {"PreBooster3Debug", PreBooster3},
                                                                    {"Booster1TimedDebug", Booster1Timed},
                                                                    {"Booster2TimedDebug", Booster2Timed},
                                                                    {"WheelSpinTicketDebug", WheelSpinTicket}};
  // The callbacks outlive both the loop and the table, so each copies its own type into item
  // instead of referring to the row.
  for (const auto& [name, type] : kOptions) {
    DebugCategory::Named("Inventory")
        .AddInt(
            name, [item = type] { return InventoryHelper::GetInventoryItem(item); },
            [item = type](int amount) { InventoryHelper::SetInventoryItemDebug(item, amount); });
  }
}

}  // namespace

void DebugPanelOptionContainer::OnStartup() {
  // LevelIndex is held at 1 or more, so entering 0 selects level 1. Slowmo reads as on whenever
  // the time scale is below 1, whatever lowered it, a scale of 0 included.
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

  AddChallengeOptions();
  AddInventoryOptions();

  DebugCategory::Named("League").AddBool("ForceBotIDsToShown", Reader(kShowBotIds), Writer(kShowBotIds));

  // The functions are handed over uncalled, so adding this category neither changes the variant
  // nor runs a debug action.
  DebugCategory::Named("Configuration")
      .AddText("CatalogVersion", RemoteContentSystem::CatalogVersion)
      .AddText("ABStatus", ABHelper::GetABStatusString)
      .AddInt("ABVariant", ABHelper::ABVariant, ABHelper::SetABVariant)
      .AddAction("DebugAbTests", ABHelper::DebugAbTests)
      .AddAction("DebugConfigValues", ConfigSystem::DebugConfigValues)
      .AddAction("DebugRemoteDetails", RemoteConfigHelper::DebugRemoteDetails)
      .AddAction("DebugRemoteConfigDetails", RemoteConfigCacheHelper::DebugRemoteConfigDetails);

  // Payer status is changed by two buttons with no getter, so this category does not show which of
  // the two holds.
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
