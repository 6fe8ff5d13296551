/*
 * Plays whole levels through the test driver and checks the trophy multiplier where the player
 * meets it: on the map's gage, on the streak bar, on the fail screen and in the x2 pop-ups.
 * AtLevel prepares a scenario, Launch runs the game on it, and the helpers press on to the map or
 * a screen before anything is read. Launching the same scenario again carries on from what the
 * previous launch left behind, and several tests rely on that. The last test leaves the
 * multipliers and drives a bare live feature through its tunables and a level win.
 */
#include <set>

#include "competitions/tournament/tournament_data_helper.h"
#include "economy/level_loss.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/scenes/scene_handler.h"
#include "live_events/multipliers/multiplier_manager.h"
#include "live_events/multipliers/win_streak_multiplier_bar.h"
#include "live_events/multipliers/win_streak_multiplier_manager.h"
#include "support/level_scenario.h"
#include "views/multiplier_gage.h"

namespace belay::test {
namespace {

using driver::EnterLevel;
using driver::Play;
using driver::PressOnUntil;
using live_events::MultiplierManager;
using views::FactorText;
using Streak = live_events::WinStreakMultiplierManager;

// Preferences are assigned but tunables are appended. Further preferences must therefore be pushed
// after this call, or they are lost, while a scenario prepared a second time keeps the tunables
// from before. Returning the same scenario lets a launch or more options be chained on.
Scenario& AtLevel(Scenario& scenario, int level, int streak = 0) {
  scenario.options.preferences = {fmt::format("MainLevelIndex={}", level),
                                  fmt::format("WinStreakMultiplierStreakCount={}", streak)};
  scenario.options.tunables.push_back("LevelRaceEnabled=false");
  return scenario;
}

// The map counts as reached once its play button can be tapped, not as soon as its scene is there.
void ReachMap(Driver& game) {
  PressOnUntil(game, "the map", [] { return CanTap("PlayButton/Play"); });
}

// The extra half second lets the screen settle before a test asks which of its buttons can be
// tapped.
void ReachScreen(Driver& game, const char* screen) {
  PressOnUntilScreen(game, screen);
  game.Wait(0.5f);
}

std::string GageText() {
  return Scenes::Root().GetInChildren<views::MultiplierGageVisual>()->multiplierText->GetText();
}

int X2Seconds() { return InventoryHelper::GetInventoryItem(InventoryItemType::X2Multiplier, true); }

TEST(Multipliers, StreakX2AndAHardLevelMultiplyOnTheGageAndInTheTrophies) {
  Scenario scenario;
  AtLevel(scenario, 14, 2).Launch([](Driver& game) {
    Play(game, 1);
    ReachMap(game);
    EXPECT_EQ(GageText(), "x3.9");
    game.TapWhenReady("X2");
    game.TapWhenReady("Claim");
    game.Wait(2);
    // Twice the x3.9 from before the claim, so x2 multiplies the whole factor and is not added to
    // it.
    EXPECT_EQ(GageText(), "x7.8");
    EXPECT_EQ(Reported("x2_multiplier_start", "source"), "collection_event");

    const int trophies = competitions::TournamentDataHelper::GetPersistedData().TotalProgress;
    Play(game, 1);
    // The win pays by the gage: 78 trophies are ten times the x7.8 it showed before the level.
    EXPECT_EQ(competitions::TournamentDataHelper::GetPersistedData().TotalProgress - trophies, 78);
  });
  // No AtLevel here, so the streak and the running x2 come from the launch before. The gage reads
  // x2.8, and half of that, x1.4, once the x2 has run out.
  scenario.Launch([](Driver& game) {
    ReachMap(game);
    EXPECT_EQ(GageText(), "x2.8");
    game.Until(
        "x2 to run out", [] { return X2Seconds() == 0; }, 300);
    EXPECT_EQ(GageText(), "x1.4");
  });
}

// Starting at level 5, the first win leaves the streak at zero and the second is the first to
// count. The three losses that follow are quitting from the settings, declining to continue after
// the time is up, and a kill in the middle of a level.
TEST(Multipliers, TheStreakCountsFromItsOpenLevelAndEveryKindOfLossEndsIt) {
  Scenario scenario;
  AtLevel(scenario, 5).Launch([](Driver& game) {
    Play(game, 1);
    EXPECT_EQ(Streak::GetWinStreak(), 0);
    Play(game, 1);
    EnterLevel(game);
    EXPECT_EQ(Streak::GetWinStreak(), 1);
    // The board is touched first, so the level is under way when it is quit.
    game.TapAt(driver::EndPoint(0));
    for (const char* button : {"Settings", "Home", "Quit"}) game.TapWhenReady(button);
    EXPECT_EQ(Streak::GetWinStreak(), 0);
  });
  AtLevel(scenario, 8, 9).Launch([](Driver& game) {
    EnterLevel(game);
    // The count itself goes on to nine, but the factor for it is no more than x3.
    EXPECT_EQ(MultiplierManager::GetTotalMultiplier(), 3);
    RunOutOfTime(game);
    EXPECT_EQ(Streak::GetWinStreak(), 9) << "the player may still continue";
    Decline(game);
    EXPECT_EQ(Streak::GetWinStreak(), 0);
  });
  // The kill leaves no chance to record a loss on the way out, so the next launch has to find the
  // streak ended. It starts without AtLevel, which would set the streak anew.
  AtLevel(scenario, 8, 4).LaunchAndKill([](Driver& game) {
    EnterLevel(game);
    game.TapAt(driver::EndPoint(0));
    game.Wait(1);
  });
  scenario.Launch([](Driver& game) {
    ReachMap(game);
    EXPECT_EQ(Streak::GetWinStreak(), 0);
  });
}

TEST(Multipliers, TheStreakBarFillsAStageAfterAWinAndItsBadgeTakesTheFactorToTheGage) {
  // One state of the map. The defaulted comparison covers all four fields, so a change in any one
  // of them makes a new entry in the list of looks.
  struct Look {
    float fill;
    std::string badge, gage;
    bool behindPopUp;
    bool operator==(const Look&) const = default;
  };
  // What the map shows after a win, each time it changes.
  const auto watch = [](Driver& game) {
    std::vector<Look> looks;
    // Runs after the driver's steps and skips those outside the menu scene or without a bar. Equal
    // neighbours are stored once, so the list holds the order of changes and not their timing.
    game.afterStep = [&looks] {
      const auto* bar = Scenes::Root().GetInChildren<live_events::WinStreakMultiplierBar>();
      if (!bar || SceneHandler::GetCurrentScene() != SceneType::Menu) return;
      const Look look{bar->slider->Value(), bar->badge->multiplierText->GetText(), GageText(),
                      !driver::OpenScreenNames().empty()};
      if (looks.empty() || looks.back() != look) looks.push_back(look);
    };
    Play(game, 1);
    ReachMap(game);
    game.Wait(2);
    // The hook holds a reference to the local list, so it must be taken off before this returns.
    game.afterStep = nullptr;
    return looks;
  };
  Scenario scenario;
  AtLevel(scenario, 14).Launch([&watch](Driver& game) {
    const std::vector<Look> looks = watch(game);
    EXPECT_EQ(looks.front().fill, 0);
    EXPECT_EQ(looks.front().badge, "x1");
    // One win fills a seventh of the bar, and the badge goes from x1 to x1.1.
    EXPECT_FLOAT_EQ(looks.back().fill, 1.0f / 7);
    EXPECT_EQ(looks.back().badge, "x1.1");
    // The gage takes the new factor from the badge, once it is full, and then holds them all.
    const auto full = std::ranges::find(looks, "x1.1", &Look::badge);
    // When the badge first reads x1.1 the gage has yet to reach its final text, which shows that
    // the factor travels to it afterwards.
    EXPECT_NE(full->gage, looks.back().gage);
    EXPECT_EQ(looks.back().gage, FactorText(MultiplierManager::GetTotalMultiplier()));
    // By the frame the bar is filled, the gage holds the factor it fills to, before the level's own factor flies in.
    const auto filled = std::ranges::find(looks, looks.back().fill, &Look::fill);
    EXPECT_EQ(filled->gage, "x1.1");
  });
  // With nine wins already behind the player the bar is full, so another win must neither move it
  // nor change the badge from x3.
  AtLevel(scenario, 14, 9).Launch([&watch](Driver& game) {
    std::set<std::string> badges;
    for (const Look& look : watch(game)) {
      EXPECT_EQ(look.fill, 1);
      badges.insert(look.badge);
    }
    EXPECT_THAT(badges, testing::ElementsAre("x3"));
    EXPECT_EQ(GageText(), FactorText(MultiplierManager::GetTotalMultiplier())) << "the badge still flies";
  });
  // Behind the pop-ups that come before the bar fills, the gage holds the streak's factor as the bar shows it.
  Scenario streakOfTwo;
  // The x2 is switched off, which keeps its intro out of the pop-ups and its factor out of the
  // gage.
  AtLevel(streakOfTwo, 14, 2).options.tunables.push_back("X2Multiplier_IsEnabled=false");
  streakOfTwo.Launch([&watch](Driver& game) {
    // From the map after the first win on, when the streak is three.
    Play(game, 1);
    const std::vector<Look> looks = watch(game);
    ASSERT_FALSE(looks.empty());
    EXPECT_EQ(looks.front().badge, "x1.2");
    bool sawPopUp = false;
    // Only the looks before the bar first moves are compared. The loop ends at the first change of
    // fill, since from there on the gage may run ahead of the badge.
    for (auto look = looks.begin(); look != looks.end() && look->fill == looks.front().fill; ++look) {
      EXPECT_EQ(look->gage, look->badge);
      sawPopUp |= look->behindPopUp;
    }
    // Without this the loop could pass having met no pop-up at all.
    EXPECT_TRUE(sawPopUp);
    EXPECT_EQ(GageText(), FactorText(MultiplierManager::GetTotalMultiplier()));
  });
}

// On the fail screen the streak at stake reads cleanly at every stage: the flame shows its stage's factor in place of
// that stage's own label, and no text of the warning lies over another.
TEST(Multipliers, TheStreakAtStakeShowsEachFactorOnceAndNoTextOverAnother) {
  // A streak near the start, one in the middle and a long one, as the flame stands over a
  // different stage for each.
  for (const int streak : {1, 3, 7}) {
    SCOPED_TRACE(streak);
    Scenario scenario;
    AtLevel(scenario, 14, streak).Launch([](Driver& game) {
      EnterLevel(game);
      RunOutOfTime(game);
      game.UntilButton("NoThanks");
      game.Tap("NoThanks");
      game.Until("the streak at stake", [] { return Scenes::Root().Find("FailWarningWinStreakMultiplier"); });
      game.Wait(1);
      Node& warning = *Scenes::Root().Find("FailWarningWinStreakMultiplier");
      // Inactive and empty texts are part of the tree but cannot be seen, so they must not count
      // as overlapping or as a second label.
      const auto shownTexts = [](Node& node) {
        std::vector<Text*> shown = node.GetAllInChildren<Text>();
        std::erase_if(
            shown, [](const Text* text) { return !text->GetNode().IsActiveInHierarchy() || text->GetText().empty(); });
        return shown;
      };
      const std::vector<Text*> texts = shownTexts(warning);
      for (auto a = texts.begin(); a != texts.end(); ++a) {
        // Starting after a compares each pair once and no text with itself.
        for (auto b = std::next(a); b != texts.end(); ++b) {
          EXPECT_TRUE((*a)->GetNode().CanvasBounds().Intersection((*b)->GetNode().CanvasBounds()).IsEmpty())
              << (*a)->GetText() << " over " << (*b)->GetText();
        }
      }
      // A multiset, because a plain set would hide a factor that is shown twice.
      std::multiset<std::string> track;
      for (const Text* text :
           shownTexts(*warning.GetInChildren<live_events::WinStreakMultiplierBar>()->GetNode().Find("Stages"))) {
        track.insert(text->GetText());
      }
      // Both ends are included: stage zero, before any win, has a label too.
      for (int stage = 0; stage <= Streak::MAX_WIN_STREAK; ++stage) {
        EXPECT_EQ(track.count(FactorText(Streak::GetMultiplierAmount(stage))), 1) << stage;
      }
    });
  }
}

TEST(Multipliers, TheIntroLeadsToOneFreeGrantADayAndAdsAddToIt) {
  Scenario scenario;
  AtLevel(scenario, 12).options.preferences.push_back("RewardedTestAutoSuccess=1");
  scenario.Launch([](Driver& game) {
    Play(game, 1);
    ReachScreen(game, "MultiplierIntroScreen");
    ReachScreen(game, "MultiplierPopUp");
    // The first grant cannot be refused. Pressing on to the map takes it.
    EXPECT_FALSE(CanTap("Close"));
    ReachMap(game);
    const int free = X2Seconds();
    // Accepts 260 to 300 seconds, as some of the time runs off on the way to the map.
    EXPECT_NEAR(free, 280, 20);

    game.TapWhenReady("X2");
    game.UntilButton("WatchAd");
    // The day's free grant is used up, so only the ad is on offer. It adds 600 seconds to what is
    // left and does not start the time afresh.
    EXPECT_FALSE(CanTap("Claim"));
    game.TapWhenReady("WatchAd");
    game.Wait(2);
    EXPECT_NEAR(X2Seconds(), free + 600, 5);
    EXPECT_EQ(Reported("x2_multiplier_start", "multiplier_no"), "2");

    // A day later the free claim is back, which makes two claims in all.
    game.Run("clock 86400");
    game.TapWhenReady("X2");
    game.TapWhenReady("Claim");
    EXPECT_EQ(SentEvents("x2_multiplier_free_claimed").size(), 2u);
  });
}

// The pop-up opens by itself after the win. With the ad service failing, the tap on the ad must
// still leave Close within reach, and no x2 time may be granted.
TEST(Multipliers, TheAutomaticOfferCanBeLeftWhenNoAdIsToBeHad) {
  Scenario scenario;
  AtLevel(scenario, 16).options.preferences.push_back("FreeMultiplierDay=99999");
  scenario.options.tunables.push_back("X2AndLevelRaceAutoPopUpEnabled=true");
  scenario.options.services = {"ads=fail"};
  scenario.Launch([](Driver& game) {
    Play(game, 1);
    ReachScreen(game, "MultiplierPopUp");
    game.TapWhenReady("WatchAd");
    game.TapWhenReady("Close");
    ReachMap(game);
    EXPECT_EQ(X2Seconds(), 0);
  });
}

// The same level at which the intro comes up after a win when the x2 is on, so its absence here is
// due to the tunable.
TEST(Multipliers, WithX2SwitchedOffThereIsNeitherIntroNorButton) {
  Scenario scenario;
  AtLevel(scenario, 12).options.tunables.push_back("X2Multiplier_IsEnabled=false");
  scenario.Launch([](Driver& game) {
    Play(game, 1);
    ReachMap(game);
    EXPECT_FALSE(CanTap("X2"));
    EXPECT_THAT(SentEvents("x2_multiplier_start"), testing::IsEmpty());
  });
}

// Notes what the framework asks of it.
struct ProbeFeature final : live_events::BaseVanuFeature {
  ProbeFeature() : BaseVanuFeature(live_events::VanuFeature::FortuneWheel) {}
  bool IsUserInFeature() override { return isHeld; }
  void StartFeature() override {}
  void EndFeature() override { calls += "end "; }
  void ResetData() override { calls += "reset "; }
  void ProcessLevelWin(Parameters&) override { calls += "win "; }
  void ProcessLevelLose(Parameters&) override { calls += "lose "; }
  void ProcessEgoUse() override {}
  bool ShouldShowNotification() override { return false; }

  bool isHeld = false;
  // One word and a space for each logged call, in order, so a single comparison checks both which
  // calls came and their sequence.
  std::string calls;
};

TEST(LiveFeature, FollowsItsTunablesAndTheLevelsEvents) {
  using enum live_events::VanuFeatureState;
  struct Case {
    const char* tunable;
    bool isHeld;
    live_events::VanuFeatureState state;
    std::string calls;
  };
  // OpenLevel 2 is met and 3 is not. Switching a held feature off resets it, while a passed end
  // time or a start time still to come brings an end call and leaves the state enabled.
  for (const Case& each :
       {Case{"OpenLevel=2", false, Enabled, ""}, Case{"OpenLevel=3", false, Disabled, ""},
        Case{"IsEnabled=false", true, ForceEnded, "reset "}, Case{"EndTime=5", true, Enabled, "end "},
        Case{"StartTime=2000000000", false, Enabled, "end "}}) {
    SCOPED_TRACE(each.tunable);
    LevelScenario scenario(2);
    // The case's own tunable goes last so that it overrides the default of the same name, as
    // IsEnabled=false does here.
    for (const char* tunable : {"IsEnabled=true", "EndTime=-1", each.tunable}) {
      scenario.options.tunables.push_back(fmt::format("FortuneWheel_{}", tunable));
    }
    scenario.LaunchIntoLevel([&](Driver& game) {
      ProbeFeature feature;
      feature.isHeld = each.isHeld;
      EXPECT_EQ(feature.StateManager().ProcessFeatureState(), each.state);
      Play(game, 1);
      // The win is passed on in every case, even to a disabled or force-ended feature.
      EXPECT_EQ(feature.calls, each.calls + "win ");
    });
  }
}

}  // namespace
}  // namespace belay::test
