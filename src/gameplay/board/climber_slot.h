/*
 * Keeps one cell's coordinates, pictures and occupant, and turns highlight requests into named
 * animator states through a single private method.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/collider.h"
#include "gameplay/level_format/level_data.h"

namespace belay::inline engine {
class Image;
}

namespace belay::gameplay {

class Movable;

// A mask with only bit 12 set, not a layer number.
inline constexpr LayerMask kSlotMask = 1 << 12;

// One cell of the grid.
class ClimberSlot : public Component {
 public:
  Handle<Image> hole;
  Handle<Image> highlight;
  Handle<Animator> animator;

  // The end that stands in it.
  Handle<Movable> movable;
  int xCoord = 0;
  int yCoord = 0;
  // ToggleValid recolours the hole along with this; writing it directly leaves the old colour
  // showing.
  bool isValid = true;

  void ToggleValid();
  void SetHighlightColor(MaterialType type);
  void PlayHighlight() { Play("SlotHighlight"); }
  void PlayOldPlace() { Play("SlotOldPlace"); }
  void PlayEmpty() { Play("empty"); }

 private:
  void Play(std::string_view state);
};

}  // namespace belay::gameplay
