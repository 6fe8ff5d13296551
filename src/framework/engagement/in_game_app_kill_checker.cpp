/*
 * Keeps a persisted flag that is set when a level starts and cleared when it is won, quit, or its
 * end-game offer is rejected. If the flag is still set at the next start-up, Initialize raises
 * OnGameOpenAfterInGameKill with the stored game type. The two runs share nothing but the two
 * persisted items.
 */
#include "framework/engagement/in_game_app_kill_checker.h"

#include "framework/events/game_event_hub.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/startup/initializer.h"

namespace belay::inline framework {
namespace {

struct PersistedTypes {
  static constexpr PersistedItem<bool> InGameAppKill{"InGameAppKill", false};
  static constexpr PersistedItem<int> InGameAppKillGameType{"InGameAppKillGameType", -1};
};

void ActivateInGameAppKill(const Parameters&) {
  PersistenceManager::Set(PersistedTypes::InGameAppKill, true);
  // Stored as a number and cast back in Initialize. It is Normal unless the game scene is current
  // at this moment.
  PersistenceManager::Set(PersistedTypes::InGameAppKillGameType,
                          static_cast<int>(GameControllerData::GetActiveGameType()));
}

void DeactivateInGameAppKill(const Parameters&) {
  PersistenceManager::Set(PersistedTypes::InGameAppKill, false);
  PersistenceManager::Set(PersistedTypes::InGameAppKillGameType, -1);
}

void Initialize(const InitializeCallback& callback) {
  if (PersistenceManager::Get(PersistedTypes::InGameAppKill)) {
    InGameAppKillChecker::OnGameOpenAfterInGameKill.Raise(
        static_cast<GameType>(PersistenceManager::Get(PersistedTypes::InGameAppKillGameType)));
    // Cleared so that the next run does not raise the event for the same level again. The stored
    // type can stay, as it is read only when the flag is set.
    PersistenceManager::Set(PersistedTypes::InGameAppKill, false);
  }
  callback(InitializableType::InGameAppKillChecker);
}

}  // namespace

void InGameAppKillChecker::Init() {
  Initializer::AddToInitializables({InitializableType::InGameAppKillChecker, {}, Initialize});
  using enum GameEventType;
  GameEventHubHelper::Register(kForever, LevelStart, {.distribute = ActivateInGameAppKill, .name = &kHubName});
  GameEventHubHelper::Register(kForever, {LevelSuccess, EndGameOfferRejected, Quit},
                               {.distribute = DeactivateInGameAppKill, .name = &kHubName});
}

}  // namespace belay::inline framework
