#pragma once

#include "engine/core/event.h"
#include "gameplay/board/climber_slot.h"

namespace belay::gameplay {

class Movable : public Component {
 public:
  int movableId = 0;
  Handle<ClimberSlot> climberSlot;
  Event<Movable&> onMovableTapped;
  Event<Movable&> onMovablePutDown;

  // A held end returns to its slot.
  void CancelDrag() {}
};

}  // namespace belay::gameplay
