/*
 * Keeps the streak as a saved number, so it outlasts a restart. Init ties it to events: a level
 * success adds one, and a rejected end-game offer, a quit or a reopening after a kill inside a
 * level sets it to zero.
 */
#include "gameplay/progress/level_success_streak_counter.h"

#include "framework/engagement/in_game_app_kill_checker.h"
#include "framework/events/game_event_hub.h"
#include "framework/persistence/persistence_manager.h"

namespace belay::gameplay {
namespace {

constexpr PersistedItem<int> kLevelSuccessStreakCount{"LevelSuccessStreakCount", 0};

}  // namespace

void LevelSuccessStreakCounter::Init() {
  const auto increase = [](Parameters&) { PersistenceManager::Set(kLevelSuccessStreakCount, GetStreak() + 1); };
  // The generic parameter lets one lambda serve both the hub's handlers and the separate app-kill
  // event.
  const auto reset = [](const auto&) { PersistenceManager::Set(kLevelSuccessStreakCount, 0); };
  GameEventHubHelper::Register(kForever, GameEventType::LevelSuccess, {.distribute = increase, .name = &kHubName});
  GameEventHubHelper::Register(kForever, GameEventType::EndGameOfferRejected, {.distribute = reset, .name = &kHubName});
  GameEventHubHelper::Register(kForever, GameEventType::Quit, {.distribute = reset, .name = &kHubName});
  InGameAppKillChecker::OnGameOpenAfterInGameKill.Subscribe(kForever, reset);
}

int LevelSuccessStreakCounter::GetStreak() { return PersistenceManager::Get(kLevelSuccessStreakCount); }

}  // namespace belay::gameplay
