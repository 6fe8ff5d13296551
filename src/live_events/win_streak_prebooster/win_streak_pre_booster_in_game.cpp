/*
 * Plays the gift: Init shows the box of the given stage, fills it with visuals and starts the open
 * clip, whose callback, OnOpenAnimationComplete, lets them out and then closes the box.
 */
#include "live_events/win_streak_prebooster/win_streak_pre_booster_in_game.h"

#include "engine/core/routine.h"
#include "engine/scene/templates.h"
#include "live_events/win_streak_prebooster/win_streak_pre_booster_helper.h"

namespace belay::live_events {

void WinStreakPreBoosterInGame::Init(int stage, const std::vector<economy::PreBoosterType>& rewards) {
  for (int i = 0; i < std::ssize(stages); ++i) stages[i].node->SetActive(i == stage);
  // Throws if there is no such stage. Rewards beyond the number of item parents are dropped.
  const std::vector<Handle<Node>>& parents = stages.at(stage).itemParents;
  for (size_t i = 0; i < std::min(rewards.size(), parents.size()); ++i) {
    const std::optional<std::string> path = WinStreakPreBoosterHelper::GetPreBoosterPrefabs(rewards[i]);
    if (Node* visual = path ? Templates::Instantiate(*path, *parents[i]) : nullptr) {
      _preBoosterInGameVisuals.push_back(visual->Get<PreBoosterInGameVisualBase>());
    }
  }
  animation->Play(kOpenClip);
}

void WinStreakPreBoosterInGame::OnOpenAnimationComplete() {
  float delay = 0;
  // Taking the list away means a second call has no visuals to release.
  for (const Handle<PreBoosterInGameVisualBase>& visual : std::exchange(_preBoosterInGameVisuals, {})) {
    // Moved out of the gift, so that its closing doesn't take them along. Three visuals start at
    // 0, 0.3 and 0.6 seconds, and the box closes at 0.9.
    visual->GetNode().SetParent(*GetNode().Parent());
    CallAfter(visual, delay, [visual] { visual->PlayAnimation(); });
    delay += itemDelay;
  }
  CallAfter(this, delay, [this] { animation->Play(kCloseClip); });
}

}  // namespace belay::live_events
