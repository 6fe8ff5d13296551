#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/rope/rope_contacts.h"
#include "engine/rope/rope_geometry.h"

namespace belay::inline engine {

// Never reused by its solver; a removed rope has no particles.
enum class RopeId : int {};
enum class RopeEnd { First, Last };

struct RopeDef {
  glm::vec3 from{};
  glm::vec3 to{};
  float restLength = 1;
  int elementCount = 8;  // at least 6; a rope has one particle more
};

struct RopeHit {
  RopeId rope{};
  glm::vec3 particlePosition{};
};

// Elastic ropes on a wall: chains of particles between two pinned ends, solved by position in small substeps.
//
// A rope reels in its own slack, so its resting shape follows from its ends and from what it is hooked on, not from
// how it got there. Ropes lie just above the plane z = 0, and an end at z = 0 is sunk beneath them: other ropes ride
// over it and never slip under it.
//
// Limits: nothing travels faster than kMaxSpeed, ends included; a rope does not collide with itself. Equal calls give
// bit-equal results. Stepping does not allocate.
class RopeSolver {
 public:
  static constexpr float kRadius = 0.5f;
  static constexpr float kRestingZ = -0.9f;  // the centre line of a rope that lies on the board
  static constexpr int kSubsteps = 16;
  static constexpr float kMaxTravel = 0.2f;  // per substep: two ropes close in by less than a radius
  static constexpr float kMaxSpeed = kMaxTravel * kSubsteps * 60;

  // The rope starts straight.
  RopeId AddRope(const RopeDef& def);
  void RemoveRope(RopeId id);

  // Puts the leading particles there, at rest; further entries are ignored.
  void SetShape(RopeId id, RopeShape shape);
  // The end travels there in the next step, or as fast as it may.
  void MoveEnd(RopeId id, RopeEnd end, glm::vec3 target);
  // Scales the length beyond which the rope pulls hard; 0 makes it snap together.
  void SetStretchingScale(RopeId id, float scale);
  // Splits the rope between particles `element` and `element + 1`. A rope tears once.
  void Tear(RopeId id, int element);
  // A ghost is on its way out: it touches nothing, cannot be picked, and moves even while the solver is off.
  void MakeGhost(RopeId id);

  RopeShape Shape(RopeId id) const;
  float Length(RopeId id) const;
  float RestLength(RopeId id) const { return Get(id).restLength; }
  std::optional<int> TornElement(RopeId id) const { return Get(id).tornElement; }

  // Looks straight down at the board: the topmost rope under the point, or else the nearest within `tolerance`.
  std::optional<RopeHit> Raycast(glm::vec2 point, float tolerance,
                                 const std::function<bool(RopeId)>& accepts = {}) const;

  void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }
  bool IsEnabled() const { return _isEnabled; }
  // Without contacts ropes pass through one another.
  void SetContactsEnabled(bool hasContacts) { _hasContacts = hasContacts; }
  // Ropes that have settled sleep, at no cost, until something changes.
  bool IsAsleep() const;

  // Advances by 1/60 s.
  void Step(const std::function<void()>& afterSubstep = {});

 private:
  struct Rope {
    int first = 0;
    int count = 0;
    float restLength = 0;
    float stretchingScale = 1;
    std::array<glm::vec3, 2> endTargets{};
    std::optional<int> tornElement;
    bool isGhost = false;
    bool isMoving = false;  // in this step
    glm::vec3 weight{};     // of one particle, in this step

    int Last() const { return first + count - 1; }
  };

  Rope& Get(RopeId id) { return _ropes[static_cast<size_t>(id)]; }
  const Rope& Get(RopeId id) const { return _ropes[static_cast<size_t>(id)]; }
  void Wake() { _calmSteps = _undisturbedSteps = 0; }
  void RefreshStrands();
  float Predict(const Rope& rope, int substepsLeft, float retained);
  float LimitTravel(const Rope& rope);
  void TrackCalm();

  std::vector<Rope> _ropes;
  std::vector<glm::vec3> _positions;
  std::vector<glm::vec3> _predicted;
  std::vector<glm::vec3> _velocities;  // per substep
  std::vector<glm::vec3> _stepStart;
  std::vector<float> _inverseMasses;
  std::vector<float> _floors;  // the greatest z of each particle
  RopeContacts _contacts;
  float _lastTravel = 0;
  int _calmSteps = 0;
  int _undisturbedSteps = 0;
  bool _isEnabled = true;
  bool _hasContacts = true;
};

}  // namespace belay::inline engine
