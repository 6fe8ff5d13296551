#include "competitions/ui/board/board_entries.h"
#include "competitions/ui/results/league_result.h"

namespace belay::test {
namespace {

using namespace competitions;
using enum TournamentType;
using enum LeagueType;

// Zones are '+', '0' and '-' by place; rows are 'U' for the player and 'b' for a bot. Gives each row's place, the
// player's starred and a closed one in brackets, with '^' and 'v' for the separators.
std::string Board(std::string_view zones, std::string_view rows) {
  TournamentEventData league;
  for (const char zone : zones) league.EndInfo.push_back({.ChangeStatus = zone == '+' ? 1 : zone == '-' ? -1 : 0});
  std::vector<LeagueViewData> rankings;
  for (const char row : rows) rankings.push_back({.Name = "", .IsUser = row == 'U'});

  std::string text;
  for (const CellData& cell : MakeBoardEntries(rankings, league).cells) {
    if (cell.Type == LeaderBordItemType::RankUp) text += "^ ";
    if (cell.Type == LeaderBordItemType::RankDown) text += "v ";
    if (cell.Type != LeaderBordItemType::LeaderBoardItem) continue;
    text += cell.Size == 0 ? fmt::format("({}) ", cell.Order)
                           : fmt::format("{}{} ", cell.Order, cell.Data.IsUser ? "*" : "");
  }
  return text;
}

TEST(BoardEntries, SeparatorsDivideTheZonesAsTheyAreOnceThePlayerHasLanded) {
  EXPECT_EQ(Board("++00-", "bbUbb"), "1 2 ^ 3* 4 v 5 ");
  EXPECT_EQ(Board("000--", "Ubbbb"), "1* 2 3 v 4 5 ");
  EXPECT_EQ(Board("++00-", "bUbbbU"), "1 (2) ^ 2 3 v 4 5* ");
  // Staying on the last promoted place must not look like dropping out of the zone.
  EXPECT_EQ(Board("++00-", "bUUbbb"), "1 (2) 2* ^ 3 4 v 5 ");
  EXPECT_EQ(Board("++00-", "bbbbUU"), "1 2 ^ 3 4 v (5) 5* ");
}

TEST(LeagueResult, SaysHowTheLeagueTurnedOut) {
  const struct {
    LeagueResult result;
    const char* title;
    const char* content;
  } cases[] = {
      {{3, Tournament2, Bronze, Tournament3, Bronze},
       "Congrat",
       "3rd!</color> You ranked up to the <color=#6A41C9>Trophy"},
      {{22, Tournament1, Bronze, Tournament1, Bronze}, "22nd!", "stayed in the <color=#6A41C9>Starter Tournament"},
      {{11, Tournament3, Bronze, Tournament3, Silver},
       "Congrat",
       "11th!</color> You ranked up to the <color=#6A41C9>Silver"},
      {{41, Tournament3, Gold, Tournament3, Silver}, "41st!", "down to the <color=#6A41C9>Silver League"},
      {{13, Tournament3, Gold, Tournament3, Gold}, "13th!", "Better luck next time!"},
      {{12, Tournament3, Legend, Tournament3, Legend}, "Congrat", "secured your position in the Legend League!"},
  };
  for (const auto& [result, title, content] : cases) {
    EXPECT_THAT(result.Title(), testing::HasSubstr(title));
    EXPECT_THAT(result.Content(), testing::HasSubstr(content));
  }
}

}  // namespace
}  // namespace belay::test
