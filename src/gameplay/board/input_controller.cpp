/*
 * Turns a press, made while the rope cutter is the active booster and the game is in play, into a
 * cast against the solver's ropes, and has the rope that is hit start its own cut.
 */
#include "gameplay/board/input_controller.h"

#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "gameplay/board/rope_center.h"
#include "gameplay/board/rope_element.h"
#include "gameplay/boosters/booster_controller.h"
#include "gameplay/controller/game_controller.h"

namespace belay::gameplay {
namespace {

// How far beside a rope a finger may land, in world units.
constexpr float kCutTolerance = 0.9f;

// Gives null for a rope on its way out as well as for an unknown id.
RopeV2* UncutRope(RopeId id) {
  for (RopeV2* rope : RopeCenter::instance->Ropes()) {
    if (rope->SimRope() == id && !rope->isLeaving) return rope;
  }
  return nullptr;
}

}  // namespace

void InputController::OnLateUpdate() {
  if (!Input::WasPointerPressed() || BoosterController::ActiveBoosterType() != BoosterType::RopeCutter) return;
  if (!GameController::instance() || !GameController::instance()->IsInPlay()) return;

  const Vec2 point = Camera::Main().ScreenToWorld(Input::PointerPosition());
  const auto hit = RopeCenter::instance->solver.Raycast(point, kCutTolerance, UncutRope);
  if (!hit) return;
  UncutRope(hit->rope)->GetNode().GetInParents<RopeElement>()->RopeCutBoosterUsed(hit->particlePosition);
  // Raised only after a hit, so a press that misses does not count as a use.
  BoosterController::TriggerOnBoosterUsed(BoosterType::RopeCutter);
}

}  // namespace belay::gameplay
