/*
 * Looks up the level index through LevelHelper for both functions; the index is set as a scene
 * parameter before the load, so that the new scene finds it.
 */
#include "gameplay/progress/current_level.h"

#include "framework/scenes/scene_handler.h"
#include "gameplay/progress/level_helper.h"

namespace belay::gameplay {

LevelType CurrentLevelType() { return LevelHelper::GetLevelType(LevelHelper::GetLevelIndex()); }

void LoadCurrentLevel(std::string_view source) {
  SceneHandler::SetSceneLoadParameter(SceneLoadParametersKeys::LevelIndex, LevelHelper::GetLevelIndex());
  SceneHandler::LoadScene(SceneType::Game, source);
}

}  // namespace belay::gameplay
