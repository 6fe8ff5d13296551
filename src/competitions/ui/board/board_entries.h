#pragma once

#include <vector>

#include "competitions/league/league_data.h"
#include "competitions/tournament/tournament_event_data.h"

namespace belay::competitions {

// None is the spacer at the top. RankUp and RankDown are the separators below the promoted and above the demoted.
enum class LeaderBordItemType { None, LeaderBoardItem, RankUp, RankDown };

// One position of a board's list.
struct CellData {
  LeaderBordItemType Type = LeaderBordItemType::None;
  float Size = 0;

  // The rest is for rows.
  int Order = 0;
  LeagueViewData Data{};
  // The zone that the row lies in, and the prize for its place.
  EndInfo Prize{};
  // An empty row, under the one that climbs.
  bool isVacant = false;
  bool isCompleteScreen = false;
};

struct BoardEntries {
  std::vector<CellData> cells;
  // By ranking index.
  std::vector<int> listIndexes;
  // Ranking indexes of the player's row. They differ on a climb, which holds the row as it is and as it was.
  int newUserIndex = 0;
  int prevUserIndex = 0;

  CellData& RowAt(int rankingIndex) { return cells[listIndexes[rankingIndex]]; }
};

inline constexpr float kClimbRowHeight = 140;

// Rankings with two rows for the player give the board as it was before the win: the new row is there, but closed.
BoardEntries MakeBoardEntries(const std::vector<LeagueViewData>& rankings, const TournamentEventData& league);

}  // namespace belay::competitions
