#include "engine/rope/rope_solver.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace belay::inline engine {
namespace {

// Forces are the distance they move a particle in one substep. They are bounded well below a radius, which is why
// one pass over the contacts holds against any pull.
constexpr float kReelPull = 0.02f;    // takes in slack, whatever the length
constexpr float kReelFade = 0.15f;    // element length below which that pull fades out
constexpr float kSpring = 0.025f;     // per unit of length; spreads the particles evenly
constexpr float kTautSpring = 0.12f;  // per unit beyond the rest length
constexpr float kMaxTautPull = 0.04f;
constexpr glm::vec3 kWeight(0, -0.0009f, 0.008f);  // per unit of length: a little sag, and a pull onto the board
constexpr float kDrag = 0.022f;
constexpr float kTornDrag = 0.2f;    // or the halves would be gone before the cut is seen
constexpr float kViscosity = 0.15f;  // between neighbours; stills ripples and leaves the swing

// Once nothing disturbs the ropes the air thickens, so that they come to rest without creeping.
constexpr int kSwingSteps = 30;
constexpr float kDragPerLateStep = 0.004f;
constexpr float kMaxDrag = 0.5f;
constexpr float kCalmTravel = 0.008f;  // per step
constexpr int kCalmStepsToSleep = 4;
constexpr int kMaxUndisturbedSteps = 120;

// Next to its ends a rope may dip below the others: the ramp on which they ride over it.
constexpr int kRampParticles = 3;

glm::vec3 Limited(glm::vec3 vector, float limit) {
  const float squared = glm::dot(vector, vector);
  return squared > limit * limit ? vector * (limit / std::sqrt(squared)) : vector;
}

glm::vec3 Tension(glm::vec3 element, float restLength) {
  const float length = glm::length(element);
  const float taut = std::min(std::max(length - restLength, 0.f) * kTautSpring, kMaxTautPull);
  const float pull = kReelPull + kSpring * length + taut;
  return element * (pull / std::max(length, kReelFade));
}

// An end rises before it sets off and arrives before it sinks, so that even a flick passes over the other ropes.
glm::vec3 EndTravel(glm::vec3 remaining, int substepsLeft) {
  constexpr float kNearEnough = 1;
  if (remaining.z < -kNearEnough) return {0, 0, remaining.z};
  const glm::vec3 across(remaining.x, remaining.y, 0);
  const bool staysAloft = remaining.z > 0 && glm::length(across) > kNearEnough;
  return (staysAloft ? across : remaining) / static_cast<float>(substepsLeft);
}

}  // namespace

RopeId RopeSolver::AddRope(const RopeDef& def) {
  _ropes.push_back({.first = static_cast<int>(_positions.size()),
                    .count = def.elementCount + 1,
                    .restLength = def.restLength,
                    .endTargets = {def.from, def.to}});
  for (int i = 0; i <= def.elementCount; ++i) {
    const int fromEnd = std::min(i, def.elementCount - i);
    const float floor = kRestingZ * static_cast<float>(std::min(fromEnd, kRampParticles)) / kRampParticles;
    glm::vec3 position = glm::mix(def.from, def.to, static_cast<float>(i) / static_cast<float>(def.elementCount));
    position.z = std::min(position.z, floor);
    _positions.push_back(position);
    _floors.push_back(floor);
    _inverseMasses.push_back(fromEnd == 0 ? 0.f : 1.f);
  }
  for (auto* values : {&_predicted, &_velocities, &_stepStart}) values->resize(_positions.size(), glm::vec3(0));
  _contacts.Reserve(_positions.size());
  RefreshStrands();
  return static_cast<RopeId>(_ropes.size() - 1);
}

void RopeSolver::RemoveRope(RopeId id) {
  MakeGhost(id);
  Get(id).count = 0;
}

void RopeSolver::SetShape(RopeId id, RopeShape shape) {
  const Rope& rope = Get(id);
  std::copy_n(shape.begin(), std::min<size_t>(shape.size(), rope.count), _positions.begin() + rope.first);
  std::fill_n(_velocities.begin() + rope.first, rope.count, glm::vec3(0));
  _contacts.Invalidate();
  Wake();
}

void RopeSolver::MoveEnd(RopeId id, RopeEnd end, glm::vec3 target) {
  Rope& rope = Get(id);
  glm::vec3& current = rope.endTargets[static_cast<size_t>(end)];
  if (current == target) return;
  current = target;
  if (!rope.isGhost) Wake();
}

void RopeSolver::SetStretchingScale(RopeId id, float scale) {
  Get(id).stretchingScale = scale;
  if (!Get(id).isGhost) Wake();
}

void RopeSolver::Tear(RopeId id, int element) {
  Rope& rope = Get(id);
  if (rope.tornElement || element < 0 || element >= rope.count - 1) return;
  rope.tornElement = element;
  RefreshStrands();
}

void RopeSolver::MakeGhost(RopeId id) {
  if (Get(id).isGhost) return;
  Get(id).isGhost = true;
  RefreshStrands();
}

void RopeSolver::RefreshStrands() {
  std::vector<RopeContacts::Strand> strands;
  for (const Rope& rope : _ropes) {
    if (rope.isGhost) continue;
    strands.push_back({rope.first, rope.tornElement ? rope.first + *rope.tornElement : rope.Last()});
    if (rope.tornElement) strands.push_back({strands.back().last + 1, rope.Last()});
  }
  _contacts.SetStrands(std::move(strands));
  Wake();
}

RopeShape RopeSolver::Shape(RopeId id) const { return RopeShape(_positions).subspan(Get(id).first, Get(id).count); }

float RopeSolver::Length(RopeId id) const {
  const RopeShape shape = Shape(id);
  float length = 0;
  for (int i = 0; i + 1 < std::ssize(shape); ++i) {
    if (i != TornElement(id)) length += glm::distance(shape[i], shape[i + 1]);
  }
  return length;
}

std::optional<RopeHit> RopeSolver::Raycast(glm::vec2 point, float tolerance,
                                           const std::function<bool(RopeId)>& accepts) const {
  std::optional<RopeHit> hit;
  std::pair best(tolerance, INFINITY);  // by how much it misses, then how deep it lies
  for (size_t index = 0; index < _ropes.size(); ++index) {
    const auto id = static_cast<RopeId>(index);
    if (Get(id).isGhost || (accepts && !accepts(id))) continue;
    const RopeShape shape = Shape(id);
    for (int i = 0; i + 1 < std::ssize(shape); ++i) {
      if (i == TornElement(id)) continue;
      const float fraction = NearestFraction(shape[i], shape[i + 1], point);
      const glm::vec3 nearest = glm::mix(shape[i], shape[i + 1], fraction);
      const std::pair score(std::max(glm::distance(glm::vec2(nearest), point) - kRadius, 0.f), nearest.z);
      if (score >= best) continue;
      best = score;
      hit = {id, shape[fraction < 0.5f ? i : i + 1]};
    }
  }
  return hit;
}

bool RopeSolver::IsAsleep() const {
  return _calmSteps >= kCalmStepsToSleep || _undisturbedSteps >= kMaxUndisturbedSteps;
}

void RopeSolver::Step(const std::function<void()>& afterSubstep) {
  const bool solidsMove = _isEnabled && !IsAsleep();
  bool anyMoves = false;
  for (size_t index = 0; index < _ropes.size(); ++index) {
    Rope& rope = _ropes[index];
    rope.isMoving = rope.count > 0 && (solidsMove || rope.isGhost);
    if (!rope.isMoving) continue;
    anyMoves = true;
    rope.weight = kWeight * (std::min(Length(static_cast<RopeId>(index)), rope.restLength) / (rope.count - 1.f));
  }
  if (!anyMoves) return;

  std::ranges::copy(_positions, _stepStart.begin());
  const float drag = std::min(kDrag + kDragPerLateStep * std::max(_undisturbedSteps - kSwingSteps, 0), kMaxDrag);
  for (int left = kSubsteps; left > 0; --left) {
    float predictedTravel = 0;
    for (const Rope& rope : _ropes) {
      if (!rope.isMoving) continue;
      const float travel = Predict(rope, left, 1 - (rope.tornElement ? kTornDrag : rope.isGhost ? kDrag : drag));
      if (!rope.isGhost) predictedTravel = std::max(predictedTravel, travel);
    }
    const bool collides = solidsMove && _hasContacts;
    if (collides) _contacts.Resolve(_predicted, _inverseMasses, std::max(predictedTravel, _lastTravel));
    _lastTravel = 0;
    for (const Rope& rope : _ropes) {
      if (!rope.isMoving) continue;
      const float travel = LimitTravel(rope);
      if (!rope.isGhost) _lastTravel = std::max(_lastTravel, travel);
    }
    if (collides) _contacts.KeepSides(_positions, _velocities);
    for (const Rope& rope : _ropes) {
      if (!rope.isMoving) continue;
      for (int i = rope.first; i <= rope.Last(); ++i) _positions[i] += _velocities[i];
    }
    if (afterSubstep) afterSubstep();
  }
  if (solidsMove) TrackCalm();
}

// Moves the particles as if nothing were in their way; returns the farthest that one went.
float RopeSolver::Predict(const Rope& rope, int substepsLeft, float retained) {
  const int last = rope.Last();
  const glm::vec3* position = _positions.data();
  const glm::vec3* velocity = _velocities.data();
  float farthest = 0;
  const auto move = [&](int i, glm::vec3 by) {
    by = Limited(by, kMaxTravel);
    _predicted[i] = position[i] + by;
    farthest = std::max(farthest, glm::dot(by, by));
  };
  move(rope.first, EndTravel(rope.endTargets[0] - position[rope.first], substepsLeft));
  move(last, EndTravel(rope.endTargets[1] - position[last], substepsLeft));

  const float restLength = rope.restLength * rope.stretchingScale / static_cast<float>(rope.count - 1);
  const int torn = rope.tornElement ? rope.first + *rope.tornElement : -1;
  const auto pullOf = [&](int i) {
    if (i == torn) return glm::vec3(0);
    return Tension(position[i + 1] - position[i], restLength) + (velocity[i + 1] - velocity[i]) * kViscosity;
  };
  glm::vec3 behind = pullOf(rope.first);
  for (int i = rope.first + 1; i < last; ++i) {
    const glm::vec3 ahead = pullOf(i);
    glm::vec3 by = velocity[i] * retained + ahead - behind + rope.weight;
    by.z = std::min(by.z, _floors[i] - position[i].z);
    move(i, by);
    behind = ahead;
  }
  return std::sqrt(farthest);
}

// Turns the corrected positions into velocities; returns the greatest.
float RopeSolver::LimitTravel(const Rope& rope) {
  float farthest = 0;
  for (int i = rope.first; i <= rope.Last(); ++i) {
    glm::vec3 target = _predicted[i];
    target.z = std::min(target.z, _floors[i]);
    const glm::vec3 by = Limited(target - _positions[i], kMaxTravel);
    _velocities[i] = by;
    farthest = std::max(farthest, glm::dot(by, by));
  }
  return std::sqrt(farthest);
}

void RopeSolver::TrackCalm() {
  bool isCalm = true;
  for (const Rope& rope : _ropes) {
    if (rope.isGhost) continue;
    for (int i = rope.first; i <= rope.Last(); ++i) {
      const glm::vec3 by = _positions[i] - _stepStart[i];
      isCalm = isCalm && glm::dot(by, by) < kCalmTravel * kCalmTravel;
    }
  }
  _calmSteps = isCalm ? _calmSteps + 1 : 0;
  ++_undisturbedSteps;
}

}  // namespace belay::inline engine
