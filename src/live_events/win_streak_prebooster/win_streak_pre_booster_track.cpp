/*
 * Adapts the pre-booster helper to the source that the shared track view reads, with rewards
 * turned into sprite names.
 */
#include "live_events/win_streak_prebooster/win_streak_pre_booster_track.h"

#include "live_events/win_streak_prebooster/win_streak_pre_booster_helper.h"

namespace belay::live_events {

namespace {

using economy::PreBoosterHelper;
using economy::PreBoosterType;
using Track = WinStreakPreBoosterHelper;

std::vector<std::string> SpritesOf(const std::vector<PreBoosterType>& types) {
  std::vector<std::string> sprites;
  for (const PreBoosterType type : types) sprites.push_back(PreBoosterHelper::SpriteOf(type));
  return sprites;
}

}  // namespace

// Level, progress and current rewards are passed as functions and read live. The stage rewards are
// computed once, here, so changed event data needs a new source.
views::TrackSource WinStreakPreBoosterTrackSource() {
  views::TrackSource source{.name = Track::kName,
                            .isOpen = Track::IsOpen,
                            .openLevel = Track::OPEN_LEVEL,
                            .progress = Track::GetProgressCount,
                            .progressRewards = [] { return SpritesOf(Track::GetProgressRewards()); }};
  // Starts at 1, so stageRewards[0] is for one win. Each entry includes the rewards of the stages
  // before it.
  for (int stage = 1; stage <= Track::GetMaxProgressCount(); ++stage)
    source.stageRewards.push_back(SpritesOf(Track::GetRewardsUpTo(stage)));
  return source;
}

}  // namespace belay::live_events
