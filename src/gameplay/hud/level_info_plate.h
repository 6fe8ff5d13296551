#pragma once

#include "engine/core/parameters.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"

namespace belay::gameplay {

// The level's caption and, for a level in two or three stages, how many are done.
class LevelInfoPlate final : public Component {
 public:
  Handle<Text> levelNameText;
  Handle<Node> moveCountObject;
  Handle<Node> stageBackgroundThree;
  Handle<Node> stageBackgroundTwo;
  Handle<Slider> slider;
  Handle<Node> firstStageImage;
  Handle<Node> secondStageImage;
  Handle<Node> stageImageParent;

 protected:
  void OnCreate() override;

 private:
  void OnLevelStart(const Parameters& parameters);
  void OnStageSuccess(int stage);

  int _stageCount = 0;
};

}  // namespace belay::gameplay
