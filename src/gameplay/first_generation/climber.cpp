/*
 * Walks a climber along its rope with tweens, pulling the rope's points along. A tap makes Walk
 * plan the whole way at once, segment by segment: a clear way ends in Rest at the other end, while
 * a blocked one stops at the crash, plays the reaction and goes through WalkBack to Rest where it
 * began. OnTap switches input off and only Rest switches it on again, so every path has to end
 * there. currentRopeIndex ties the steps together and changes only between them, or when a tap
 * starts a walk.
 */
#include "gameplay/first_generation/climber.h"

#include "engine/scene/scenes.h"
#include "framework/audio/audio_manager.h"
#include "framework/services/haptic_manager.h"
#include "gameplay/board/factory.h"
#include "gameplay/controller/game_controller.h"

namespace belay::gameplay {
namespace {

// These are also added to rope indices, so each must stay a single step.
constexpr int kToFlag = 1;
constexpr int kToStart = -1;
constexpr Vec3 kAboveRope{0, 0, -0.5f};
constexpr Vec3 kAboveFlag{0, 0, -1};
constexpr float kStunSeconds = 0.2f;

}  // namespace

void Climber::Init(std::vector<Handle<Nut>> nuts, Flag& target, int climberId, MaterialType type) {
  InputControllerBase::Instance->AddTappable(*this);
  if (const auto controller = GameController::instance()) {
    controller->onCorrectClimberTapped.Subscribe(this, [this](Climber& tapped) { OnCorrectClimberTapped(tapped); });
  }
  pathNuts = std::move(nuts);
  flag = target;
  id = climberId;
  materialType = type;
  GetNode().name = fmt::format("Climber {}", id);
  figure->SetColor(type);
  for (const auto& nut : pathNuts) nut->RegisterClimber(*this);
  flag->RegisterClimber(*this);
  flag->SetColor(type);
}

// Needs the nuts, flag and id from Init, and the climber still at its start, since its own
// position becomes the first point. Two nuts give four points, with indices 0 to 3.
void Climber::GenerateRope() {
  std::vector<Vec3> points{GetNode().GlobalPosition3()};
  for (const auto& nut : pathNuts) points.push_back(nut->Position());
  points.push_back(flag->Position());
  rope = Factory::Create(PrefabType::Rope, GetNode()).Get<Rope>();
  rope->Init(std::move(points), id, materialType, *this);
}

void Climber::OnTap() {
  const auto controller = GameController::instance();
  // The rope is null until GenerateRope has run. Without a controller the test for game over is
  // skipped.
  if (!canBeClicked || tutorialOverride || !rope || (controller && controller->isGameOver)) return;
  InputControllerBase::Instance->SetIsInputEnable(false);
  canBeClicked = false;
  HapticManager::Play(HapticType::Medium_Intensity);
  AudioManager::PlayAudio(AudioType::ClimbCorrect);
  animator->Play("Climb");

  if (!isAtFlag) {
    currentRopeIndex = 0;
    return Walk(kToFlag);
  }
  isAtFlag = false;
  rope->SetShown(true);
  // Returning puts the rope on top of all that it crosses: if the highest order among them and
  // itself is 6, it becomes 8.
  rope->SetOrder(HighestOrderCrossed() + 2);
  // At the flag the index is that of the last point, say 3, but the segment walked first on the
  // way back starts at point 2.
  --currentRopeIndex;
  Walk(kToStart);
}

void Climber::OnCorrectClimberTapped(Climber& tapped) {
  const auto entry = std::ranges::find(crashDatas, tapped.rope, &CrashData::crashRope);
  if (entry != crashDatas.end()) crashDatas.erase(entry);
}

// Other climbers block in both directions. Ropes count only on the way to the flag, and only with
// an order at least as high as this one's: at order 4, a rope at 4 blocks and one at 2 does not.
// The climber's own flag ends the search on the way there, so that nothing after it counts; other
// flags are passed. When ropes count, an untagged collider on this layer must carry a
// RopeCollider.
std::optional<Climber::Crash> Climber::CrashExists(Vec3 start, Vec3 end, bool ignoreRopes) const {
  for (const RaycastHit2D& hit : RaycastAll2D(start, end, kRopeLayerMask)) {
    const Node& node = hit.collider->GetNode();
    if (node.tag == kFlagTag) {
      if (&node == &flag->GetNode() && !ignoreRopes) break;
    } else if (node.tag == kCrashColliderTag) {
      if (hit.collider != crashCollider.Get()) return Crash{.point = {hit.point, 0}, .climber = node.Get<Climber>()};
    } else if (auto* segment = node.Get<RopeCollider>(); !ignoreRopes && segment->rope != rope) {
      if (segment->rope->Order() >= rope->Order()) return Crash{.point = {hit.point, 0}, .segment = segment};
    }
  }
  return std::nullopt;
}

int Climber::HighestOrderCrossed() const {
  int highest = rope->Order();
  for (int i = 1; i <= LastIndex(); ++i) {
    for (const RaycastHit2D& hit : RaycastAll2D(PlaceAt(i - 1).onRope, PlaceAt(i).onRope, kRopeLayerMask)) {
      if (auto* segment = hit.collider->GetNode().Get<RopeCollider>())
        highest = std::max(highest, segment->rope->Order());
    }
  }
  return highest;
}

void Climber::Walk(int direction) {
  const bool toFlag = direction == kToFlag;
  _climbSeq = Sequence(this);
  for (int i = toFlag ? 0 : LastIndex(); i != (toFlag ? LastIndex() : 0); i += direction) {
    const Place from = PlaceAt(i);
    const Place to = PlaceAt(i + direction);
    // On the way back the ray starts from where the climber stands, which at the flag is not the
    // rope's last point.
    const std::optional<Crash> crash = CrashExists(toFlag ? from.onRope : from.position, to.onRope, !toFlag);
    if (!crash) {
      AppendStep(from, to, climbSpeed, direction);
      continue;
    }
    const Place stop{crash->point, crash->point + kAboveRope};
    // The index stays unchanged, because WalkBack needs the segment on which the crash happened.
    AppendStep(from, stop, climbSpeed, 0);
    // Crash and stop are captured by value, as this runs long after Walk has returned.
    _climbSeq.OnComplete([=, this] { ReactTo(*crash, [=, this] { WalkBack(-direction, stop); }); });
    return onClimberClicked.Raise(*this, false);
  }

  // Reached only when the way is clear. A rope bound for its flag stops blocking others as soon as
  // the walk is planned, and one coming back blocks again just as early.
  rope->SetCollidersEnabled(!toFlag);
  _climbSeq.OnComplete([this, toFlag] {
    AudioManager::StopAudio(AudioType::ClimbCorrect);
    if (toFlag) {
      PlayEffect(DisappearFx);
      AudioManager::PlayAudio(AudioType::ClimberDisappear);
    }
    Rest(toFlag);
  });
  onClimberClicked.Raise(*this, true);
}

void Climber::WalkBack(int direction, Place from) {
  const bool toFlag = direction == kToFlag;
  _climbSeq = Sequence(this);
  float speed = 2 * climbSpeed;
  // With the crash between points 1 and 2 the index is 1: a climber turned back to the start
  // visits 1 and 0, one turned back to the flag visits 2 and the points after it. The first step
  // runs at twice climbSpeed, 28 by default, and the others at 21. Nothing is checked for crashes
  // on this way.
  for (int i = toFlag ? currentRopeIndex + 1 : currentRopeIndex; i >= 0 && i <= LastIndex(); i += direction) {
    AppendStep(from, PlaceAt(i), speed, direction);
    from = PlaceAt(i);
    speed = climbSpeed * returnSpeedMultiplier;
  }
  _climbSeq.OnComplete([this, toFlag] { Rest(toFlag); });
}

void Climber::AppendStep(Place from, Place to, float speed, int indexChange) {
  const auto advance = [=, this](float t) {
    GetNode().SetGlobalPosition3(Lerp(from.position, to.position, t));
    rope->UpdatePoints(currentRopeIndex, Lerp(from.onRope, to.onRope, t));
  };
  // Timed by the distance along the rope: 7 units at speed 14 take half a second.
  const float seconds = glm::distance(from.onRope, to.onRope) / speed;
  _climbSeq.Append(TweenFloat(this, 0, 1, seconds, advance).SetEase(Ease::Linear));
  // The index changes after the tween, since the tween's updates still refer to the segment being
  // walked.
  _climbSeq.AppendCallback([this, indexChange] { currentRopeIndex += indexChange; });
}

void Climber::ReactTo(const Crash& crash, Action continuation) {
  HapticManager::Play(HapticType::Low_Intensity);
  AudioManager::StopAudio(AudioType::ClimbCorrect);
  AudioManager::PlayAudio(AudioType::Crash);
  PlayEffect(HitFx);
  animator->Play("HitReaction");
  // Real time, so a change of game speed does not stretch the pause before the walk back.
  CallAfter(this, kStunSeconds, std::move(continuation), TimeBase::Real);

  if (crash.segment) {
    RopeShake& shake = *Factory::Create(PrefabType::RopeShake, Scenes::Root()).Get<RopeShake>();
    shake.Init(*crash.segment->rope, crash.segment->ropeEndIndex);
  } else if (crash.climber) {
    crash.climber->animator->Play(crash.climber->isAtFlag ? "HitReactionatTarget" : "HitReaction_StartPoint");
  }
}

void Climber::Rest(bool atFlag) {
  isAtFlag = atFlag;
  rope->SetShown(!atFlag);
  animator->Play(atFlag ? "IdleTarget" : "IdleHanging");
  canBeClicked = true;
  InputControllerBase::Instance->SetIsInputEnable(true);
}

// Placed under the scene's root, so that the effect stays where it started when the climber moves
// on.
void Climber::PlayEffect(const Node::Builder& effect) {
  Scenes::Root().Build("Effect", [&](Node& node) { effect(node.At(GetNode().GlobalPosition())); });
}

// At the rope's last point the climber stands on its flag, a little beyond.
Climber::Place Climber::PlaceAt(int ropeIndex) const {
  const Vec3 point = rope->positionsCache[ropeIndex];
  return {point, ropeIndex == LastIndex() ? flag->Position() + kAboveFlag : point + kAboveRope};
}

}  // namespace belay::gameplay
