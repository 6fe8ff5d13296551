/*
 * Plays several runs of the app on one simulated device to check retention days, playtime
 * milestones and kills inside a level. Each Run starts the app anew, while stored values and
 * received events carry over, so later runs show what earlier ones left behind.
 */
#include "analytics/analytics_fixture.h"
#include "framework/engagement/in_game_app_kill_checker.h"
#include "framework/engagement/playtime_counter.h"
#include "framework/engagement/retention_helper.h"
#include "framework/events/game_event_hub.h"
#include "framework/services/focus_helper.h"

namespace belay::test {
namespace {

using Engagement = AnalyticsDevice;

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

TEST_F(Engagement, ARetentionDayIsReportedOnceAndASkippedOneNever) {
  const auto start = [] {
    RetentionInitializer::AddSelf();
    StartUp();
    StepFrames(1);
  };
  Run([&] {
    start();
    // Together 23.5 hours: the calendar day has turned, but no full day has passed, hence 1 and 0
    // below. Regaining focus twice must still send a single rt1.
    for (const int away : {23 * kHour, kHour / 2}) {
      WallClock::Shift(away);
      FocusHelper::OnFocusGained.Raise();
    }
    StepFrames(1);
    EXPECT_EQ(RetentionHelper::GetCohortDay(), 1);
    EXPECT_EQ(RetentionHelper::GetRelativeCohortDay(), 0);
    EXPECT_EQ(SentEvents("rt1").size(), 1u);
  });
  // The second run on day 8 adds nothing, nor does day 61, and the milestones between day 1 and
  // day 8 are not made up for.
  for (const int day : {8, 8, 14, 61}) Run(start, kNoon + day * kDay + kHour);
  Run([] {
    EXPECT_THAT(ReceivedEventNames(Service::attribution),
                ElementsAre("rt1", "rt1", "mmp_user_retained_d8", "rt14", "rt14", "mmp_user_retained_d14"));
  });
}

TEST_F(Engagement, PlaytimeAddsUpOverRunsAndReportsEachMilestoneOnce) {
  const auto play = [](float seconds) {
    PlaytimeCounter::AddSelf();
    StartUp();
    StepSeconds(seconds);
  };
  Run([&] {
    // 1797 + 2.5 stays just short of 1800 seconds, the half hour. The next run's 1.5 seconds reach
    // it only if this run's playtime was saved.
    Preferences::SetInt("CumulativePlaytimeInSeconds", 1797);
    play(2.5f);
    EXPECT_THAT(ReceivedEventNames(Service::attribution), ElementsAre("pt10", "pt20"));
  });
  Run([&] {
    play(1.5f);
    EXPECT_THAT(ReceivedEventNames(Service::attribution), ElementsAre("pt10", "pt20", "pt30"));
    EXPECT_EQ(SentEvents("pt30").size(), 1u);
  });
}

TEST_F(Engagement, OnlyARunThatEndsInsideALevelCountsAsAKill) {
  using enum GameEventType;
  const auto run = [&](int expectedKills, std::vector<GameEventType> events) {
    Run([&] {
      int kills = 0;
      InGameAppKillChecker::Init();
      InGameAppKillChecker::OnGameOpenAfterInGameKill.Subscribe(
          kForever, [&](GameType type) { kills += type == GameType::Normal; });
      StartUp();
      // Checked before this run's own events, so the expected number speaks of how the run before
      // ended.
      EXPECT_EQ(kills, expectedKills);
      for (const GameEventType event : events) GameEventHubHelper::TriggerEvent(event);
      StepFrames(1);
    });
  };
  for (const GameEventType end : {LevelSuccess, EndGameOfferRejected, Quit}) run(0, {LevelStart, end});
  run(0, {LevelStart, LevelFail});
  // A fail alone does not end the level, so the run before counts as a kill. The next run expects
  // 0, as a kill is reported once.
  run(1, {});
  run(0, {});
}

}  // namespace
}  // namespace belay::test
