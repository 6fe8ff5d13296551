/*
 * Registers the functions that fill a root node with each league and tournament screen. The intro,
 * the rank ladder and the empty level-complete screen are registered once. The other four are
 * registered per tournament type, under the screen types that ScreensOf gives for it.
 */
#include "competitions/ui/league_views.h"

#include "competitions/tournament/tournament_screen_helper.h"
#include "competitions/ui/board/league_leaderboard_screen.h"
#include "competitions/ui/intro/tournament_intro_screen.h"
#include "competitions/ui/intro/tournament_participating_screen.h"
#include "competitions/ui/results/league_rank_screen.h"
#include "competitions/ui/results/league_result_screen.h"
#include "competitions/ui/success/league_level_success_screen.h"
#include "framework/screens/screen_manager.h"

namespace belay::competitions {

void RegisterLeagueViews() {
  RegisterScreen(ScreenType::TournamentIntroScreen, BuildTournamentIntroScreen);
  RegisterScreen(ScreenType::LeagueRankScreen, BuildLeagueRankScreen);
  // This one has no tournament type to pass, so the shared builder gets nullopt.
  RegisterScreen(ScreenType::LeagueLeaderboardCompleteScreen_Empty,
                 [](Node& root) { BuildLeagueLevelSuccessScreen(root, std::nullopt); });
  for (const TournamentType type : EnumValues<TournamentType>()) {
    const TournamentScreens& screens = ScreensOf(type);
    // Each lambda copies `type`, because the registered builder outlives this pass of the loop.
    RegisterScreen(screens.complete, [type](Node& root) { BuildLeagueLevelSuccessScreen(root, type); });
    RegisterScreen(screens.leaderboard, [type](Node& root) { BuildLeagueLeaderboardScreen(root, type); });
    RegisterScreen(screens.result, [type](Node& root) { BuildLeagueResultScreen(root, type); });
    RegisterScreen(screens.participating, [type](Node& root) { BuildTournamentParticipatingScreen(root, type); });
  }
}

}  // namespace belay::competitions
