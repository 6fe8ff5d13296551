#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "views/curved_collect_parameters.h"

namespace belay::meta {

using FlyerAction = std::function<void(Node& flyer)>;

// One flight of a node, or of a stream of copies, to a target. Copies are handles to the same flight, and each setter
// returns one. A flight with no target, template or duration still lands; one cut off by a scene change does not.
class CurvedCollectData {
 public:
  explicit CurvedCollectData(views::CurvedCollectParameters parameters);

  const views::CurvedCollectParameters& Settings() const;

  CurvedCollectData SetSelfMove() const;
  CurvedCollectData SetMultipleMove(Node::Builder prefab, float cooldown, int count) const;
  CurvedCollectData SetMultipleMove(std::vector<views::CurvedCollectSpawnPrefab> prefabs, float cooldown,
                                    int count) const;
  CurvedCollectData SetMovementCurve(Curve curve) const;
  CurvedCollectData SetSpeedCurve(Curve curve) const;
  CurvedCollectData SetSizeCurve(Curve curve, views::SizeCurveType curveType) const;
  CurvedCollectData SetStartRandom(float value) const;
  CurvedCollectData SetMovementRandom(float value) const;
  CurvedCollectData SetSpawnDelay(float spawnDelay, float spawnDelayRandomness = 0) const;
  CurvedCollectData SetDestroyOnComplete(bool destroy) const;
  CurvedCollectData SetVelocity(bool constantTime, float velocity, float minimumTime, float maximumTime) const;

  CurvedCollectData SetSpawnSpawnAnimation(bool isSpawnAnimationEnabled) const;
  CurvedCollectData SetSpawnAnimationDurations(float innerRadius, float outerRadius, float minimumDuration,
                                               float maximumDuration) const;
  CurvedCollectData SetSpawnAnimationAngle(float minimumAngle, float maximumAngle) const;
  CurvedCollectData SetSpawnSpeedCurve(Curve curve) const;
  CurvedCollectData SetSpawnSizeCurve(Curve curve) const;

  // Each of these adds a callback. The sequence is complete when the last flyer to be spawned lands.
  CurvedCollectData SetOnSequenceComplete(Action action) const;
  CurvedCollectData SetOnSingleComplete(Action action) const;
  CurvedCollectData SetOnSingleCreate(FlyerAction action) const;
  CurvedCollectData SetOnSingleMoveStart(FlyerAction action) const;
  CurvedCollectData SetOnFirstMoveStart(FlyerAction action) const;

  // The first flyer is made inside the call.
  void Play() const;
  // Reports every outstanding landing and the end at once, and spawns no more. Flyers in the air still land and report.
  void Kill() const;

 private:
  struct State;
  std::shared_ptr<State> _state;
};

class CurvedCollect {
 public:
  // The start node itself flies, unless SetMultipleMove follows.
  static CurvedCollectData NewCollect(Handle<Node> start, Handle<Node> target, float time);
  static CurvedCollectData Build(views::CurvedCollectParameters parameters, Action onSingleComplete = {},
                                 Action onSequenceComplete = {}, FlyerAction onSingleCreate = {},
                                 FlyerAction onSingleMoveStart = {}, FlyerAction onFirstMoveStart = {});
};

class CurvedCollectRunnerHelper {
 public:
  // The canvas above the screens that everything flies on. It is made on demand and goes when the scene unloads.
  static Node& GetRunner();
};

// A template that is just that picture.
Node::Builder PictureFlyer(std::string sprite, float size);

}  // namespace belay::meta
