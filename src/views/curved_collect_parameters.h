#pragma once

#include <vector>

#include "engine/animation/easing.h"
#include "engine/scene/node.h"

namespace belay::views {

// How a flyer's size follows its path: it keeps its own, takes the target's, goes from one to the other times the
// size curve, or keeps its own times the size curve.
BELAY_ENUM(SizeCurveType, StaticStart, StaticTarget, Dependent, Independent);

struct CurvedCollectSpawnPrefab {
  int Weight = 0;
  Node::Builder Prefab;
};

// All that describes a flight. Lengths are canvas units; curves run over the times 0 to 1.
struct CurvedCollectParameters {
  Handle<Node> StartingFrom;
  Handle<Node> GoingTo;
  // Each flyer waits this long, and up to spawnDelayRandomness longer.
  float spawnDelay = 0;
  bool destroyOnComplete = false;

  // False flies the start node itself.
  bool SpawnInstance = true;
  bool SpawnMultiplePrefabs = false;
  Node::Builder spawnPrefab;
  std::vector<CurvedCollectSpawnPrefab> spawnPrefabs;
  float cooldown = 0;
  int count = 1;

  // False takes the duration from the distance and the velocity, within the two limits.
  bool ConstantTime = true;
  float MovementDuration = 0;
  float MovementVelocity = 0;
  float MinimumDuration = 0;
  float MaximumDuration = 0;

  // How far each flyer's first and second key of the movement curve may stray.
  float startRandom = 0;
  float spawnDelayRandomness = 0;
  float movementRandom = 0;
  // The vertical progress; the horizontal one is even.
  Curve movementCurve = Curve::Linear();
  bool SpeedCurveEnabled = false;
  Curve speedCurve = Curve::Constant(1);
  bool SizeCurveEnabled = false;
  Curve sizeCurve = Curve::Constant(1);
  SizeCurveType sizeCurveType = SizeCurveType::StaticStart;

  // Spreads the flyers onto a ring around the start before they set off.
  bool IsSpawnAnimationEnabled = false;
  float innerRadius = 0;
  float outerRadius = 0;
  float minimumSpawnDuration = 0;
  float maximumSpawnDuration = 0;
  float minimumAngle = 0;
  float maximumAngle = 360;
  Curve spawnSpeedCurve = Curve::Constant(1);
  Curve spawnSizeCurve = Curve::Constant(1);
};

}  // namespace belay::views
