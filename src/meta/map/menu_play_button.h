#pragma once

#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "framework/ui/vanu_button.h"

namespace belay::meta {

// Starts the next level, and shows its number and class.
class MenuPlayButton : public Component {
 public:
  static constexpr const char* LevelTextPrefix = "LEVEL ";

  Handle<VanuButton> button;
  Handle<Animator> animator;
  // By level type; the labels start at the first type after Normal.
  std::vector<Handle<Node>> levelTypeVisuals;
  std::vector<Handle<Node>> levelTypeTexts;
  Handle<Node> levelNamesParent;
  Handle<Text> levelText;
  Handle<Node> x2VFX;
  // Plays "Hit".
  Handle<Animator> x2HitAnimation;

  void UpdateVisuals();
  void PlayProgressAnimation();
  void PlayPressAnim();
  // Bound to the menu flow: the button is shut while the flow keeps the pointer off the menu.
  void OnFlowStarted() { button->SetInteractable(false); }
  void OnFlowInputEnable() { button->SetInteractable(true); }
  void OnX2MultiplierActivated(bool isAfterAnimation, bool isGoingToPlayButton);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  void OnButtonClicked();

  bool _sceneLoadInProgress = false;
};

struct SurvivorAdapter {
  // Takes over the start of a survivor level.
  static inline constinit Event<> OnPlayButtonClick;
};

// It is also the reward target of whatever is used in a level.
MenuPlayButton& AddPlayButton(Node& parent);

}  // namespace belay::meta
