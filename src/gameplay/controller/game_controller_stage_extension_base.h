/*
 * Declares the extension that a level with several stages calls as each one starts, succeeds or
 * fails.
 */
#pragma once

#include "framework/events/game_event_hub.h"
#include "gameplay/controller/game_controller_base.h"

namespace belay::gameplay {

// Reports the stages of a level that has several.
class GameControllerStageExtensionBase : public GameControllerExtensionBase {
 public:
  // Counts from 1 and does not pass StageCount when a stage succeeds.
  int StageIndex = 1;
  int StageCount = 1;

  ExtensionType GetExtensionType() const override { return ExtensionType::Stage; }
  void Init() override;

  void OnStageStart();
  void OnStageSuccess();
  // Leaves StageIndex as it is, so another try reports the same stage.
  void OnStageFail() { EndStage(GameEventType::LevelStageFail); }

 protected:
  void OnCreate() override;

 private:
  void EndStage(GameEventType event);
  void AddDefaultStartParameters(Parameters& parameters) const;
  void AddDefaultEndParameters(Parameters& parameters) const;

  float _stageTimes = 0;
};

}  // namespace belay::gameplay
