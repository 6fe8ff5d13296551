/*
 * Reads the stored level text, generates the board from it and passes the pieces to the game
 * controller and then to the tutorial. Without usable data it discards what is stored, creates a
 * bare environment and reports the failure to the controller instead.
 */
#include "gameplay/board/zub_initializer.h"

#include "engine/scene/scenes.h"
#include "gameplay/board/factory.h"
#include "gameplay/board/level_generator_v2.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/progress/level_content_helper.h"
#include "gameplay/progress/level_helper.h"
#include "gameplay/tutorial/tutorial_controller.h"

namespace belay::gameplay {

void ZubInitializer::OnStart() {
  GameController& controller = *GameController::instance();
  const auto& text = LevelContentHelper::LevelDataString();
  const auto data = text ? ReadLevel(*text, LevelContentHelper::LevelDataKey()) : std::nullopt;
  // Absent text and text that ReadLevel can't turn into a level both end up here.
  if (!data) {
    LevelContentHelper::DiscardLevelData();
    Factory::Create(PrefabType::Environment0, Scenes::Root());
    return controller.OnLevelLoadFailed();
  }

  const BuiltLevel level = LevelGeneratorV2(*data).GenerateLevel();
  const std::optional<int> timeOverride = LevelHelper::TryGetTimeLimitOverride(LevelHelper::GetLevelIndex());
  // The optional itself is tested, not its number, so an override of 0 still replaces the level's
  // own time.
  controller.Init(level.movables, level.ropeElements,
                  timeOverride ? static_cast<float>(*timeOverride) : data->levelTime);
  GetNode().Add<TutorialController>().Init(level.movables);
  // Kept because OnUpdate fits the camera to the same bounds again.
  _levelBounds = level.levelBounds;
  CameraSizeAdjuster().AdjustCameraSize(_levelBounds);
  controller.InitializeHypercharge();
}

void ZubInitializer::OnUpdate() { CameraSizeAdjuster().AdjustCameraSize(_levelBounds); }

}  // namespace belay::gameplay
