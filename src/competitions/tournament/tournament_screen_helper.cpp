/*
 * Maps a tournament type to its four screens and keeps the choice in one table. The getters look
 * up the active type anew on each call, so their answers change as soon as the sequence advances.
 * Init registers one shared prewarm test for the complete screens, and that test asks the same
 * getter.
 */
#include "competitions/tournament/tournament_screen_helper.h"

#include "competitions/tournament/tournament_helper.h"
#include "framework/screens/screen_manager.h"

namespace belay::competitions {
namespace {

const TournamentScreens& ActiveScreens() { return ScreensOf(TournamentHelper::GetActiveTournamentType()); }

bool ShouldPrewarm(ScreenType screenType, SceneType sceneType) {
  return sceneType == SceneType::Game && screenType == TournamentScreenHelper::GetCompleteScreenForTournament();
}

}  // namespace

const TournamentScreens& ScreensOf(TournamentType type) {
  using enum ScreenType;
  // Indexed by the type's value, so the rows must keep the order of TournamentType, and a new type
  // needs a row of its own.
  static constexpr TournamentScreens kScreens[] = {
      {LeagueLeaderboardCompleteScreen_Starter, LeagueLeaderboardScreen_Starter, LeagueResultScreen_Starter,
       TournamentParticipatingScreen_Starter},
      {LeagueLeaderboardCompleteScreen_Rookie, LeagueLeaderboardScreen_Rookie, LeagueResultScreen_Rookie,
       TournamentParticipatingScreen_Rookie},
      {LeagueLeaderboardCompleteScreen_Trophy, LeagueLeaderboardScreen_Trophy, LeagueResultScreen_Trophy,
       TournamentParticipatingScreen_Trophy},
  };
  return kScreens[static_cast<int>(type)];
}

void TournamentScreenHelper::Init() {
  // The empty variant belongs to no type and needs its own entry. ShouldPrewarm accepts just the
  // screen that fits at the moment of asking.
  ScreenManager::AddPrewarmDecider(ScreenType::LeagueLeaderboardCompleteScreen_Empty, ShouldPrewarm);
  for (const TournamentType type : EnumValues<TournamentType>()) {
    ScreenManager::AddPrewarmDecider(ScreensOf(type).complete, ShouldPrewarm);
  }
}

ScreenType TournamentScreenHelper::GetCompleteScreenForTournament() {
  return TournamentHelper::IsAnyTournamentActive() ? ActiveScreens().complete
                                                   : ScreenType::LeagueLeaderboardCompleteScreen_Empty;
}

ScreenType TournamentScreenHelper::GetLeaderboardScreenForTournament(std::optional<TournamentType> type) {
  return (type ? ScreensOf(*type) : ActiveScreens()).leaderboard;
}

// Ask before TryStartNewTournament: after a move from the first type to the second this gives the
// second's screen.
ScreenType TournamentScreenHelper::GetResultScreenToShow() { return ActiveScreens().result; }

ScreenType TournamentScreenHelper::GetParticipatingScreenForTournament() { return ActiveScreens().participating; }

}  // namespace belay::competitions
