#pragma once

#include "engine/animation/animator.h"
#include "gameplay/level_format/level_data.h"

namespace belay::inline engine {
class Image;
}

namespace belay::gameplay {

// The climber on a rope's end. Its states are "Idle", "ScaleUpPicked", "FlytoDs", "Dissapear" and "LevelFail".
class ClimberV2 : public Component {
 public:
  // What the figure covers of the board, from its end.
  static constexpr Rect kCovers{{-1.4f, -1.8f}, {1.4f, 2.8f}};

  Handle<Animator> animator;
  Handle<Image> body;
  Handle<Image> head;
  Handle<Image> face;
  std::vector<Handle<Image>> arms;
  MaterialType materialType{};

  void SetColor(MaterialType type);
  void OnTap();
  void OnUp();
  void AnimatorPlay(std::string_view state);
  // A held climber grimaces while the rope is taut.
  void ShowStrain(bool isStrained);
};

class FlagV2 : public Component {
 public:
  // What the figure covers of the board, from its end.
  static constexpr Rect kCovers{{-1.3f, -1.3f}, {3.0f, 3.6f}};

  Handle<Image> cloth;
  Handle<Image> ring;
  MaterialType materialType{};

  void SetColor(MaterialType type);
};

}  // namespace belay::gameplay
