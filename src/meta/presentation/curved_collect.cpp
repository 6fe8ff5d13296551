/*
 * Sends a node, or a stream of nodes built from templates, along a curved path to a target and
 * reports its stages through events. The setters write into one shared state, and Play starts a
 * coroutine that launches a flyer, waits for the cooldown and goes on to the next. A launch takes
 * its tween from GetMovementSequence and raises the creation, departure and landing events around
 * it. The coroutine and the tween callbacks hold the state too, so a flight goes on after the
 * caller drops its handle.
 */
#include "meta/presentation/curved_collect.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "framework/scenes/scene_handler.h"
#include "meta/presentation/curved_collect_path.h"

namespace belay::meta {
namespace {

// The draw lies between 0 and the sum of the weights, and each entry takes its weight off until
// nothing is left. With weights 1 and 3, a draw of 0.5 picks the first; 2.5 leaves 1.5 after the
// first and picks the second. An empty list gives an empty builder, for which MakeFlyer adds a
// bare node.
Node::Builder PickByWeight(const std::vector<views::CurvedCollectSpawnPrefab>& prefabs) {
  int total = 0;
  for (const auto& entry : prefabs) total += entry.Weight;
  float left = Random::Cosmetic().Range(0.0f, static_cast<float>(total));
  for (const auto& entry : prefabs) {
    left -= static_cast<float>(entry.Weight);
    if (left <= 0) return entry.Prefab;
  }
  Log::Error("No prefab found in list");
  return {};
}

// A node that flies itself is moved under the runner and switched on, so StartingFrom must be
// alive here; Spawn tests that before each launch.
Node& MakeFlyer(const views::CurvedCollectParameters& flight, Node& runner) {
  if (!flight.SpawnInstance) {
    flight.StartingFrom->SetParent(runner);
    flight.StartingFrom->SetActive(true);
    return *flight.StartingFrom;
  }
  const Node::Builder prefab = flight.SpawnMultiplePrefabs ? PickByWeight(flight.spawnPrefabs) : flight.spawnPrefab;
  return prefab ? runner.Build("Flyer", prefab) : runner.AddChild("Flyer");
}

}  // namespace

struct CurvedCollectData::State : views::CurvedCollectParameters {
  explicit State(views::CurvedCollectParameters parameters) : views::CurvedCollectParameters(std::move(parameters)) {}

  // A stream counts as at least one flyer even when count is 0 or less, so there is a last index
  // for Launch to recognise.
  int FlyerCount() const { return SpawnInstance ? std::max(count, 1) : 1; }

  // Taken by value because the coroutine must own a share of the state across its waits. A missing
  // target is logged but does not stop the flight, as GetMovementSequence then uses the start
  // point as the target.
  static Routine Spawn(std::shared_ptr<State> flight) {
    if (!flight->GoingTo) Log::Error("[flight] There is no target to fly to");
    for (int i = 0; i < flight->FlyerCount(); ++i) {
      if (!flight->StartingFrom) {
        Log::Error("Start object is inactive, Curved Collect is cancelled");
        co_return;
      }
      Launch(flight, i);
      co_await Seconds(flight->cooldown);
    }
  }

  static void Launch(const std::shared_ptr<State>& flight, int index) {
    Node& flyer = MakeFlyer(*flight, CurvedCollectRunnerHelper::GetRunner());
    flyer.ForEach([](Node& node) {
      if (node.sorting) node.sorting->layer = SortingLayer::Collect;
    });
    const float delay = flight->spawnDelay + Random::Cosmetic().Range(0.0f, flight->spawnDelayRandomness);
    // Built before onSingleCreate is raised, so listeners receive a flyer that already stands at
    // its start. On landing, the destruction comes before the events, so their callbacks should
    // not count on the node.
    GetMovementSequence(*flight, flyer, delay).OnComplete([flight, &flyer, index] {
      if (flight->destroyOnComplete) flyer.Destroy();
      flight->onSingleComplete.Raise();
      if (index + 1 == flight->FlyerCount()) flight->onSequenceComplete.Raise();
    });
    flight->onSingleCreate.Raise(flyer);
    const auto setOff = [flight, &flyer, index] {
      flight->onSingleMoveStart.Raise(flyer);
      if (index == 0) flight->onFirstMoveStart.Raise(flyer);
    };
    CallAfter(flyer, delay, setOff, TimeBase::Real);
  }

  Event<> onSequenceComplete;
  Event<> onSingleComplete;
  Event<Node&> onSingleCreate;
  Event<Node&> onSingleMoveStart;
  Event<Node&> onFirstMoveStart;
  int reportedLandings = 0;
  RoutineHandle spawning;
};

using Flight = CurvedCollectData;

CurvedCollectData::CurvedCollectData(views::CurvedCollectParameters parameters)
    : _state(std::make_shared<State>(std::move(parameters))) {}

const views::CurvedCollectParameters& Flight::Settings() const { return *_state; }

// The setters can be const because they change the state behind the pointer, not the handle. A
// change therefore shows in every copy of the handle.
Flight Flight::SetSelfMove() const { return _state->SpawnInstance = false, *this; }
Flight Flight::SetMovementCurve(Curve curve) const { return _state->movementCurve = std::move(curve), *this; }
Flight Flight::SetStartRandom(float value) const { return _state->startRandom = value, *this; }
Flight Flight::SetMovementRandom(float value) const { return _state->movementRandom = value, *this; }
Flight Flight::SetDestroyOnComplete(bool destroy) const { return _state->destroyOnComplete = destroy, *this; }
Flight Flight::SetSpawnSpawnAnimation(bool enabled) const { return _state->IsSpawnAnimationEnabled = enabled, *this; }
Flight Flight::SetSpawnSpeedCurve(Curve curve) const { return _state->spawnSpeedCurve = std::move(curve), *this; }
Flight Flight::SetSpawnSizeCurve(Curve curve) const { return _state->spawnSizeCurve = std::move(curve), *this; }

Flight Flight::SetMultipleMove(Node::Builder prefab, float cooldown, int count) const {
  _state->SpawnInstance = true;
  _state->spawnPrefab = std::move(prefab);
  _state->cooldown = cooldown;
  _state->count = count;
  return *this;
}

// The single template is left empty on purpose: MakeFlyer reads the list instead while
// SpawnMultiplePrefabs is set.
Flight Flight::SetMultipleMove(std::vector<views::CurvedCollectSpawnPrefab> prefabs, float cooldown, int count) const {
  _state->SpawnMultiplePrefabs = true;
  _state->spawnPrefabs = std::move(prefabs);
  return SetMultipleMove(Node::Builder(), cooldown, count);
}

Flight Flight::SetSpeedCurve(Curve curve) const {
  _state->SpeedCurveEnabled = true;
  _state->speedCurve = std::move(curve);
  return *this;
}

Flight Flight::SetSizeCurve(Curve curve, views::SizeCurveType curveType) const {
  _state->SizeCurveEnabled = true;
  _state->sizeCurve = std::move(curve);
  _state->sizeCurveType = curveType;
  return *this;
}

Flight Flight::SetSpawnDelay(float spawnDelay, float spawnDelayRandomness) const {
  _state->spawnDelay = spawnDelay;
  _state->spawnDelayRandomness = spawnDelayRandomness;
  return *this;
}

Flight Flight::SetVelocity(bool constantTime, float velocity, float minimumTime, float maximumTime) const {
  _state->ConstantTime = constantTime;
  _state->MovementVelocity = velocity;
  _state->MinimumDuration = minimumTime;
  _state->MaximumDuration = maximumTime;
  return *this;
}

Flight Flight::SetSpawnAnimationDurations(float innerRadius, float outerRadius, float minimumDuration,
                                          float maximumDuration) const {
  _state->innerRadius = innerRadius;
  _state->outerRadius = outerRadius;
  _state->minimumSpawnDuration = minimumDuration;
  _state->maximumSpawnDuration = maximumDuration;
  return *this;
}

Flight Flight::SetSpawnAnimationAngle(float minimumAngle, float maximumAngle) const {
  _state->minimumAngle = minimumAngle;
  _state->maximumAngle = maximumAngle;
  return *this;
}

// An empty action is skipped, which lets Build pass its defaults straight through.
Flight Flight::SetOnSequenceComplete(Action action) const {
  if (action) _state->onSequenceComplete.Subscribe(kForever, std::move(action));
  return *this;
}

Flight Flight::SetOnSingleComplete(Action action) const {
  if (action) _state->onSingleComplete.Subscribe(kForever, std::move(action));
  // A raw pointer, because the event that stores this closure is part of the state. A shared
  // pointer would make the state own itself, and it would never be freed.
  _state->onSingleComplete.Subscribe(kForever, [state = _state.get()] { ++state->reportedLandings; });
  return *this;
}

Flight Flight::SetOnSingleCreate(FlyerAction action) const {
  if (action) _state->onSingleCreate.Subscribe(kForever, std::move(action));
  return *this;
}

Flight Flight::SetOnSingleMoveStart(FlyerAction action) const {
  if (action) _state->onSingleMoveStart.Subscribe(kForever, std::move(action));
  return *this;
}

Flight Flight::SetOnFirstMoveStart(FlyerAction action) const {
  if (action) _state->onFirstMoveStart.Subscribe(kForever, std::move(action));
  return *this;
}

void Flight::Play() const {
  _state->spawning = StartRoutine(CurvedCollectRunnerHelper::GetRunner(), State::Spawn(_state));
}

void Flight::Kill() const {
  // A callback may drop the handle that this was called on.
  const std::shared_ptr<State> flight = _state;
  // The number left is worked out once, before the first raise, so the counter that these raises
  // push up does not shorten the loop. With 5 flyers and 2 landings counted, it raises 3 times.
  for (int left = flight->FlyerCount() - flight->reportedLandings; left > 0; --left) flight->onSingleComplete.Raise();
  flight->onSequenceComplete.Raise();
  flight->spawning.Stop();
}

Flight CurvedCollect::NewCollect(Handle<Node> start, Handle<Node> target, float time) {
  return Flight({.StartingFrom = start, .GoingTo = target, .SpawnInstance = false, .MovementDuration = time});
}

Flight CurvedCollect::Build(views::CurvedCollectParameters parameters, Action onSingleComplete,
                            Action onSequenceComplete, FlyerAction onSingleCreate, FlyerAction onSingleMoveStart,
                            FlyerAction onFirstMoveStart) {
  return Flight(std::move(parameters))
      .SetOnSequenceComplete(std::move(onSequenceComplete))
      .SetOnSingleComplete(std::move(onSingleComplete))
      .SetOnSingleCreate(std::move(onSingleCreate))
      .SetOnSingleMoveStart(std::move(onSingleMoveStart))
      .SetOnFirstMoveStart(std::move(onFirstMoveStart));
}

Node& CurvedCollectRunnerHelper::GetRunner() {
  static Handle<Node> runner;
  // The handle reads as empty once the unload has destroyed the canvas, so the next call builds a
  // new one. Callers should ask again each time instead of keeping the reference across scenes.
  if (!runner) {
    runner = Scenes::Root().AddCanvas("CurvedCollectCanvas", SortingLayer::Collect, 15);
    runner->blocksPointer = false;
    SceneHandler::OnSceneUnload.Subscribe(runner, [](SceneType) { runner->Destroy(); });
  }
  return *runner;
}

Node::Builder PictureFlyer(std::string sprite, float size) {
  // The builder runs later, when a flyer is spawned, so the sprite name is moved into the closure
  // to outlive this call.
  return [sprite = std::move(sprite), size](Node& flyer) {
    AddImage(flyer.Sized(Vec2(size)), sprite).GetNode().Stretched();
  };
}

}  // namespace belay::meta
