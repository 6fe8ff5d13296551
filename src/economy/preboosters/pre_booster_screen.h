#pragma once

#include "economy/preboosters/pre_booster_button.h"
#include "views/ui_tutorial.h"

namespace belay::economy {

// Where pre-boosters are chosen, on the way into a level from the menu or after a fail.
class PreBoosterScreen : public BaseScreen {
 public:
  Handle<VanuButton> playButton;
  Handle<VanuButton> closeButton;
  Handle<VanuButton> infoButton;
  Handle<Text> levelText;
  Handle<Node> menuOnly;
  Handle<Node> levelFailOnly;
  Handle<Node> lockOnly;
  Handle<Node> winStreakPreBoosterVisual;
  std::vector<Handle<PreBoosterButton>> preBoosterButtons;
  // One for each button, and one for the track.
  std::vector<Handle<views::UITutorial>> buttonTutorials;
  Handle<views::UITutorial> trackTutorial;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;

 private:
  void ShowTutorialIfExist(int level);
  bool BeginTutorial(int index);
  void MarkTutorialShown();
  void OnPlay();
  void OnClose();

  std::optional<int> _currentTutorial;
};

void RegisterPreBoosterViews();

}  // namespace belay::economy
