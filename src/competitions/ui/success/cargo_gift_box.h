#pragma once

#include "engine/animation/animator.h"
#include "engine/render/image.h"

namespace belay::competitions {

// After a survivor level, the trophies come out of a gift.
class LeagueLeaderboardCargoGiftBox : public Component {
 public:
  Handle<Image> box;
  Handle<Animator> animator;

  void SetCargoGiftBoxEnabled(bool state) { box->GetNode().SetActive(state); }
  // The gift appears, opens, and its trophies fly to the target.
  void PlayTrophyFlyAnimation(Node& target, Action onCompleted);
  void PlayDisappearAnim() { animator->SetTrigger("TransitionToDisappear"); }
};

LeagueLeaderboardCargoGiftBox& AddCargoGiftBox(Node& parent);

}  // namespace belay::competitions
