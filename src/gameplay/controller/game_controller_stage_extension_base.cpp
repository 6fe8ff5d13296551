/*
 * Adds stage numbers to the level's own events and raises separate events as stages start and end.
 * OnCreate hooks into LevelStart, LevelSuccess and LevelFail, and Init then reads the stage count
 * through the current controller. StageIndex is the shared state: the event builders read it and
 * OnStageSuccess moves it on.
 */
#include "gameplay/controller/game_controller_stage_extension_base.h"

#include "engine/core/strings.h"
#include "gameplay/progress/level_helper.h"

namespace belay::gameplay {

void GameControllerStageExtensionBase::OnCreate() {
  GameEventHubHelper::Register(this, GameEventType::LevelStart,
                               {.gather = [this](Parameters& parameters) { AddDefaultStartParameters(parameters); }});
  for (const GameEventType end : {GameEventType::LevelSuccess, GameEventType::LevelFail}) {
    GameEventHubHelper::Register(this, end,
                                 {.gather = [this](Parameters& parameters) { AddDefaultEndParameters(parameters); }});
  }
}

void GameControllerStageExtensionBase::Init() {
  _stageTimes = 0;
  StageIndex = 1;
  StageCount = LevelHelper::GetStageCount(GameControllerBase::Instance()->LevelIndex());
}

// StageCount goes out with the event, but only StageIndex is added to the analytic keys.
void GameControllerStageExtensionBase::OnStageStart() {
  const GameControllerBase& controller = *GameControllerBase::Instance();
  Parameters parameters = controller.GetDefaultParameters();
  AddDefaultStartParameters(parameters);
  GameEventHubHelper::TriggerEvent(
      GameEventType::LevelStageStart, parameters,
      Joined(controller.GetDefaultAnalyticParameters(), {GameParametersStaged::StageIndex.name}));
}

// The event is raised before the index moves, so it names the stage just finished. With three
// stages the index goes 1, 2, 3 and then stays at 3, so a LevelSuccess that follows reports the
// last stage.
void GameControllerStageExtensionBase::OnStageSuccess() {
  EndStage(GameEventType::LevelStageSuccess);
  StageIndex = std::min(StageIndex + 1, StageCount);
}

void GameControllerStageExtensionBase::EndStage(GameEventType event) {
  const GameControllerBase& controller = *GameControllerBase::Instance();
  _stageTimes = controller.TimeSinceLevelLoad() - _stageTimes;
  Parameters parameters = controller.GetDefaultParameters();
  AddDefaultEndParameters(parameters);
  GameEventHubHelper::TriggerEvent(
      event, parameters,
      Joined(controller.GetDefaultAnalyticParameters(),
             {GameParametersStaged::StageIndex.name, GameParametersStaged::StageTimes.name}));
}

void GameControllerStageExtensionBase::AddDefaultStartParameters(Parameters& parameters) const {
  GameParametersStaged::StageIndex.Set(parameters, StageIndex);
  GameParametersStaged::StageCount.Set(parameters, StageCount);
}

// Builds on the start parameters, so an end event carries the index and count too.
void GameControllerStageExtensionBase::AddDefaultEndParameters(Parameters& parameters) const {
  AddDefaultStartParameters(parameters);
  GameParametersStaged::StageTimes.Set(parameters, FormatFixed(_stageTimes, 1));
}

}  // namespace belay::gameplay
