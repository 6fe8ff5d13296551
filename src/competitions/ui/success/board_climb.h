#pragma once

#include "competitions/ui/board/league_board.h"
#include "competitions/ui/board/league_leaderboard_item_area.h"

namespace belay::competitions {

// After a win, the player's row lifts off the board, rises past those it has beaten and drops into its new place.
class BoardClimb : public Component {
 public:
  Handle<LeagueBoard> board;
  // Lies over the list, and stands in for the player's row throughout.
  Handle<LeagueLeaderboardItemArea> floatingRow;

  // Shows the board as it was before the win, around the player's row.
  void Prepare();
  // `onCollect` is the moment for the trophies to fly in.
  void PlayLeaderboardAnimation(bool isMultiplied, Action onCollect);
  // Leaves everything where it is.
  void Stop();

 private:
  Tween Resize(int rankingIndex, float from, float to, float duration);
  void MoveFloatingRow();
  void ShowOnFloatingRow(int rankingIndex);
  void RenumberPassedRows();
  // From the top of the list's content to the middle of the row, once it is open.
  float DepthOf(int rankingIndex) const;
  void PlaceFloatingRow(float depthInView);

  Lifetime _motion;
};

// Fills the parent.
BoardClimb& AddBoardClimb(Node& parent);

}  // namespace belay::competitions
