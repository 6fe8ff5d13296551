/*
 * Decides when the menu flow brings up the race and which screens it chains. Each step reads the
 * race state from LevelRaceHelper and must run its onComplete once it is done, directly or through
 * the last screen shown, or the flow would not go on.
 */
#include "competitions/level_race/level_race_flow_items.h"

#include "competitions/level_race/level_race_helper.h"
#include "config/config_system.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/progress/level_helper.h"

namespace belay::competitions {
namespace {

int Level() { return gameplay::LevelHelper::GetLevelIndex(); }
bool IsAtOpenLevel() { return Level() == LevelRaceHelper::OpenLevel(); }
// True at 17, 23, 29 and so on, and also at 11 and 5, where the remainder of the negative
// difference is 0 too.
bool IsOfferLevel(int level) { return (level - 17) % 6 == 0; }
bool IsOfferDue() { return LevelRaceHelper::IsOpen() && !LevelRaceHelper::IsJoined() && IsOfferLevel(Level()); }
bool HasRaceEnded() { return LevelRaceHelper::IsJoined() && LevelRaceHelper::IsEnded(); }
void ShowIntro(Action onComplete) {
  ScreenManager::ShowScreen(ScreenType::LevelRaceIntroScreen, std::move(onComplete));
}

}  // namespace

bool LevelRaceFlowItem::ShouldProcess(bool isAfterWin) {
  return LevelRaceHelper::IsEnable() && (HasRaceEnded() || (isAfterWin && IsAtOpenLevel()));
}

std::optional<int> LevelRaceFlowItem::InFTUETillLevel(int maxLevel) {
  const int openLevel = LevelRaceHelper::OpenLevel();
  // Looks strictly past the current level and not before the open one. With an open level of 6, a
  // current level of 12 and a maxLevel of 20 it returns 17; with a maxLevel of 16 it returns
  // nothing.
  for (int level = std::max(Level() + 1, openLevel); level <= maxLevel; ++level) {
    if (level == openLevel || IsOfferLevel(level)) return level;
  }
  return std::nullopt;
}

void LevelRaceFlowItem::Process(Action onComplete) {
  if (!IsReadyToProcess(false)) return Invoke(onComplete);
  if (_afterWin && IsAtOpenLevel()) return ShowIntro(std::move(onComplete));
  if (!HasRaceEnded()) return Invoke(onComplete);
  // The intro waits for the end screen's completion, which a prize winner's claim screen takes
  // over, so the next offer follows the prize.
  ScreenManager::ShowScreen(ScreenType::LevelRaceLeaderboardEndScreen, [onComplete] { ShowIntro(onComplete); });
}

bool LevelRaceFlowItemWithSegmentation::ShouldProcess(bool) { return _afterWin && !IsAtOpenLevel() && IsOfferDue(); }

void LevelRaceFlowItemWithSegmentation::Process(Action onComplete) {
  const bool shows = IsReadyToProcess(false) && _afterWin &&
                     ConfigSystem::GetBool(ConfigKey::X2AndLevelRaceAutoPopUpEnabled) && IsOfferDue();
  shows ? ShowIntro(std::move(onComplete)) : Invoke(onComplete);
}

}  // namespace belay::competitions
