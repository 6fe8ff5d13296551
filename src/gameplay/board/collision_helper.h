#pragma once

#include "engine/core/routine.h"
#include "gameplay/board/rope_element.h"

namespace belay::gameplay {

// The untangle check. For three seconds after every drop it clears the ropes that touch no other.
class CollisionHelper : public Component {
 public:
  static inline constinit Handle<CollisionHelper> instance;

  void RegisterRopeIndexes(RopeElement& rope) { _ropes.push_back({rope}); }
  void RemoveFromRopeIndexData(const RopeElement& rope);
  void ResetHelper() { _ropes.clear(); }

  // Opens a check window, or starts the open one's time again.
  void TriggerCollisionCheck();
  void DisableCollisionCheck();
  void StartSimulation();
  void StopSimulation();

 protected:
  void OnAttach() override { instance = this; }
  void OnUpdate() override;

 private:
  struct CheckedRope {
    Handle<RopeElement> element;
    // Checked frames in a row in which it touched nothing.
    int mark = 0;
  };

  bool TouchesLaterRope(size_t index);

  std::vector<CheckedRope> _ropes;
  // Waits for as long as the window is open.
  RoutineHandle _window;
};

}  // namespace belay::gameplay
