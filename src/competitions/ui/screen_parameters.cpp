/*
 * Packs the arguments for three screens into their parameter structs and asks the screen manager
 * to show them. The completion is moved along, so the caller gives it up.
 */
#include "competitions/ui/screen_parameters.h"

#include "competitions/tournament/tournament_screen_helper.h"
#include "framework/screens/screen_manager.h"

namespace belay::competitions {

void ShowLeaderboard(bool showInfoButton, Action onFlowComplete) {
  LeagueLeaderboradScreenParameters parameters;
  parameters.showInfoButton = showInfoButton;
  parameters.onFlowComplete = std::move(onFlowComplete);
  // The screen depends on the active tournament, so a new one must be started before this call.
  ScreenManager::ShowScreen(TournamentScreenHelper::GetLeaderboardScreenForTournament(), parameters);
}

void ShowRankScreen(bool isFromInfo, Action onFlowComplete) {
  LeagueRankScreenParameters parameters;
  parameters.isFromInfo = isFromInfo;
  parameters.onFlowComplete = std::move(onFlowComplete);
  ScreenManager::ShowScreen(ScreenType::LeagueRankScreen, parameters);
}

// `onScreenClose` may be left out. If the intro is not shown, it runs before `onFlowComplete`.
void ShowTournamentIntro(bool isFromInfo, Action onFlowComplete, Action onScreenClose) {
  TournamentIntroScreenParameters parameters;
  parameters.IsFromInfo = isFromInfo;
  parameters.onFlowComplete = std::move(onFlowComplete);
  parameters.onScreenClose = std::move(onScreenClose);
  ScreenManager::ShowScreen(ScreenType::TournamentIntroScreen, parameters);
}

}  // namespace belay::competitions
