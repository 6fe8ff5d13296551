#pragma once

#include <memory>

#include "engine/animation/easing.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "framework/audio/audio_type.h"

namespace belay::meta {

// Put on a flyer to hear of its phases. A "late" event comes when the phase's delay is over.
struct CurvedCollect2Instance : Component {
  Event<> preMovementStartActions;
  Event<> preMovementLateStartActions;
  Event<> movementStartActions;
  Event<> movementLateStartActions;
  Event<> postMovementStartActions;
  Event<> postMovementLateStartActions;
};

// A flight in three phases: a flourish in place, the way to the target, a flourish there. Scale curves are factors and
// rotation curves degrees; those of the movement run over 0 to 1, the others over their own seconds.
struct CurvedCollect2Bucket {
  Handle<Node> startingFrom;
  Handle<Node> goingTo;
  // This flies itself; with spawnInstance, copies of movementTemplate do.
  Handle<Node> movementObject;
  Node::Builder movementTemplate;
  bool spawnInstance = false;
  bool autoDestroyOnComplete = false;
  int spawnCount = 1;
  float spawnDelay = 0;

  float preMovementStartDelay = 0;
  bool preMovementEnabled = false;
  Curve preScaleCurve;
  Curve preRotationCurve;

  float movementStartDelay = 0;
  Curve movementCurveX = Curve::Linear();
  Curve movementCurveY = Curve::Linear();
  Curve scaleCurve;
  Curve rotationCurve;
  float movementDuration = 0;
  float scaleDuration = 0;
  float rotationDuration = 0;
  float randomnessMultiplier = 0;

  float postMovementStartDelay = 0;
  bool postMovementEnabled = false;
  Curve postScaleCurve;
  Curve postRotationCurve;

  // Built where the flyer is; the particles in them are played.
  Node::Builder particleOnSpawn;
  Node::Builder particleOnHit;
  Node::Builder particleOnDestroy;
  AudioType onSpawnAudioType = AudioType::None;
  AudioType onMoveAudioType = AudioType::None;
  AudioType onHitAudioType = AudioType::None;
  AudioType onDestroyAudioType = AudioType::None;
};

// A running flight. Nothing is raised before Play has returned.
struct CurvedCollect2OutBucket {
  Event<> OnSequenceComplete;
  Event<> OnTargetHit;
  // Instead of the completion, when the scene unloads first.
  Event<> OnForceDestroy;
  Event<> OnSingleComplete;
  int CompletedCounts = 0;
};

class CurvedCollect2Manager {
 public:
  static void Init();
  // Throws without something to fly. A flight with no start or target logs an error and completes.
  static std::shared_ptr<CurvedCollect2OutBucket> Play(const CurvedCollect2Bucket& bucket);
};

// A smooth curve through the same keys, with the inner ones moved up or down by chance. Two keys gain a third between.
Curve GetModifiedCurve(const Curve& original, float randomnessMultiplier);

}  // namespace belay::meta
