#pragma once

#include "gameplay/board/movable.h"

namespace belay::gameplay {

// A hand on a rope end, hidden until its turn. It is passed by picking that end up.
class TutorialStep : public Component {
 public:
  static constexpr const char* kTemplate = "Tutorial Hand Container";
  static constexpr const char* kCaptionTemplate = "Tutorial Caption";

  // Each shows one way to drag.
  std::vector<Handle<Node>> extraObjects;
  float advanceDelay = 0;
  int extraObjectIndex = -1;
  // Shown under the timer while the step runs.
  std::string text;
  Handle<Node> hand;
  Handle<Node> trails;

  Movable& GetMovable() const { return *GetNode().GetInParents<Movable>(); }
  void Show();
};

// Adds a trail that leads the hand that far, in its own units, and shows it with the step.
void LeadTo(TutorialStep& step, Vec2 travel);

// Leads the player through the rope ends that the level's tutorial lists, with all others locked meanwhile.
class TutorialController : public Component {
 public:
  // Does nothing on a level without a tutorial.
  void Init(std::vector<Handle<Movable>> movables);

 private:
  Routine Run(std::vector<Handle<TutorialStep>> steps);
  void LockAll(bool locked);
  void ShowCaption(const std::string& text);

  std::vector<Handle<Movable>> _movables;
  Handle<Node> _caption;
};

void RegisterTutorialViews();

}  // namespace belay::gameplay
