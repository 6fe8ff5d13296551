/*
 * Plays flights that are laid out in advance on a tween timeline, with sounds, effects and
 * optional flourishes before and after the move. Play checks the bucket, registers the flight in a
 * static list and runs PlayOne for each flyer, at once for a node that flies itself and from a
 * spawning timeline for copies. Each landing raises OnSingleComplete, and a subscription made in
 * Play counts these until the flight is complete and leaves the list. Flights still listed when a
 * scene unloads get OnForceDestroy instead, which needs Init to have run.
 */
#include "meta/presentation/curved_collect2.h"

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/render/particles.h"
#include "framework/audio/audio_manager.h"
#include "framework/scenes/scene_handler.h"
#include "meta/presentation/curved_collect.h"

namespace belay::meta {
namespace {

using Flight = std::shared_ptr<CurvedCollect2OutBucket>;

constexpr float kEffectSeconds = 3;
constexpr int kSamplesPerSpan = 16;

std::vector<Flight>& ActiveCollections() {
  static std::vector<Flight> flights;
  return flights;
}

void PlaySound(AudioType type) {
  if (type != AudioType::None) AudioManager::PlayAudio(type);
}

void PlayEffect(const Node::Builder& builder, const Node& where) {
  if (!builder) return;
  Node& effect = CurvedCollectRunnerHelper::GetRunner().Build("Effect", builder).At(where.CanvasPosition());
  for (Particles* particles : effect.GetAllInChildren<Particles>()) particles->Play();
  CallAfter(effect, kEffectSeconds, [&effect] { effect.Destroy(); });
}

float LastValue(const Curve& factors) { return factors.keys.empty() ? 1 : factors.keys.back().value; }

// Reads the curve from 0 to `end` over the duration. A curve with no keys drives nothing and takes no time.
Tween Drive(Node& flyer, const Curve& curve, float end, float duration, std::function<void(float)> set) {
  if (curve.keys.empty()) return Sequence(flyer);
  return TweenFloat(flyer, 0, end, duration, [curve, set](float t) { set(curve.Evaluate(t)); }).SetEase(Ease::Linear);
}

void PlayOne(const CurvedCollect2Bucket& bucket, Node& flyer, const Flight& flight) {
  Node& runner = CurvedCollectRunnerHelper::GetRunner();
  // The bucket is copied because the caller's may be gone by the landing, and the flyer is held by
  // handle because it may be too. The effect comes before the destruction, as it is built at the
  // flyer's position.
  const auto finish = [bucket, flyer = Handle<Node>(flyer), flight] {
    if (flyer) PlayEffect(bucket.particleOnDestroy, *flyer);
    if (flyer && bucket.autoDestroyOnComplete) flyer->Destroy();
    PlaySound(bucket.onDestroyAudioType);
    flight->OnSingleComplete.Raise();
  };
  if (!bucket.startingFrom || !bucket.goingTo) {
    Log::Error("Invalid collect parameters!");
    // Reported through a timeline and not directly, because the caller can subscribe only after
    // Play has returned the flight.
    Sequence(runner).AppendCallback([flight] { flight->OnTargetHit.Raise(); }).OnComplete(finish);
    return;
  }

  const Vec2 start = bucket.startingFrom->CanvasPosition();
  const Vec2 end = bucket.goingTo->CanvasPosition();
  flyer.SetParent(runner);
  flyer.SetGlobalPosition(start);
  PlayEffect(bucket.particleOnSpawn, flyer);
  PlaySound(bucket.onSpawnAudioType);

  auto& phases = flyer.GetOrAdd<CurvedCollect2Instance>();
  const Sequence timeline(flyer);
  const auto turn = [&flyer, base = flyer.rotation](float degrees) { flyer.rotation = base + degrees; };
  // Each phase scales on from where the last one ended.
  Vec2 scale = flyer.scale;
  // Calling grow() fixes the base at the scale reached so far, so it must come before the phase's
  // own factor is multiplied in. If the first flourish ends at 1.5 and the move at 0.5, the last
  // flourish starts from 0.75 of the original scale.
  const auto grow = [&] { return [&flyer, base = scale](float factor) { flyer.scale = base * factor; }; };
  const auto flourish = [&](float time, const Event<>& started, const Curve& scales, const Curve& turns) {
    timeline.InsertCallback(time, [&started] { started.Raise(); })
        .Insert(time, Drive(flyer, turns, turns.EndTime(), turns.EndTime(), turn))
        .Insert(time, Drive(flyer, scales, scales.EndTime(), scales.EndTime(), grow()));
    scale *= LastValue(scales);
  };

  // Delays of 0.2 and 0.3 with a flourish whose longer curve lasts 0.5 put the move at 1.0 second.
  // The first delay counts even when the flourish is off.
  float moveTime = bucket.preMovementStartDelay + bucket.movementStartDelay;
  if (bucket.preMovementEnabled) {
    // Raised while the timeline is still being built, which for a node that flies itself is inside
    // Play. A listener must already be on the component by then.
    phases.preMovementStartActions.Raise();
    flourish(bucket.preMovementStartDelay, phases.preMovementLateStartActions, bucket.preScaleCurve,
             bucket.preRotationCurve);
    moveTime += std::max(bucket.preScaleCurve.EndTime(), bucket.preRotationCurve.EndTime());
  }

  phases.movementStartActions.Raise();
  const auto setOff = [&phases, sound = bucket.onMoveAudioType] {
    phases.movementLateStartActions.Raise();
    PlaySound(sound);
  };
  // Both ends are fixed now, and each flyer draws its own random curves. From (0, 0) to (200,
  // 100), curve values of 0.5 and 0.25 give (100, 25).
  const auto move = [&flyer, start, end, x = GetModifiedCurve(bucket.movementCurveX, bucket.randomnessMultiplier),
                     y = GetModifiedCurve(bucket.movementCurveY, bucket.randomnessMultiplier)](float t) {
    flyer.SetGlobalPosition(start + (end - start) * Vec2(x.Evaluate(t), y.Evaluate(t)));
  };
  timeline.InsertCallback(moveTime, setOff)
      .Insert(moveTime, TweenFloat(flyer, 0, 1, bucket.movementDuration, move).SetEase(Ease::Linear))
      .Insert(moveTime, Drive(flyer, bucket.scaleCurve, 1, bucket.scaleDuration, grow()))
      .Insert(moveTime, Drive(flyer, bucket.rotationCurve, 1, bucket.rotationDuration, turn))
      .AppendCallback([&flyer, flight, sound = bucket.onHitAudioType, effect = bucket.particleOnHit] {
        PlaySound(sound);
        PlayEffect(effect, flyer);
        flight->OnTargetHit.Raise();
      });
  scale *= LastValue(bucket.scaleCurve);

  if (bucket.postMovementEnabled) {
    timeline.AppendCallback([&phases] { phases.postMovementStartActions.Raise(); });
    flourish(timeline.Duration() + bucket.postMovementStartDelay, phases.postMovementLateStartActions,
             bucket.postScaleCurve, bucket.postRotationCurve);
  }
  timeline.OnComplete(finish);
}

void Complete(CurvedCollect2OutBucket& flight) {
  // Off the list first, so that an unload during the callbacks does not also report this flight as
  // destroyed. This drops the list's share, so the caller must hold another; the closures that
  // lead here do.
  std::erase_if(ActiveCollections(), [&](const Flight& each) { return each.get() == &flight; });
  flight.OnSequenceComplete.Raise();
}

}  // namespace

void CurvedCollect2Manager::Init() {
  SceneHandler::OnSceneUnload.Subscribe(kForever, [](SceneType) {
    // The list is emptied before anything is raised, so a callback that starts a new flight does
    // not disturb this loop. The newest flight is told first.
    const std::vector<Flight> ended = std::exchange(ActiveCollections(), {});
    for (auto flight = ended.rbegin(); flight != ended.rend(); ++flight) (*flight)->OnForceDestroy.Raise();
  });
}

Flight CurvedCollect2Manager::Play(const CurvedCollect2Bucket& bucket) {
  if (bucket.spawnInstance ? !bucket.movementTemplate : !bucket.movementObject) {
    throw std::invalid_argument("[Curved Collect 2] Unassigned Movement Object");
  }
  const Flight flight = ActiveCollections().emplace_back(std::make_shared<CurvedCollect2OutBucket>());
  const int count = bucket.spawnInstance ? bucket.spawnCount : 1;
  // Captured by reference because the event belongs to the bucket itself; a shared pointer here
  // would keep the bucket alive forever.
  flight->OnSingleComplete.Subscribe(kForever, [&counted = *flight, count] {
    if (++counted.CompletedCounts == count) Complete(counted);
  });
  if (!bucket.spawnInstance) return PlayOne(bucket, *bucket.movementObject, flight), flight;

  Node& runner = CurvedCollectRunnerHelper::GetRunner();
  const Sequence spawning(runner);
  for (int i = 0; i < count; ++i) {
    spawning.InsertCallback(bucket.spawnDelay * static_cast<float>(i), [bucket, flight, &runner] {
      PlayOne(bucket, runner.Build("Flyer", bucket.movementTemplate), flight);
    });
  }
  // With nothing to spawn, no landing would ever bring the count to its goal, so the end is
  // reported from here.
  if (count <= 0) spawning.AppendCallback([flight] { Complete(*flight); });
  return flight;
}

Curve GetModifiedCurve(const Curve& original, float randomnessMultiplier) {
  std::vector<Curve::Key> keys = original.keys;
  if (keys.size() < 2) {
    Log::Warning("Invalid curve for randomization.");
    return original;
  }
  const auto stray = [=] { return Random::Cosmetic().Range(-randomnessMultiplier, randomnessMultiplier); };
  // Without a key in the middle there would be nothing to move, as the first and last values stay
  // fixed to keep the ends of the flight exact.
  if (keys.size() == 2) {
    keys.insert(keys.begin() + 1, {(keys[0].time + keys[1].time) / 2, (keys[0].value + keys[1].value) / 2 + stray()});
  }
  const size_t last = keys.size() - 1;
  for (size_t i = 1; i < last; ++i) keys[i].value += stray();
  const auto tangent = [&](size_t i) {
    return i == 0 || i == last ? 0 : (keys[i + 1].value - keys[i - 1].value) / (keys[i + 1].time - keys[i - 1].time);
  };

  // Keys carry no tangents, so the Hermite spline through them is sampled.
  Curve smooth{keys[0]};
  for (size_t i = 0; i < last; ++i) {
    const float span = keys[i + 1].time - keys[i].time;
    for (int step = 1; step <= kSamplesPerSpan; ++step) {
      const float t = static_cast<float>(step) / kSamplesPerSpan;
      // The part of the Hermite formula that comes from the slopes; it is 0 at t = 0 and t = 1, so
      // the curve still meets its keys. For a span of 0.5 from value 0 to 0.8 with slopes 0 and 1,
      // halfway gives 0.4 - 0.0625 = 0.3375.
      const float bend = span * t * (1 - t) * ((1 - t) * tangent(i) - t * tangent(i + 1));
      const float value = Lerp(keys[i].value, keys[i + 1].value, t * t * (3 - 2 * t)) + bend;
      smooth.keys.push_back({keys[i].time + span * t, value, Ease::Linear});
    }
  }
  return smooth;
}

}  // namespace belay::meta
