/*
 * Takes a player through the sequence of tournaments and the weekly league without any screens, by
 * setting the clock and adding wins. Starting a tournament fills the league record, wins add to
 * its progress, and closing it settles the result before the next one is sought; that order
 * decides whether the player repeats, moves on, climbs or drops. Further tests switch tournaments
 * off, remove their files or damage the saved data, and check that the sequence still goes on.
 * Expected errors are matched in the log.
 */
#include "competitions/league_fixture.h"
#include "competitions/tournament/persisted_types.h"
#include "framework/events/game_event_hub.h"

namespace belay::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Tournaments = LeagueTest;

TEST_F(Tournaments, APlayerRepeatsATournamentUntilPromotedAndThenJoinsTheWeekFromThatDay) {
  WallClock::Simulate(kMonday + 12 * kHour);
  TournamentHelper::TryStartNewTournament(true);
  WallClock::Shift(kHour);
  // The clock stands exactly on the end time here, and a league ends only after it.
  TournamentHelper::EndTournamentIfNeeded();
  EXPECT_FALSE(TournamentHelper::IsCurrentTournamentEnded()) << "the last second still counts";

  CloseLeague();
  EXPECT_EQ(League().TournamentType, Tournament1);
  // The same tournament again, under a new id, because the player closed the first one without a
  // single win.
  EXPECT_EQ(League().LeagueId, 2);
  EXPECT_EQ(LeagueHelper::GetWeekBoosterRewardType(), InventoryItemType::Booster1);

  Win(6);
  CloseLeague();
  EXPECT_EQ(League().TournamentType, Tournament2);
  EXPECT_EQ(League().LeagueId, 1);
  EXPECT_EQ(League().TotalProgress, 0);

  Win(14);
  CloseLeague();
  // The player arrives during Tuesday, but the join time is set back to the start of that day, and
  // the week still ends at midnight on Monday.
  EXPECT_EQ(League().JoinTimeSeconds, kMonday + kDay);
  EXPECT_EQ(League().EndTimeSeconds, kMonday + 7 * kDay);
  // Compared as exact text, so a renamed member or a changed status number fails here before it
  // can make existing saves unreadable.
  EXPECT_EQ(PersistenceManager::Get(tournament::PersistedTypes::TournamentData),
            R"({"TournamentStatuses":{"Tournament1":3,"Tournament2":3,"Tournament3":1},)"
            R"("PreviousTournament":1,"IsInBreak":false})");

  // Three days after the week ended. The new league counts from the Monday just past, not from the
  // moment the result is opened.
  WallClock::Simulate(kMonday + 10 * kDay);
  TournamentHelper::EndTournamentIfNeeded();
  TournamentHelper::TryStartNewTournament(false);
  EXPECT_EQ(League().JoinTimeSeconds, kMonday + 7 * kDay) << "a result opened late does not move the week";
  EXPECT_EQ(League().LeagueType, LeagueType::Bronze);
  EXPECT_THAT(Log::Errors(), testing::IsEmpty());
}

TEST_F(Tournaments, ARegularPlayerClimbsEveryTierAndAnIdleOneSlidesBack) {
  StartWeeklyLeague();
  const auto playWeek = [](int winsPerDay) {
    // The clock moves on after each day's wins, so seven rounds bring it to the end of the week.
    for (int day = 0; day < 7; ++day, WallClock::Shift(kDay)) Win(winsPerDay);
    CloseLeague();
    return static_cast<int>(League().LeagueType);
  };
  int tier = 0;
  int topPrize = 0;
  for (const int winsPerDay : {5, 8, 12, 17, 24}) {
    // Read before the week is played, while the league is still in the tier being checked.
    EXPECT_GT(LeagueHelper::GetWeekReward(1)[0].Amount, topPrize) << "each tier has its own file";
    topPrize = LeagueHelper::GetWeekReward(1)[0].Amount;
    ASSERT_EQ(playWeek(winsPerDay), ++tier);
  }
  // The fifth climb reached the top, so even far more wins leave the tier at 5.
  EXPECT_EQ(playWeek(60), 5);
  // One tier is lost for each idle week, and the second 0 shows that there is nothing below the
  // lowest.
  for (const int expected : {4, 3, 2, 1, 0, 0}) EXPECT_EQ(playWeek(0), expected);
}

TEST_F(Tournaments, JoiningOnTheLastDayAndDoingNothingEarnsNoPromotion) {
  WallClock::Simulate(kMonday + 7 * kDay - 60);
  StartWeeklyLeague();
  CloseLeague();
  EXPECT_EQ(League().LeagueType, LeagueType::Bronze);
}

TEST_F(Tournaments, EveryBakedLeagueHasARowForEachPlaceAndEnoughDifferentNames) {
  // Covers the difficulty in use as well as the fallback set that stands in when a file is
  // missing.
  for (const int difficulty :
       {TournamentDataHelper::GetDifficulty(false), TournamentDataHelper::MIGRATION_DATA_INDEX}) {
    for (const TournamentType type : EnumValues<TournamentType>()) {
      const size_t botCount = TournamentDataHelper::GetEventData(type, difficulty)->BotInfo.size();
      for (const LeagueType tier : EnumValues<LeagueType>()) {
        const auto file = Resources::Load<TournamentEventData>(EventDataPath(type, difficulty, tier)).value();
        EXPECT_EQ(file.BotInfo.size(), botCount);
        // One row more than there are opponents, since the player takes a place too.
        EXPECT_EQ(file.EndInfo.size(), botCount + 1);
      }
    }
  }
  for (int id = 0; id < 12; ++id) {
    const std::vector<std::string> names = LeagueHelper::GetFakeNames(id, LeagueType::Legend, 49);
    // The set drops repeats, so a size of 49 means that no two opponents on a board of 50 share a
    // name.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 49u);
  }
  EXPECT_THAT(Log::Errors(), testing::IsEmpty());
}

TEST_F(Tournaments, ADisabledTournamentIsPassedOverWithoutLeavingABreak) {
  Set(ConfigKey::Tournament2Enabled, "false");
  int breaks = 0;
  TournamentHelper::OnTournamentBreakStart.Subscribe(kForever, [&] { ++breaks; });
  TournamentHelper::TryStartNewTournament(true);
  Win(10);
  EXPECT_TRUE(CloseLeague());
  EXPECT_EQ(League().TournamentType, Tournament3);
  // The passed-over tournament must not announce a break of its own on top of the one counted
  // here.
  EXPECT_EQ(breaks, 1);
  EXPECT_FALSE(TournamentHelper::GetPersistedData().IsInBreak);
}

TEST_F(Tournaments, RaisingTheOpenLevelAboveThePlayerBeginsABreakAtTheNextResult) {
  TournamentHelper::TryStartNewTournament(true);
  // The player is at level 30. The running league is left to finish, and the new limit applies
  // when the next one is sought.
  Set(ConfigKey::TournamentOpenLevel, "50");
  EXPECT_FALSE(CloseLeague());
  EXPECT_TRUE(TournamentHelper::GetPersistedData().IsInBreak);
  EXPECT_FALSE(TournamentHelper::IsTournamentActive());
  EXPECT_FALSE(League().isActive);
}

TEST_F(Tournaments, AWinEarnsItsMultipliedTrophiesUnlessSkippedOrOutsideATournament) {
  LeagueHelper::RegisterToGameEventHub();
  const auto trophiesFor = [](const char* endType, float multiplier) {
    // The league's handler writes the trophies into the event's own parameters, so the result is
    // read from what TriggerEvent returns and is empty when nothing was earned.
    return GameEventHubHelper::TriggerEvent(GameEventType::LevelSuccess,
                                            {{"complete_type", endType}, {"multiplier_amount", multiplier}})
        .Get<int>("league_progress_amount");
  };
  EXPECT_EQ(trophiesFor("success", 1), std::nullopt);
  TournamentHelper::TryStartNewTournament(true);
  EXPECT_EQ(trophiesFor("skip", 1), std::nullopt);
  // 10 x 1.25 = 12.5 trophies, rounded up to 13.
  EXPECT_EQ(trophiesFor("side_skip", 1.25f), 13);
  EXPECT_EQ(trophiesFor("success", 1.1f), 11);
  // The total before the latest win: 13, then 13 + 11 = 24.
  EXPECT_EQ(League().PrevTotalProgress, 13);
  EXPECT_EQ(League().TotalProgress, 24);
}

TEST_F(Tournaments, AMissingDifficultyFallsBackWithItsBotsStillScoring) {
  Set(ConfigKey::Tournament1Difficulty, "77");
  TournamentHelper::TryStartNewTournament(true);
  WallClock::Shift(kHour / 2);
  // The player has won nothing, so progress at the front must come from an opponent.
  EXPECT_GT(LeagueHelper::GetRankings(false).front().Progress, 0);
  EXPECT_TRUE(League().isMigrationLeague);
  EXPECT_THAT(Log::Errors(), Contains(HasSubstr("League Event Data not found for 77-")).Times(1));
}

TEST_F(Tournaments, WithNoFileAtAllTheSequenceStillGoesOn) {
  // With both files gone, the fallback cannot help either.
  for (const int difficulty : {1, 100}) Resources::Override(EventDataPath(Tournament1, difficulty, {}), std::nullopt);
  TournamentHelper::TryStartNewTournament(true);
  Win(1);
  EXPECT_EQ(LeagueHelper::GetWeekReward(1)[0].Amount, 0);
  EXPECT_TRUE(CloseLeague());
  EXPECT_THAT(Log::Errors(), Contains("Migration data missing").Times(1));
}

TEST_F(Tournaments, ADamagedLeagueRecordEndsItsLeagueInThePlayersFavour) {
  PersistenceManager::Set(tournament::PersistedTypes::TournamentData, R"({"TournamentStatuses":{"Tournament2":1}})");
  // The record breaks off in the middle of a member name, so nothing about the league's result can
  // be read from it.
  PersistenceManager::Set(tournament::PersistedTypes::LeaguePersistedData, "{\"TotalProg");
  TournamentHelper::EndTournamentIfNeeded();
  EXPECT_EQ(TournamentHelper::GetActiveTournamentStatus(), TournamentStatus::Won);
  TournamentHelper::TryStartNewTournament(false);
  EXPECT_EQ(League().TournamentType, Tournament3);
  EXPECT_THAT(Log::Errors(), testing::ElementsAre(HasSubstr("saved LeaguePersistedData")));
}

// The wrong type for Id costs that member, while the unknown type and the bare number cost their
// entries. The unknown member and the null are passed over without a fault.
TEST(LeagueFile, AFaultyMemberOrEntryCostsOnlyItself) {
  const auto file = FromJson<TournamentEventData>(R"({"BotInfo": [
      {"$type": "Tournament2Bot", "Id": "x", "ConstantProgressTrophy": 10, "ProgressBuffAmount": 7, "Extra": 1},
      {"$type": "Dragon"}, 5], "EndInfo": [{"Rank": 1, "ChangeStatus": null, "CoinRewardAmount": 9}]})");
  ASSERT_EQ(file.BotInfo.size(), 1u);
  EXPECT_EQ(std::get<Tournament2Bot>(file.BotInfo[0]).ConstantProgressTrophy, 10);
  EXPECT_EQ(std::get<Tournament2Bot>(file.BotInfo[0]).ProgressBuffAmount, 7);
  // The file has a single row, and a request beyond it gets that row's values.
  EXPECT_EQ(file.EndInfoAt(3).CoinRewardAmount, 9);
  EXPECT_THAT(file.Faults,
              testing::ElementsAre(HasSubstr("Id: expected"), HasSubstr("Dragon"), HasSubstr("not an object")));
}

}  // namespace
}  // namespace belay::test
