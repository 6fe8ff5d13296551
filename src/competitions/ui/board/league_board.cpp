/*
 * Feeds the ranking to a recycling list, cell by cell. Show builds the entries and reloads; the
 * list then asks for the count, sizes and views through ListSource, all of which read the same
 * entries.
 */
#include "competitions/ui/board/league_board.h"

#include "competitions/league/league_helper.h"
#include "competitions/tournament/tournament_data_helper.h"
#include "competitions/ui/board/league_leaderboard_item_area.h"

namespace belay::competitions {
namespace {

constexpr float kBottomPadding = 30;
// The small board starts closer to its top.
constexpr float kClimbSpacerHeight = 8;

}  // namespace

LeagueBoard::LeagueBoard(RecyclingList& list) : _list(list) {}

void LeagueBoard::Show(bool forClimb) {
  const TournamentEventData* league = TournamentDataHelper::GetEventData();
  // Filled before the reload below, since the list reads from it. Without event data a default
  // league stands in.
  entries = MakeBoardEntries(LeagueHelper::GetRankings(forClimb), league ? *league : TournamentEventData());
  if (forClimb) entries.cells.front().Size = kClimbSpacerHeight;
  _list->bottomPadding = kBottomPadding;
  // Keeps the scroll position of an earlier showing from carrying over.
  _list->SetOffset(0);
  _list->Reload();
}

void LeagueBoard::JumpToSpecificCell(int rankingIndex, float scrollTime) {
  // Ranking index 0 is list index 1, after the spacer, and separators shift later rows further.
  // The index must be a valid ranking index.
  _list->JumpTo(entries.listIndexes[rankingIndex],
                {.viewFraction = 0.5f, .cellFraction = 0.5f, .duration = scrollTime, .onComplete = nullptr});
}

Node& LeagueBoard::GetCellView(RecyclingList& list, int index) {
  const CellData& entry = entries.cells[index];
  if (entry.Type != LeaderBordItemType::LeaderBoardItem) {
    const char* kind = entry.Type == LeaderBordItemType::RankUp     ? "[RankUp]"
                       : entry.Type == LeaderBordItemType::RankDown ? "[RankDown]"
                                                                    : "[Top]";
    return list.TakeCell(kind, [&](Node& cell) { BuildSeperaterItem(cell, entry.Type); });
  }
  Node& cell = list.TakeCell("[Cell]", [](Node& node) { AddLeaderboardRow(node); });
  // Set both ways, because a reused view may last have served the vacant row.
  cell.visible = !entry.isVacant;
  cell.GetInChildren<LeagueLeaderboardItemArea>()->UpdateUIForPrepare(entry);
  return cell.Named(fmt::format("[Cell] {}", entry.Order));
}

LeagueBoard& AddLeagueBoard(Node& parent, float margin) {
  RecyclingList& list = AddRecyclingList(parent);
  list.Content().FullWidth(margin);
  return list.GetNode().Stretched().Add<LeagueBoard>(list);
}

}  // namespace belay::competitions
