#include "competitions/league/league_helper.h"
#include "competitions/tournament/tournament_data_helper.h"
#include "competitions/tournament/tournament_helper.h"
#include "competitions/ui/board/league_leaderboard_item_area.h"
#include "competitions/ui/board/league_leaderboard_screen.h"
#include "competitions/ui/success/board_climb.h"
#include "competitions/ui/success/level_success_rewards_plate.h"
#include "engine/core/files.h"
#include "engine/scene/scenes.h"
#include "engine/scene/view_list.h"
#include "framework/inventory/inventory_helper.h"
#include "support/level_scenario.h"

namespace belay::test {
namespace {

using namespace competitions;

constexpr int kDay = 86400;

int Coins() { return InventoryHelper::GetInventoryItem(InventoryItemType::Currency1); }

// Wins that many levels, and the league's time runs out on the way back from the last.
void PlayOutLeague(Driver& game, int wins, int seconds, const std::string& variant) {
  driver::Play(game, wins);
  game.Run(fmt::format("clock {}", seconds));
  PressOnUntilScreen(game, "LeagueResultScreen_" + variant);
}

// One win short of the first tournament.
Scenario& BeforeTheFirstTournament(Scenario& scenario) {
  scenario.options.preferences = {"MainLevelIndex=8"};
  return scenario;
}

// Enters the first tournament with the next win and plays out its hour.
void PlayThroughTheFirstTournament(Driver& game) {
  driver::Play(game, 1);
  PressOnUntilScreen(game, "TournamentParticipatingScreen_Starter");
  PlayOutLeague(game, 5, 3600, "Starter");
}

TEST(LeagueScenario, OnePlayerRisesThroughBothTournamentsAndATierThenIdlesBackDown) {
  Scenario scenario;
  BeforeTheFirstTournament(scenario).Launch([](Driver& game) {
    PlayThroughTheFirstTournament(game);
    ASSERT_EQ(TournamentHelper::GetActiveTournamentType(), TournamentType::Tournament2);
    // Leaves the weekly league its last two days.
    PlayOutLeague(game, 12, 5 * kDay, "Rookie");
    ASSERT_EQ(TournamentHelper::GetActiveTournamentType(), TournamentType::Tournament3);
    PlayOutLeague(game, 10, 2 * kDay, "Trophy");
    EXPECT_EQ(LeagueHelper::GetLeagueType(), LeagueType::Silver);
    PressOnUntilScreen(game, "LeagueRankScreen");
    game.TapWhenReady("Continue");
  });
  scenario.options.clock += 7 * kDay;
  scenario.Launch([](Driver& game) {
    // A result that is due at launch waits behind its button.
    driver::PressOnUntil(game, "the map", [] { return CanTap("Tournament"); });
    game.TapWhenReady("Tournament");
    game.TapWhenReady("Claim");
    game.Wait(1);
    EXPECT_TRUE(ShowsText("You finished 50th!"));
    EXPECT_EQ(LeagueHelper::GetLeagueType(), LeagueType::Bronze);
    driver::EnterLevel(game);
  });
}

TEST(LeagueScenario, EveryPlaceOfTheTopTwentyOfTheRookieTournamentGoesOnToTheTrophyLeague) {
  Scenario scenario;
  BeforeTheFirstTournament(scenario).Launch([](Driver& game) {
    PlayThroughTheFirstTournament(game);
    ASSERT_EQ(TournamentHelper::GetActiveTournamentType(), TournamentType::Tournament2);
    // Late in the day, the player wins just enough to climb into the top twenty and no further.
    game.Run(fmt::format("clock {}", kDay - 600));
    while (LeagueHelper::GetUserIndex() > 19) driver::Play(game, 1);
    game.Run("clock 3600");
    PressOnUntilScreen(game, "LeagueLeaderboardScreen_Rookie");
    const int place = LeagueHelper::GetUserIndex() + 1;
    ASSERT_GE(place, 16) << "the place that was not promoted before";
    ASSERT_LE(place, 20);
    PressOnUntil(game, "the next tournament",
                 [] { return TournamentHelper::GetActiveTournamentType() != TournamentType::Tournament2; });
    EXPECT_EQ(TournamentHelper::GetActiveTournamentType(), TournamentType::Tournament3);
    EXPECT_THAT(SentEvents("tournament_2_rank_top_20"), testing::SizeIs(1));
  });
}

TEST(LeagueScenario, AKillOnTheResultScreenNeitherRepeatsNorLosesThePrize) {
  Scenario scenario;
  const auto coinsFile = scenario.options.dataFolder / "coins";
  BeforeTheFirstTournament(scenario).LaunchAndKill([&](Driver& game) {
    driver::Play(game, 2);
    game.Run("clock 3601");
    PressOnUntilScreen(game, "LeagueLeaderboardScreen_Starter");
    const int expected = Coins() + LeagueHelper::GetWeekReward(LeagueHelper::GetUserIndex() + 1)[0].Amount;
    ASSERT_GT(expected, Coins());
    WriteFile(coinsFile, std::to_string(expected));
    game.TapWhenReady("Claim");
    ASSERT_TRUE(IsScreenOpen("LeagueResultScreen_Starter"));
  });
  scenario.Launch([&](Driver& game) {
    game.UntilScene("Menu");
    EXPECT_EQ(std::to_string(Coins()), ReadFile(coinsFile));
    EXPECT_EQ(TournamentHelper::GetActiveTournamentStatus(), TournamentStatus::Active);
    driver::EnterLevel(game);
    EXPECT_THAT(SentEvents("tournament_1"), testing::IsEmpty());
  });
}

Rect OnDisplay(const Node& node) { return node.LocalToScreen().Bounds(node.LocalRect()); }

// What of the list's rows and zone lines is drawn where the timer hangs over the list's top.
std::vector<std::string> DrawnUnderTheTimer(const RecyclingList& list, const Node& timer) {
  std::vector<NodeView> views;
  CollectViews(views);
  std::vector<std::string> under;
  for (const NodeView& view : views) {
    if (!view.node->GetGraphic() || !view.node->IsUnder(list.Content())) continue;
    const Rect drawn = view.toScreen.Bounds(view.rect).Intersection(view.clip);
    if (!drawn.IsEmpty() && !drawn.Intersection(OnDisplay(timer)).IsEmpty()) under.push_back(view.node->name);
  }
  return under;
}

// The weekly board of the trophy league's first tier, with its zone lines, on a phone and in a wide window.
TEST(LeagueScenario, TheBoardsRowsFillItsColumnAndPassUnderNothingOfItsTimer) {
  for (const Vec2 size : {Vec2(540, 1170), Vec2(2400, 1000)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    Scenario scenario;
    scenario.options.size = size;
    BeforeTheFirstTournament(scenario).Launch([](Driver& game) {
      PlayThroughTheFirstTournament(game);
      PlayOutLeague(game, 12, 5 * kDay, "Rookie");
      driver::PressOnUntil(game, "the map", [] { return CanTap("Tournament"); });
      game.TapWhenReady("Tournament");
      game.UntilScreen("LeagueLeaderboardScreen_Trophy");
      game.Wait(1.5f);
      // The board screens of the earlier tournaments are still there, hidden.
      std::vector<LeagueLeaderboradScreen*> screens = Node::Top().GetAllInChildren<LeagueLeaderboradScreen>();
      std::erase_if(screens, [](const LeagueLeaderboradScreen* open) { return !open->IsActiveAndEnabled(); });
      ASSERT_EQ(screens.size(), 1u);
      LeagueLeaderboradScreen& screen = *screens.front();
      const RecyclingList& list = screen.board->List();
      const Node& timer = *screen.GetNode().Find("Timer");

      // As wide as the header, but for a margin.
      float narrowest = OnDisplay(list.GetNode()).Size().x;
      for (const LeagueLeaderboardItemArea* row : list.Content().GetAllInChildren<LeagueLeaderboardItemArea>()) {
        if (row->IsActiveAndEnabled()) narrowest = std::min(narrowest, OnDisplay(row->GetNode()).Size().x);
      }
      EXPECT_GT(narrowest, 0.85f * OnDisplay(*screen.GetNode().Find("Header")).Size().x);

      // Each way, slowly enough that every row and line passes the top.
      const Vec2 middle = driver::ToDriverPoint(OnDisplay(list.GetNode()).Center());
      game.Down(middle);
      for (const float step : {-6.0f, 6.0f}) {
        for (int frame = 0; frame < 240; ++frame) {
          game.Move(middle + Vec2(0, step * static_cast<float>(frame)));
          ASSERT_THAT(DrawnUnderTheTimer(list, timer), testing::IsEmpty()) << "frame " << frame;
        }
      }
      game.Up();
    });
  }
}

// Two wins into the first tournament, and a third that lifts the player's row up its board.
Scenario& BeforeAClimb(Scenario& scenario) {
  scenario.options.preferences = {"MainLevelIndex=8"};
  scenario.options.tunables = {"LevelRaceEnabled=false"};
  return scenario;
}

const BoardClimb& WinIntoTheClimb(Driver& game) {
  driver::Play(game, 2);
  driver::EnterLevel(game);
  game.Run("solve");
  game.Until("the board", [] { return !Scenes::Root().GetAllInChildren<BoardClimb>().empty(); });
  return *Scenes::Root().GetAllInChildren<BoardClimb>().front();
}

TEST(LeagueScenario, TheRowsBelowThePlayersOldPlaceStayPutWhileItsRowClimbs) {
  Scenario scenario;
  BeforeAClimb(scenario).Launch([](Driver& game) {
    const BoardClimb& climb = WinIntoTheClimb(game);
    const BoardEntries& entries = climb.board->entries;
    ASSERT_GT(entries.prevUserIndex, entries.newUserIndex + 1) << "the player passes somebody";
    // Where the row just below the old place lies within the list.
    const auto nextRowDepth = [&] {
      return climb.board->List().PositionOf(entries.listIndexes[entries.prevUserIndex + 1]);
    };
    const float depth = nextRowDepth();
    for (int frame = 0; frame < 6 * 60; ++frame) {
      game.Step();
      ASSERT_NEAR(nextRowDepth(), depth, 1) << "frame " << frame;
    }
    EXPECT_EQ(climb.floatingRow->GetNode().scale.x, 0.95f) << "landed";
  });
}

// The row's flight and the panel's shake pass over neither button: both stay within reach, and the ad in sight.
TEST(LeagueScenario, ClaimAndTheAdStayWithinReachWhileThePlayersRowClimbs) {
  Scenario scenario;
  BeforeAClimb(scenario).Launch([](Driver& game) {
    const BoardClimb& climb = WinIntoTheClimb(game);
    game.Until("the buttons", [] { return CanTap("Claim") && CanTap("WatchAd"); });
    ASSERT_NE(climb.floatingRow->GetNode().scale.x, 0.95f) << "the row is still on its way";
    for (int frame = 0; frame < 6 * 60; ++frame) {
      game.Step();
      ASSERT_TRUE(CanTap("Claim") && CanTap("WatchAd")) << "frame " << frame;
    }
    EXPECT_EQ(climb.floatingRow->GetNode().scale.x, 0.95f) << "landed";
  });
}

// The trophy cell first shows the amount before the multiplier, which a Claim pressed before the multiplier has hit
// would otherwise leave on show.
TEST(LeagueScenario, AClaimBeforeTheMultiplierHitsShowsTheTrophiesPaid) {
  Scenario scenario;
  BeforeAClimb(scenario).Launch([](Driver& game) {
    WinIntoTheClimb(game);
    const LeaguePersistedData& record = TournamentDataHelper::GetPersistedData();
    const int paid = record.TotalProgress - record.PrevTotalProgress;
    ASSERT_NE(paid, 10) << "a multiplied win";
    const LevelSuccessRewardsPlate& plate = *Scenes::Root().GetAllInChildren<LevelSuccessRewardsPlate>().front();
    game.TapWhenReady("Claim");
    EXPECT_EQ(plate.cells.at(1)->amountText->GetText(), std::to_string(paid));
  });
}

TEST(LeagueScenario, OnlyAnAdWatchedToItsEndDoublesTheCoins) {
  LevelScenario(5).LaunchIntoLevel([](Driver& game) {
    const int before = Coins();
    driver::Play(game, 1);
    const int reward = Coins() - before;
    for (const float watched : {0.5f, 4.0f}) {
      EXPECT_EQ(Coins(), before + reward);
      game.Wait(1);
      game.TapWhenReady("WatchAd");
      game.Wait(watched);
      game.TapWhenReady("AdSheet/Close");
      game.UntilButton("Claim");
    }
    EXPECT_FALSE(CanTap("WatchAd"));
    EXPECT_TRUE(ShowsText(std::to_string(2 * reward)));
    driver::EnterLevel(game);
    EXPECT_EQ(InventoryHelper::GetInventoryItem(InventoryItemType::Currency1, true), before + 2 * reward);
  });
}

// The ad's Close comes up where the doubler was: the second tap of a double tap leaves the ad playing, and the coins
// are doubled once it has been watched.
TEST(LeagueScenario, ADoubleTapOnTheDoublerLetsTheAdPlayOut) {
  for (const float gap : {0.1f, 0.25f}) {
    SCOPED_TRACE(fmt::format("taps {} s apart", gap));
    LevelScenario(5).LaunchIntoLevel([gap](Driver& game) {
      const int before = Coins();
      driver::Play(game, 1);
      const int reward = Coins() - before;
      game.Wait(1);
      game.UntilButton("WatchAd");
      const Vec2 doubler = driver::FindReachableButton("WatchAd").value().point;
      game.TapAt(doubler);
      game.Wait(gap);
      game.TapAt(doubler);
      game.Wait(0.5f);
      ASSERT_TRUE(CanTap("AdSheet/Close")) << "the ad plays on";
      game.Wait(3);
      game.Tap("AdSheet/Close");
      game.UntilButton("Claim");
      EXPECT_TRUE(ShowsText(std::to_string(2 * reward)));
    });
  }
}

}  // namespace
}  // namespace belay::test
