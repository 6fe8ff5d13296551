#pragma once

#include "competitions/tournament/tournament_types.h"
#include "framework/screens/screen_type.h"

namespace belay::competitions {

// Which variant of a screen goes with the active tournament.
class TournamentScreenHelper {
 public:
  // Has the game scene load ahead the one level-complete screen that its win will open.
  static void Init();

  static ScreenType GetCompleteScreenForTournament();
  static ScreenType GetLeaderboardScreenForTournament(std::optional<TournamentType> type = {});
  static ScreenType GetResultScreenToShow();
  static ScreenType GetParticipatingScreenForTournament();
};

struct TournamentScreens {
  ScreenType complete;
  ScreenType leaderboard;
  ScreenType result;
  ScreenType participating;
};
const TournamentScreens& ScreensOf(TournamentType type);

}  // namespace belay::competitions
