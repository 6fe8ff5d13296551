/*
 * Samples the movement of registered badges into tracks, writes them out as JSON, and plays such
 * tracks back on newly made badges. A badge and its track share one index in two parallel lists,
 * which registration keeps equal in length.
 */
#include "competitions/ui/intro/badge_movement_recorder.h"

#include "competitions/ui/intro/badge_participating.h"
#include "engine/core/files.h"
#include "engine/core/resources.h"

namespace belay::competitions {
namespace {

constexpr int kLastFrame = 300;
constexpr int kFramesPerSample = 3;

// Both parameters are taken by value, since the routine runs on after its caller has returned.
Routine PlayTrack(Handle<Node> badge, BadgeMovementData track) {
  for (size_t i = 0; i < std::min(track.position.size(), track.rotation.size()); ++i) {
    co_await NextFrame();
    co_await NextFrame();
    badge->SetGlobalPosition3({track.position[i].x, track.position[i].y, track.position[i].z});
    badge->rotation = Degrees(2 * std::atan2(track.rotation[i].z, track.rotation[i].w));
  }
}

}  // namespace

void BadgeMovementRecorder::RegisterBadge(Node& badge) {
  // For a new badge the search ends at the list's size, which is just the index it gets when
  // appended.
  const auto index = std::ranges::find(_badges, Handle<Node>(badge)) - _badges.begin();
  if (index == std::ssize(_badges)) _badges.emplace_back(badge);
  _tracks.badgeMovementData.resize(_badges.size());
  _tracks.badgeMovementData[index] = {};
}

Routine BadgeMovementRecorder::Record() {
  for (int frame = 2; frame <= kLastFrame; ++frame) {
    co_await NextFrame();
    for (size_t i = 0; frame % kFramesPerSample == 0 && i < _badges.size(); ++i) {
      // A badge that is gone is skipped rather than removed, so that the others keep their
      // indices.
      if (!_badges[i]) continue;
      const Vec3 place = _badges[i]->GlobalPosition3();
      // A turn about z as a quaternion has the sine of half the angle in z and the cosine in w: 90
      // degrees gives 0.707 for both. PlayTrack doubles the arctangent to get the 90 back.
      const Vec2 halfTurn = Heading(_badges[i]->rotation / 2);
      _tracks.badgeMovementData[i].position.push_back({place.x, place.y, place.z});
      _tracks.badgeMovementData[i].rotation.push_back({0, 0, halfTurn.y, halfTurn.x});
    }
  }
  WriteFile(output, ToJson(_tracks));
}

void SimulateAnimationsFromJSON(Node& badgeContainer) {
  const auto tracks = Resources::Load<BadgeMovementDataList>("BadgeMovementData");
  if (!tracks) return;
  for (const BadgeMovementData& track : tracks->badgeMovementData) {
    Node& badge = AddParticipantBadge(badgeContainer, 0, 0);
    StartRoutine(badge, PlayTrack(badge, track));
  }
}

}  // namespace belay::competitions
