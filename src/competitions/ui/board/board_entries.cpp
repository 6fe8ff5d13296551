/*
 * Turns a ranking into the flat list of cells that a board shows: a spacer, the rows, and
 * separators where the zone changes. Rows and separators share one list, so listIndexes keeps the
 * way back from ranking to cell.
 */
#include "competitions/ui/board/board_entries.h"

#include <utility>

namespace belay::competitions {
namespace {

constexpr float kSpacerHeight = 28;
constexpr float kSeparatorHeight = 90;
constexpr float kRowHeight = 150;

}  // namespace

BoardEntries MakeBoardEntries(const std::vector<LeagueViewData>& rankings, const TournamentEventData& league) {
  BoardEntries board;
  const int count = static_cast<int>(rankings.size());
  // The first of the player's rows is the new one and the last is the old one. Without a player
  // this index equals count, past the last row, so the rankings must hold one.
  board.newUserIndex = static_cast<int>(std::ranges::find_if(rankings, &LeagueViewData::IsUser) - rankings.begin());
  for (int i = 0; i < count; ++i) {
    if (rankings[i].IsUser) board.prevUserIndex = i;
  }
  const bool isClimb = board.prevUserIndex != board.newUserIndex;

  board.cells.push_back({.Size = kSpacerHeight});
  int zoneAbove = league.EndInfoAt(0).ChangeStatus;
  for (int i = 0; i < count; ++i) {
    // The zones are those after the climb, when the old row has gone; the places are those before it.
    const int zone = league.EndInfoAt(isClimb && i >= board.prevUserIndex ? i - 1 : i).ChangeStatus;
    // With the new row at 2 and the old at 5, row 4 has place 3 and shows 4, but zone 4, where it
    // lands after the climb.
    const int place = isClimb && i > board.newUserIndex ? i - 1 : i;
    // Going from zone 1 to 0 adds RankUp, and from 0 to -1 RankDown.
    if (std::exchange(zoneAbove, zone) != zone && zone <= 0) {
      const auto type = zone == 0 ? LeaderBordItemType::RankUp : LeaderBordItemType::RankDown;
      board.cells.push_back({.Type = type, .Size = kSeparatorHeight});
    }

    const bool isClosed = isClimb && i == board.newUserIndex;
    board.listIndexes.push_back(static_cast<int>(board.cells.size()));
    board.cells.push_back({.Type = LeaderBordItemType::LeaderBoardItem,
                           .Size = isClosed  ? 0
                                   : isClimb ? kClimbRowHeight
                                             : kRowHeight,
                           .Order = place + 1,
                           .Data = rankings[i],
                           .Prize = league.EndInfoAt(place),
                           .isVacant = isClosed,
                           .isCompleteScreen = isClimb});
    // The prize was taken by place, so its zone has to be replaced.
    board.cells.back().Prize.ChangeStatus = zone;
  }
  return board;
}

}  // namespace belay::competitions
