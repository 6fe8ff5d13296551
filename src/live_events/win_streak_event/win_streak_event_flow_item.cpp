/*
 * Offers the run's intro as a step of the menu flow and hands the flow's callback on to the intro,
 * or calls it at once when there is none to show.
 */
#include "live_events/win_streak_event/win_streak_event_flow_item.h"

#include "gameplay/progress/level_helper.h"
#include "live_events/win_streak_event/screen_parameters.h"
#include "live_events/win_streak_event/win_streak_event_helper.h"

namespace belay::live_events {

bool WinStreakEventFlowItem::ShouldProcess(bool) {
  return WinStreakEventHelper::ShouldShowIntroPopup(false).has_value();
}

std::optional<int> WinStreakEventFlowItem::InFTUETillLevel(int maxLevel) {
  // Starts after the current level and includes maxLevel; a maxLevel not above the current level
  // gives nothing.
  for (int level = gameplay::LevelHelper::GetLevelIndex() + 1; level <= maxLevel; ++level) {
    if (WinStreakEventHelper::IsInFTUELevel(level)) return level;
  }
  return std::nullopt;
}

void WinStreakEventFlowItem::Process(Action onComplete) {
  const auto intro = IsReadyToProcess(_isAfterWin) ? WinStreakEventHelper::ShouldShowIntroPopup(true) : std::nullopt;
  if (!intro) return Invoke(onComplete);
  ShowWinStreakEventIntro(intro->stage, intro->source, std::move(onComplete));
  // Cleared once an intro is shown, so a completed Day stage forces the Night intro just once.
  WinStreakEventHelper::ShoudShowWSE2PopUp = false;
}

}  // namespace belay::live_events
