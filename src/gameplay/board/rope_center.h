#pragma once

#include <vector>

#include "engine/rope/rope_solver.h"
#include "gameplay/board/rope_v2.h"

namespace belay::gameplay {

inline constexpr const char* kEditorScene = "LevelEditorV2";

// Whether the board is the level editor's, where flags move and nothing is cleared.
bool IsEditorScene();

// The scene's ropes, and the simulation that moves them.
class RopeCenter : public Component {
 public:
  static inline constinit Handle<RopeCenter> instance;

  RopeSolver solver;

  void RegisterRope(RopeV2& rope) { _ropes.push_back(&rope); }
  // Those that still exist, in the order of their registration.
  std::vector<RopeV2*> Ropes() const;

  bool IsAnyRopeOverStrainThreshold(const RopeV2* draggedRope = nullptr) const;
  RopeV2* GetMostStrainedRope() const;

 protected:
  void OnAttach() override { instance = this; }
  void OnLateUpdate() override;

 private:
  std::vector<Handle<RopeV2>> _ropes;
};

}  // namespace belay::gameplay
