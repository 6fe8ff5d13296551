/*
 * Drives the pre-booster screen and the win-streak track in a simulated game and checks what is
 * chosen, spent, shown and kept. Each test fills the fixture's device with preferences and
 * tunables first, then launches it with a lambda that taps its way through the game. Results are
 * read in that same lambda, from the screen and through the static helpers, whose state belongs to
 * the running game. Levels are lost on purpose to reach the retry, and one test launches twice to
 * see what a kill leaves behind.
 */
#include "driver/play.h"
#include "economy/level_loss.h"
#include "economy/preboosters/pre_booster_button.h"
#include "economy/preboosters/pre_booster_helper.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "framework/inventory/inventory_helper.h"
#include "live_events/win_streak_prebooster/win_streak_pre_booster_helper.h"
#include "live_events/win_streak_prebooster/win_streak_pre_booster_in_game.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

using economy::PreBoosterHelper;
using economy::PreBoosterType;
using testing::ElementsAre;
using Track = live_events::WinStreakPreBoosterHelper;

class PreBoosters : public testing::Test {
 protected:
  // Replaces both the preferences and the tunables, so anything a test adds by hand must be pushed
  // after this call.
  void StartAt(int level, std::vector<std::string> tunables = {}) {
    device.options.preferences = {fmt::format("MainLevelIndex={}", level)};
    device.options.tunables = std::move(tunables);
    device.options.tunables.push_back("PreBoosterEnabled=true");
  }

  static void ReachScreen(Driver& game) {
    driver::PressOnUntilScreen(game, "PreBoosterScreen");
    game.Wait(0.5f);
  }

  // Call it inside a level: it loses by the clock and then refuses what is offered, which leads on
  // to the retry.
  static void GiveUp(Driver& game) {
    RunOutOfTime(game);
    Decline(game);
  }

  Scenario device;
};

TEST_F(PreBoosters, OneIsBoughtChosenSpentAndHandedToTheLevel) {
  StartAt(14);
  device.Launch([](Driver& game) {
    ReachScreen(game);
    // Exactly the price of one purchase, as the balance of 0 at the end shows. The purchase brings
    // three, of which the level takes one and leaves two.
    InventoryHelper::SetInventoryItem(InventoryItemType::Currency1, 300);
    game.Tap("PreBooster2");
    EXPECT_FALSE(IsScreenOpen("PreBoosterPurchaseScreen")) << "it is locked";
    for (const char* button : {"PreBooster1", "Buy"}) game.TapWhenReady(button);
    EXPECT_TRUE(PreBoosterHelper::IsPreBoosterSelected(PreBoosterType::PreBooster1));
    // Closing drops the choice but not the goods, so the later tap on the same button chooses
    // without buying again.
    game.TapWhenReady("Close");
    EXPECT_THAT(PreBoosterHelper::GetSelectedPreBoosters(), testing::IsEmpty());

    // It sinks under the finger, and comes up again wherever the finger leaves.
    ReachScreen(game);
    const Animator& press = *Scenes::Root().GetInChildren<economy::PreBoosterButton>()->animation;
    game.Down(driver::FindReachableButton("PreBooster1").value().point);
    EXPECT_EQ(press.CurrentState(), "PreBoosterButtonPress");
    // The finger leaves the button before it lifts, so the release must not count as a tap and
    // nothing is chosen.
    game.Move({30, 30});
    game.Up();
    EXPECT_EQ(press.CurrentState(), "PreBoosterButtonUnpress");
    EXPECT_FALSE(PreBoosterHelper::IsPreBoosterSelected(PreBoosterType::PreBooster1));
    game.Tap("PreBooster1");
    driver::EnterLevel(game);
    EXPECT_THAT(PreBoosterHelper::GetSelectedPreBoostersInGameScene(), ElementsAre(PreBoosterType::PreBooster1));
    EXPECT_EQ(InventoryHelper::GetInventoryItem(InventoryItemType::PreBooster1), 2);
    EXPECT_EQ(InventoryHelper::GetInventoryItem(InventoryItemType::Currency1), 0);
  });
}

TEST_F(PreBoosters, TheScreenServesAsTheRetryUnlessTheLastLifeWent) {
  StartAt(14);
  device.Launch([](Driver& game) {
    ReachScreen(game);
    // The first loss leaves one life, enough for a retry from this screen. The second takes the
    // last one, and the offer comes up instead.
    InventoryHelper::SetInventoryItem(InventoryItemType::Life, 2);
    driver::EnterLevel(game);
    GiveUp(game);
    EXPECT_THAT(driver::OpenScreenNames(), ElementsAre("PreBoosterScreen"));
    driver::EnterLevel(game);
    GiveUp(game);
    EXPECT_THAT(driver::OpenScreenNames(), ElementsAre("EndGameOfferScreen"));
  });
}

TEST_F(PreBoosters, AForcedTutorialWaitsForOneThatIsOwnedAndClosesOnlyByIt) {
  StartAt(13, {"IsPreBoosterTutorialForced=true"});
  device.Launch([](Driver& game) {
    ReachScreen(game);
    EXPECT_TRUE(CanTap("Play")) << "with none owned, nothing is forced";
    for (const char* button : {"PreBooster1", "Buy"}) game.TapWhenReady(button);
    game.Wait(0.5f);
    EXPECT_TRUE(CanTap("Play")) << "the one just bought is chosen already";
    driver::EnterLevel(game);
    GiveUp(game);

    // Two are left for the retry.
    game.Wait(0.5f);
    game.TapAt({270, 100});
    EXPECT_FALSE(CanTap("Play")) << "a tap on the shade leaves it";
    game.Tap("PreBooster1");
    EXPECT_FALSE(CanTap("PreBooster1")) << "the choice stays";
    driver::EnterLevel(game);
    EXPECT_THAT(PreBoosterHelper::GetSelectedPreBoostersInGameScene(), ElementsAre(PreBoosterType::PreBooster1));
    GiveUp(game);
    // Three were bought and two levels took one each, so one is still owned. Play is therefore
    // free because the tutorial was already shown, not because the stock ran out.
    game.Wait(0.5f);
    EXPECT_TRUE(CanTap("Play")) << "it is shown once";
  });
}

TEST_F(PreBoosters, TheTrackShowsWhatItsReachedGiftHolds) {
  StartAt(26, {"WinStreakPreBoosterEnabled=true", "WinStreakPreBoosterOpenLevel=20"});
  // Two stages are reached, so the first two gifts must show once each and the third not at all.
  device.options.preferences.push_back("OverriddenWinstreakPreboosterProgress=2");
  device.Launch([](Driver& game) {
    ReachScreen(game);
    std::vector<std::string> shown;
    for (const Image* image : Scenes::Root().Find("PreBoosterScreen")->Find("Track")->GetAllInChildren<Image>()) {
      // Hidden images are left out, since the count below is about what the player sees.
      if (image->GetNode().IsActiveInHierarchy()) shown.push_back(image->SpriteName());
    }
    const auto shownOf = [&](PreBoosterType type) {
      return std::ranges::count(shown, PreBoosterHelper::SpriteOf(type));
    };
    EXPECT_EQ(shownOf(PreBoosterType::PreBooster1), 1) << fmt::format("{}", fmt::join(shown, ","));
    EXPECT_EQ(shownOf(PreBoosterType::PreBooster2), 1);
    EXPECT_EQ(shownOf(PreBoosterType::PreBooster3), 0) << "the third stage is not reached";
  });
}

TEST_F(PreBoosters, TheTracksTutorialIsDoneAsSoonAsItsInfoIsPressed) {
  StartAt(14, {"WinStreakPreBoosterEnabled=true", "WinStreakPreBoosterOpenLevel=14"});
  device.Launch([](Driver& game) {
    ReachScreen(game);
    const PersistedItem<bool> shown{"PreBoosterScreenTutorialShowed6"};
    EXPECT_FALSE(CanTap("Play")) << "the tutorial holds the screen";
    game.Tap("Info");
    // Read straight after the tap, with no wait between: the press itself must store the flag, not
    // the end of the tutorial.
    EXPECT_TRUE(PersistenceManager::Get(shown));
    EXPECT_FALSE(PersistenceManager::Get(PersistedItem<bool>{"PreBoosterScreenTutorialShowed0"}));
  });
}

TEST_F(PreBoosters, TheTrackStopsAtItsLastStageAndAKillInALevelResetsIt) {
  StartAt(5, {"WinStreakPreBoosterEnabled=true", "WinStreakPreBoosterOpenLevel=1"});
  device.LaunchAndKill([](Driver& game) {
    // Four levels played give a progress of 3, because the track has three stages and stops there.
    driver::Play(game, 4);
    EXPECT_EQ(Track::GetProgressCount(), 3);
    EXPECT_EQ(Track::GetProgressRewards().size(), 3u);
    // The run ends inside this level, and the next launch must take that as a lost streak and
    // start from 0.
    driver::EnterLevel(game);

    using Gift = live_events::WinStreakPreBoosterInGame;
    // A canvas of its own keeps the counts below to the visuals of this one gift.
    Node& canvas = Scenes::Root().AddCanvas("Gift", SortingLayer::Overlay);
    Templates::Instantiate(Gift::kTemplate, canvas)->Get<Gift>()->Init(3, Track::GetProgressRewards());
    EXPECT_EQ(canvas.GetAllInChildren<live_events::PreBoosterInGameVisualBase>().size(), 3u);
    game.Wait(3);
    EXPECT_THAT(canvas.GetAllInChildren<live_events::PreBoosterInGameVisualBase>(), testing::IsEmpty());
  });
  device.Launch([](Driver& game) {
    game.UntilScene("Menu");
    EXPECT_EQ(Track::GetProgressCount(), 0);
  });
}

}  // namespace
}  // namespace belay::test
