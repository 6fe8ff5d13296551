/*
 * Drops a set number of badges into a physics world at eased intervals, while a counter and a bar
 * rise to the number of players. The badges stand for the whole field, so their number needn't
 * match it. PlayAnimation lays out the timing and DropBadge makes each face; when the sequence
 * completes, the texts are swapped and the caller's action runs.
 */
#include "competitions/ui/intro/badge_participating.h"

#include "engine/core/random.h"
#include "meta/profile/profile_helper.h"
#include "views/avatar_visual_updater.h"

namespace belay::competitions {
namespace {

using meta::AvatarElementType;
using meta::ProfileHelper;

constexpr float kBadgeSize = 150;
constexpr float kBadgeRadius = 72;
// How far another player's collider may differ from the badge, which makes the heap uneven.
constexpr float kSizeMultiplier = 0.15f;
constexpr float kPlayerSizeMultiplier = 1.5f;
constexpr float kPlayerSwellDelay = 1;

}  // namespace

void BadgeParticipating::PlayAnimation(Action onComplete, int playerCount) {
  // Clears away the badges of an earlier run.
  world->GetNode().DestroyChildren();
  otherPlayersText->SetActive(true);
  allPlayersAreReadyText->SetActive(false);
  counter->SetText(fmt::format("0/{}", playerCount));

  // The player's badge falls in the middle of the rain: with 30 badges, its index lies between 12
  // and 18.
  const int playerIndex = Random::Cosmetic().Range(badgeCount * 40 / 100, badgeCount * 60 / 100);
  const Sequence rain(WhileEnabled());
  for (int i = 0; i < badgeCount; ++i) {
    rain.InsertCallback(cooldown * static_cast<float>(i), [=, this] {
      // Multiplying before the whole-number division makes the last badge land on the full count.
      // With 50 players and 24 badges, the first shows 2 and the last 50.
      counter->SetText(fmt::format("{}/{}", playerCount * (i + 1) / badgeCount, playerCount));
      DropBadge(i, i == playerIndex);
    });
  }
  rain.SetEase(Ease::InOutSine).OnComplete([this, onComplete] {
    otherPlayersText->SetActive(false);
    allPlayersAreReadyText->SetActive(true);
    fillCompleteParticle->Play();
    Invoke(onComplete);
  });
  // The bar has the same ease as the rain, so that the two keep roughly in step.
  slider->SetValue(0);
  slider->TweenTo(1, cooldown * static_cast<float>(badgeCount)).SetEase(Ease::InOutSine);
}

void BadgeParticipating::DropBadge(int index, bool isPlayer) {
  Random& random = Random::Cosmetic();
  const auto pick = [&](AvatarElementType type, int (*any)()) {
    return isPlayer ? ProfileHelper::GetActiveProfileElementIndex(type) : any();
  };
  const int icon = pick(AvatarElementType::Icon, ProfileHelper::GetRandomIcon);
  const int frame = pick(AvatarElementType::Frame, ProfileHelper::GetRandomFrame);
  Node& badge = AddParticipantBadge(world->GetNode(), icon, frame).At(spawnArea.At({random.Value(), random.Value()}));
  CircleBody& body = world->AddCircle(badge, kBadgeRadius);

  if (isPlayer) {
    // It slips in among the others, then shoulders them aside.
    badge.Named("PlayerBadge").Scaled(kPlayerSizeMultiplier);
    // The collider starts at 36, half the usual radius, and triples to 108 after the delay. That
    // is 72 times 1.5, which fits the enlarged picture.
    body.SetRadius(kBadgeRadius / 2);
    CallAfter(
        body, kPlayerSwellDelay, [&body] { body.SetRadius(body.Radius() * 3); }, TimeBase::Real);
  } else {
    // A random place among the siblings mixes which faces overlap which. The player's badge skips
    // this and so starts in front of those already there.
    badge.SetSiblingIndex(random.Range(0, index));
    // Gives radii from 61.2 to 82.8.
    body.SetRadius(kBadgeRadius * random.Range(1 - kSizeMultiplier, 1 + kSizeMultiplier));
  }
  body.ApplyImpulse({0, -2});
  body.ApplyAngularImpulse(random.Range(-1.0f, 1.0f));
}

Node& AddParticipantBadge(Node& parent, int iconIndex, int frameIndex) {
  views::AvatarVisualUpdater& avatar = views::AddAvatar(parent, kBadgeSize);
  avatar.SetBotVisuals(iconIndex, frameIndex);
  return avatar.GetNode().Named("Badge");
}

}  // namespace belay::competitions
