/*
 * Holds the game type in one variable, which keeps its value across scenes until SetActiveGameType
 * changes it.
 */
#include "framework/events/game_controller_data.h"

#include "framework/scenes/scene_handler.h"

namespace belay::inline framework {
namespace {

constinit GameType activeGameType = GameType::Normal;

}  // namespace

GameType GameControllerData::GetActiveGameType() {
  return SceneHandler::GetCurrentScene() == SceneType::Game ? activeGameType : GameType::Normal;
}

void GameControllerData::SetActiveGameType(GameType type) { activeGameType = type; }

std::string GameControllerData::GetSourcePrefix() {
  // Reads the stored type whatever the scene, unlike GetActiveGameType, so the prefix stays
  // outside the game scene too.
  return activeGameType == GameType::SurvivorMode ? "survivor_mode_" : "";
}

}  // namespace belay::inline framework
