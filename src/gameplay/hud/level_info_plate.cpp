/*
 * Shows progress through a level's stages, driven by game events. The start of a level stores the
 * stage count, picks the matching marks and resets the bar and checks; each stage success then
 * uses that stored count to fill the bar and reveal checks.
 */
#include "gameplay/hud/level_info_plate.h"

#include "engine/animation/tween.h"
#include "framework/events/game_controller_data.h"
#include "framework/events/game_event_hub.h"
#include "gameplay/progress/level_helper.h"

namespace belay::gameplay {
namespace {

// A level without stages reports neither key.
int StageCount(const Parameters& parameters) { return GameParametersStaged::StageCount.GetOr(parameters, 1); }
// Falls back to 1, so a level without stages counts as having a single one.
int StageIndex(const Parameters& parameters) { return GameParametersStaged::StageIndex.GetOr(parameters, 1); }

}  // namespace

void LevelInfoPlate::OnCreate() {
  GameEventHubHelper::Register(this, GameEventType::LevelStart,
                               {.distribute = [this](Parameters& parameters) { OnLevelStart(parameters); }});
  GameEventHubHelper::Register(this, GameEventType::LevelStageStart, {.distribute = [this](Parameters& parameters) {
                                 if (StageCount(parameters) == 1) stageImageParent->SetActive(false);
                               }});
  GameEventHubHelper::Register(this, GameEventType::LevelStageSuccess, {.distribute = [this](Parameters& parameters) {
                                 OnStageSuccess(StageIndex(parameters));
                               }});
}

void LevelInfoPlate::OnLevelStart(const Parameters& parameters) {
  _stageCount = StageCount(parameters);
  // Exactly one set of marks shows for two or three stages, and neither for other counts.
  stageBackgroundTwo->SetActive(_stageCount == 2);
  stageBackgroundThree->SetActive(_stageCount == 3);
  slider->GetNode().SetActive(_stageCount > 1);
  slider->SetValue(0);
  for (const Handle<Node>& part : {firstStageImage, secondStageImage, moveCountObject}) part->SetActive(false);
  levelNameText->SetText(fmt::format("Level {}", LevelHelper::GetLevelIndex()));
}

void LevelInfoPlate::OnStageSuccess(int stage) {
  // With three stages, the first success fills half the bar and the second all of it; with two,
  // the first already fills it.
  const float filled = _stageCount != 2 && stage == 1 ? 0.5f : 1;
  slider->TweenTo(filled, 0.7f);
  // The checks appear just before the bar's 0.7 seconds are up. Of three stages, the first success
  // shows the first check and the second shows both; of two, only the second check is used.
  CallAfter(this, 0.6f, [this, stage] {
    firstStageImage->SetActive(_stageCount != 2 && stage > 0);
    secondStageImage->SetActive(_stageCount == 2 || stage > 1);
  });
}

}  // namespace belay::gameplay
