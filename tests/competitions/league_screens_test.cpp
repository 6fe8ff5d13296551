/*
 * Puts the league's screens through simulated seconds and checks what the player sees, can press
 * and is paid. The fixture builds on the shared league set-up by registering the views and
 * listening for the end of the win flow, so a test can credit a win, open its screen, press a
 * button and read the live components from the scene tree. Coins are watched as two amounts, the
 * full holding and the part already shown, because a screen has to release what its win held back.
 * Time passes for animations as a test steps frames, while league time moves with the simulated
 * clock.
 */
#include "competitions/league_fixture.h"
#include "competitions/tournament/tournament_screen_helper.h"
#include "competitions/ui/board/league_leaderboard_screen.h"
#include "competitions/ui/intro/badge_movement_recorder.h"
#include "competitions/ui/intro/badge_participating.h"
#include "competitions/ui/league_views.h"
#include "competitions/ui/results/league_rank_screen.h"
#include "competitions/ui/screen_parameters.h"
#include "competitions/ui/success/league_level_success_screen.h"
#include "competitions/ui/success/success_screen_banner.h"
#include "driver/sight.h"
#include "economy/ads/ad_manager_adapter.h"
#include "engine/core/files.h"
#include "engine/scene/scenes.h"
#include "framework/events/game_event_hub.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/screens/screen_manager.h"
#include "support/frames.h"
#include "support/processes.h"

namespace belay::test {
namespace {

constexpr auto kCoins = InventoryItemType::Currency1;

class LeagueScreens : public LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    RegisterLeagueViews();
    LeagueLevelSuccessScreen::RegisterToGameEventHub();
    GameEventHandlers handlers;
    handlers.distribute = [this](Parameters&) { ++ends; };
    GameEventHubHelper::Register(kForever, GameEventType::LevelSuccessFlowComplete, handlers);
  }

  // A logged error fails the test even when its own expectations hold.
  void TearDown() override { EXPECT_THAT(Log::Errors(), testing::IsEmpty()); }

  // Hands back the component in the scene itself, so a reference taken before stepping time shows
  // the state after it.
  template <class T>
  static T& Find() {
    return *Handle<T>(Scenes::Root().GetInChildren<T>());
  }

  // Looks the button up again after the wait, so the click lands where it is by then. If 120
  // frames bring no reachable button, value() fails the test instead of clicking at nothing.
  static void Tap(std::string_view button) {
    // Its pop-up takes presses once it has come to rest.
    for (int frame = 0; frame < 120 && !driver::FindReachableButton(button); ++frame) StepFrames(1);
    ClickAt(driver::FindReachableButton(button).value().node->CanvasPosition());
  }

  // As the level controller does after a win worth 75 coins.
  static void ShowWin(float multiplier) {
    LeagueLevelSuccessScreenParameters parameters;
    parameters._multiplierAmount = multiplier;
    parameters._rewardData = {kCoins, 75};
    if (TournamentHelper::IsAnyTournamentActive()) {
      // The trophies go to the league here, and the screen is told the amount really credited.
      parameters._gainedCollectibles = {{meta::CollectibleType::Trophy, LeagueHelper::AddProgress(multiplier)}};
    }
    // The last argument holds the coins back from the shown amount until the screen releases them,
    // so this has to precede ShowScreen.
    InventoryHelper::AddInventoryItem(parameters._rewardData, "success", "", true);
    ScreenManager::ShowScreen(TournamentScreenHelper::GetCompleteScreenForTournament(), parameters);
  }

  // The full holding less the shown part. With 360 coins owed and 285 still held by another
  // feature, it falls from 360 to 285 once the win's 75 are released.
  static int HeldCoins() {
    return InventoryHelper::GetInventoryItem(kCoins) - InventoryHelper::GetInventoryItem(kCoins, true);
  }

  // How often the win flow has reported its end since SetUp. A second report would mean that the
  // game moved on twice.
  int ends = 0;
};

struct Ending {
  bool tournament;
  bool doubling;
  // Seconds from opening the screen to looking for the button. Tap may wait longer, so this is the
  // earliest moment of the press.
  float claimAfter;
};

class LevelComplete : public LeagueScreens, public testing::WithParamInterface<Ending> {};

TEST_P(LevelComplete, EndsOnceWithEveryCoinShownWheneverItIsClaimed) {
  Set(ConfigKey::LevelSuccessCoinMultiplierEnabled, GetParam().doubling ? "true" : "false");
  if (GetParam().tournament) TournamentHelper::TryStartNewTournament(true);
  // The first tournament lasts an hour, so it is still running when ShowWin asks.
  WallClock::Shift(kHour / 2);
  // Another feature's coins, still on their way to the counter: this screen must release its own coins only.
  constexpr int kHeldElsewhere = 285;
  InventoryHelper::AddInventoryItem({kCoins, kHeldElsewhere}, "win_streak_event", "", true);
  ShowWin(3);
  StepSeconds(GetParam().claimAfter);
  EXPECT_EQ(ends, 0);
  Tap("Claim");
  // Both buttons must go dead with the first press, or a second one could claim or double the same
  // win.
  EXPECT_FALSE(driver::CanTap("Claim") || driver::CanTap("WatchAd"));
  StepSeconds(1.5f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(HeldCoins(), kHeldElsewhere);
  // The further wait catches a late animation that ends the flow again or releases the other
  // feature's coins.
  StepSeconds(6);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(HeldCoins(), kHeldElsewhere);
}

INSTANTIATE_TEST_SUITE_P(, LevelComplete,
                         testing::Values(Ending{false, false, 1}, Ending{false, true, 1}, Ending{true, true, 0.4f},
                                         Ending{true, true, 2.6f}, Ending{true, false, 2.6f}, Ending{true, false, 7}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(LeagueScreens, TheLastPlayerClimbsIntoTheGapThatOpensAtTheirNewPlace) {
  StartWeeklyLeague();
  WallClock::Shift(6 * kDay);
  // A win is worth ten trophies times its multiplier, so 90 gives the 900 expected on the row
  // below.
  ShowWin(90);
  const BoardClimb& climb = Find<BoardClimb>();
  EXPECT_EQ(climb.floatingRow->placeText->GetText(), "50");
  StepSeconds(7);

  const int place = LeagueHelper::GetUserIndex();
  // Makes sure that the climb is a long one; a player who stayed near place 50 would prove little.
  ASSERT_LT(place, 30);
  EXPECT_EQ(climb.floatingRow->placeText->GetText(), std::to_string(place + 1));
  EXPECT_EQ(climb.floatingRow->trophyText->GetText(), "900");
  // Cells are not numbered like the ranking, so the index goes through listIndexes first.
  const auto cellOf = [&](int index) {
    return Handle<Node>(climb.board->List().CellAt(climb.board->entries.listIndexes[index]));
  };
  EXPECT_NEAR(climb.floatingRow->GetNode().CanvasPosition().y, cellOf(place)->CanvasPosition().y, 1);
  // Places are shown from one. With index 12 the player's row reads 13, and the row pushed down
  // beneath it must read 14.
  EXPECT_EQ(cellOf(place + 1)->GetInChildren<LeagueLeaderboardItemArea>()->placeText->GetText(),
            std::to_string(place + 2));
}

TEST_F(LeagueScreens, AnAdRewardThatArrivesAfterTheClaimIsPaidAndShown) {
  economy::AdCompletion answer;
  // Keeps the ad's callback instead of answering it, which lets the test choose when the ad ends
  // and with what result.
  economy::AdManagerAdapter::Register(economy::ShowAdRequestType::Rewarded,
                                      [&](const auto&, const auto& done) { answer = done; });
  // Read before ShowWin, which credits its coins at once.
  const int before = InventoryHelper::GetInventoryItem(kCoins);
  ShowWin(1);
  StepSeconds(1);
  Tap("WatchAd");
  answer(economy::AdShowResult::Failed);
  Tap("Claim");
  answer(economy::AdShowResult::Success);
  StepSeconds(3);
  // The win's 75 and another 75 for the ad. Asking for the shown amount also proves that neither
  // part stayed held back.
  EXPECT_EQ(InventoryHelper::GetInventoryItem(kCoins, true), before + 150);
  EXPECT_EQ(ends, 1);
}

TEST_F(LeagueScreens, TheGiftBoxHandsOverItsTrophies) {
  // Without a running tournament ShowWin passes no trophies for the plate to show.
  TournamentHelper::TryStartNewTournament(true);
  ShowWin(1);
  const auto& screen = Find<LeagueLevelSuccessScreen>();
  int completions = 0;
  screen.giftBox->PlayTrophyFlyAnimation(*screen.rewardsPlate->GetTrophyRewardRect(), [&] { ++completions; });
  StepSeconds(2);
  EXPECT_EQ(completions, 1);
}

TEST_F(LeagueScreens, OnlyTheMostUrgentBannerIsShown) {
  struct Banner : Component, ISuccessScreenBanner {
    // The mark is added to the name, so the final check tells which banner was built and that it
    // was prepared exactly once.
    void Prepare() override { GetNode().name += " prepared"; }
  };
  Parameters offers;
  // The lowest number is the most urgent, and it is offered in the middle so that neither the
  // first nor the last offer passes by luck.
  for (const int priority : {10, 5, 7}) {
    OfferSuccessBanner(offers, fmt::format("banner_{}", priority),
                       {priority, [=](Node& root) { root.Named(std::to_string(priority)).Add<Banner>(); }});
  }
  GameEventHubHelper::TriggerEvent(GameEventType::LevelSuccess, offers);
  ShowWin(1);
  const std::vector<Node*>& banners = Find<LeagueLevelSuccessScreen>().bannerSlot->Children();
  ASSERT_EQ(banners.size(), 1u);
  EXPECT_EQ(banners[0]->name, "5 prepared");
}

TEST_F(LeagueScreens, APopUpRaisedForABannerKeepsItsTeamClearOfTheCoinCounter) {
  TournamentHelper::TryStartNewTournament(true);
  Parameters offers;
  OfferSuccessBanner(offers, "banner_race", {1, [](Node& root) { root.Named("Race"); }});
  GameEventHubHelper::TriggerEvent(GameEventType::LevelSuccess, offers);
  ShowWin(1);
  StepSeconds(2);
  const LeagueLevelSuccessScreen& screen = Find<LeagueLevelSuccessScreen>();
  const Node& climber = *screen.cornerClimber;
  // Taking off the current offset gives the resting height, whatever frame of the jump this is;
  // the full jump is then added to get the highest point reached.
  const float teamTop = climber.CanvasBounds().max.y - climber.offset.y + LeagueLevelSuccessScreen::kCheerJumpHeight;
  EXPECT_LT(teamTop, screen.coinCounterIcon->Parent()->CanvasBounds().min.y);
  EXPECT_GT(screen.claimButton->GetNode().CanvasBounds().min.y, screen.bannerSlot->CanvasBounds().max.y);
}

TEST_F(LeagueScreens, TheLongestBoardScrollsToThePlayerWithOnlyTheRowsInSightAlive) {
  StartWeeklyLeague();
  WallClock::Shift(6 * kDay);
  ShowLeaderboard(true, nullptr);
  StepSeconds(2);
  EXPECT_TRUE(driver::ShowsText(meta::ProfileHelper::GetPlayerName()));
  // The board has 50 places, so a bound of 14 holds only if rows out of sight have no components
  // of their own.
  EXPECT_LE(Scenes::Root().GetAllInChildren<LeagueLeaderboardItemArea>().size(), 14u);
}

TEST_F(LeagueScreens, TheBoardNamesItsTierAndSparklesAsItOpens) {
  StartWeeklyLeague();
  ShowLeaderboard(false, nullptr);
  const auto& panel = *Find<LeagueLeaderboradScreen>().namePanel;
  const auto shown =
      std::ranges::count_if(panel.leagueTitles, [](const Handle<Node>& title) { return title->IsActive(); });
  EXPECT_EQ(shown, 1);
  StepSeconds(0.4f);
  EXPECT_TRUE(driver::ShowsText("Bronze League"));
  const auto sparkles = panel.leagueTitles[0]->GetAllInChildren<Particles>();
  EXPECT_TRUE(std::ranges::any_of(sparkles, &Particles::IsPlaying));
}

TEST_F(LeagueScreens, TheLadderLightsOnlyThePlayersTierAndPutsItsGlitterAwayOnLeaving) {
  StartWeeklyLeague();
  ShowRankScreen(false, nullptr);
  StepSeconds(2);
  auto& screen = Find<LeagueRankScreen>();
  for (int tier = 0; tier < std::ssize(screen.rankItems); ++tier) {
    EXPECT_EQ(screen.rankItems[tier]->rankBg->IsActive(), tier == static_cast<int>(LeagueType::Bronze)) << tier;
  }
  // Collected while the screen is open and read again after it closes, so the nodes must outlive
  // the closing and merely be inactive.
  const auto glitter = screen.GetNode().GetAllInChildren<Particles>();
  EXPECT_TRUE(std::ranges::any_of(glitter, [](Particles* each) { return each->GetNode().IsActive(); }));
  Tap("Continue");
  StepSeconds(0.5f);
  EXPECT_TRUE(std::ranges::none_of(glitter, [](Particles* each) { return each->GetNode().IsActive(); }));
}

TEST_F(LeagueScreens, TheBadgesComeToRestInTheCupOnEveryShowing) {
  // The second round shows whether anything is left from the first: badges that were not cleared
  // would make the child count exceed badgeCount.
  for (int showing = 0; showing < 2; ++showing) {
    ScreenManager::ShowScreen(ScreenType::TournamentParticipatingScreen_Rookie);
    StepSeconds(6);
    const BadgeParticipating& rain = Find<BadgeParticipating>();
    EXPECT_EQ(std::ssize(rain.world->GetNode().Children()), rain.badgeCount);
    for (const Node* badge : rain.world->GetNode().Children()) {
      EXPECT_TRUE((Rect{{-410, -240}, {410, 700}}.Contains(badge->position)))
          << badge->position.x << ", " << badge->position.y;
    }
    Tap("Continue");
  }
}

TEST_F(LeagueScreens, ARecordedBadgePlaysBackToWhereItEnded) {
  const ScratchFolder folder;
  Node& badge = Scenes::Root().AddChild().At(40, -90).Rotated(70);
  auto& recorder = Scenes::Root().AddChild().Add<BadgeMovementRecorder>();
  recorder.output = folder.path / "tracks.json";
  recorder.RegisterBadge(badge);
  // By the end of these frames the recorder must have written its output, which is read next.
  StepFrames(301);

  // Playback loads its tracks by this resource name, so the fresh recording takes the place of the
  // stored one.
  Resources::Override("BadgeMovementData", ReadFile(recorder.output));
  Node& stage = Scenes::Root().AddChild();
  SimulateAnimationsFromJSON(stage);
  StepFrames(201);
  // The badge was never moved, so its end is also its starting place.
  EXPECT_EQ(stage.Children().at(0)->position, badge.position);
  EXPECT_NEAR(stage.Children().at(0)->rotation, 70, 0.01f);
}

}  // namespace
}  // namespace belay::test
