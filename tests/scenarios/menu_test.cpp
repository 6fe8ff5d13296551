/*
 * Drives the running game through the menu scene and checks what the player sees there: the map,
 * the play button, the shop, settings, rating and reward flows. A test prepares a Scenario with
 * stored preferences, then launches it with a lambda that taps, waits and reads live scene
 * objects. Most lambdas first call OpenMenu, because the map and its button settle only after
 * pop-ups are out of the way. Launching one Scenario again continues from what its earlier launch
 * saved. The reward tests share Award, which starts a reward flow, and ExpectNothingHeld, which
 * checks that nothing of it is left.
 */
#include "driver/board.h"
#include "driver/play.h"
#include "economy/lives/life_system_helper.h"
#include "engine/scene/scenes.h"
#include "engine/scene/view_list.h"
#include "framework/audio/audio_manager.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/progress/level_helper.h"
#include "meta/map/menu_play_button.h"
#include "meta/map/saga_controller.h"
#include "meta/map/track.h"
#include "meta/presentation/reward_screen_helper.h"
#include "meta/profile/profile_helper.h"
#include "meta/settings/rate_us.h"
#include "support/scenario.h"

namespace belay {
namespace {

using namespace test;
using namespace meta;
using enum InventoryItemType;

// Appends to the preferences instead of assigning them, so entries a test pushed earlier stay.
// Returns the same object, so that a Launch can be chained to it.
Scenario& AtLevel(Scenario& player, int level) {
  player.options.preferences.push_back(fmt::format("MainLevelIndex={}", level));
  return player;
}

// Ends with half a second of play after Play becomes tappable, so that positions are read at rest.
// It also serves in the middle of a test, to carry the map from its first frame to its settled
// state.
void OpenMenu(Driver& game) {
  driver::PressOnUntil(game, "the menu", [] { return CanTap("Play"); });
  game.Wait(0.5f);
}

// Cell 49 of the 53 is the one that shows the level to be played. It is looked up anew at each
// call, since a test that plays a level leaves the menu and comes back to a map built again.
Track& CurrentCell() { return *SagaController::Instance()->scroller->CellAt(49)->Get<Track>(); }

TEST(MenuScenario, TheMapMovesOnAfterAWin) {
  Scenario player;
  AtLevel(player, 4).Launch([](Driver& game) {
    OpenMenu(game);
    EXPECT_EQ(SagaController::Instance()->GetNumberOfCells(), 53);
    // Where the current cell rests before the win; the later checks measure the scroll against it.
    const float restY = CurrentCell().GetNode().CanvasPosition().y;
    driver::Play(game, 1);
    // Stops as soon as the scene is the menu, before Play can be tapped. OpenMenu here would run
    // past the movement that the next checks must catch at its start.
    driver::PressOnUntil(game, "the map", [] { return Scenes::CurrentName() == "Menu"; });
    EXPECT_EQ(CurrentCell().levelText->GetText(), "5");
    // The new level's cell starts more than 100 units above its place and at plain scale; after
    // OpenMenu it must have come down to within one unit of it and have grown.
    EXPECT_GT(CurrentCell().GetNode().CanvasPosition().y, restY + 100);
    EXPECT_EQ(CurrentCell().levelRoot->scale.x, 1);
    EXPECT_FALSE(CanTap("Play"));
    OpenMenu(game);
    EXPECT_NEAR(CurrentCell().GetNode().CanvasPosition().y, restY, 1);
    EXPECT_GT(CurrentCell().levelRoot->scale.x, 1);
    EXPECT_TRUE(ShowsText("LEVEL 5"));
    EXPECT_TRUE(ShowsText(std::to_string(InventoryHelper::GetInventoryItem(Currency1))));
  });
}

// How many of the scene's pictures beneath the screens are drawn.
int DrawnBeneathTheScreens() {
  std::vector<NodeView> views;
  CollectViews(views);
  return static_cast<int>(std::ranges::count_if(views, [](const NodeView& view) {
    // The layer test leaves out the shop's own pictures, so the count falls to zero when the map
    // is hidden even though the shop itself is being drawn.
    return view.node->GetGraphic() && view.node->IsUnder(Scenes::Root()) && view.sorting.layer < SortingLayer::Screens;
  }));
}

TEST(MenuScenario, TheShopCoversTheMapAndItsSceneryUntilItCloses) {
  Scenario player;
  AtLevel(player, 26).Launch([](Driver& game) {
    OpenMenu(game);
    const int mapPictures = DrawnBeneathTheScreens();
    EXPECT_GT(mapPictures, 20);
    game.Tap("Shop");
    game.UntilScreen("ShopScreen");
    // Counted twice: at once, when hiding the map would leave a hole behind the half-faded shop,
    // and a second later, when the shop covers it and drawing it would be waste.
    EXPECT_GT(DrawnBeneathTheScreens(), 20) << "the map stays while the shop fades in over it";
    game.Wait(1);
    EXPECT_EQ(DrawnBeneathTheScreens(), 0);
    game.TapWhenReady("ShopScreen/Close");
    // No wait comes before this count, so the whole map must be back by the time the tap returns.
    EXPECT_EQ(DrawnBeneathTheScreens(), mapPictures);
  });
}

// Maps the local rectangle to the screen, so that nodes with different parents and scales can be
// compared.
Rect OnDisplay(const Node& node) { return node.LocalToScreen().Bounds(node.LocalRect()); }

TEST(MenuScenario, ThePassedMarkKeepsClearOfTheLevelsNumber) {
  // 26 gives numbers of two digits; 105 brings in the wider ones of three.
  for (const int level : {26, 105}) {
    SCOPED_TRACE(level);
    Scenario player;
    AtLevel(player, level).Launch([](Driver& game) {
      OpenMenu(game);
      int marks = 0;
      for (const Track* track : Scenes::Root().GetAllInChildren<Track>()) {
        if (!track->passedMark->IsActiveInHierarchy()) continue;
        ++marks;
        const Text& number = *track->levelText;
        const Rect box = OnDisplay(number.GetNode());
        // The text's box may be wider than its digits, so the preferred width is scaled to the
        // screen and capped at the box. With a box 100 wide centred at 50 and digits 60 wide, the
        // ink ends at 80 and the mark must begin beyond that.
        const float inked = std::min(box.Size().x, number.PreferredSize().x * number.GetNode().LocalToScreen().x.x);
        EXPECT_GT(OnDisplay(*track->passedMark).min.x, box.Center().x + inked / 2) << number.GetText();
      }
      // Without this the test would pass on a map that shows no marks at all.
      EXPECT_GT(marks, 0);
    });
  }
}

// A pop-up stands whole over the map from the first frame in which it is open; only its backdrop darkens by degrees.
TEST(MenuScenario, APopUpIsWholeOverTheMapFromItsFirstFrame) {
  Scenario player;
  AtLevel(player, 13).Launch([](Driver& game) {
    driver::Play(game, 1);
    game.TapWhenReady("Claim");
    // Stops at the first step that has both the menu and an open screen; any further wait would
    // let a fade finish unseen.
    game.Until("a pop-up on the map",
               [] { return Scenes::CurrentName() == "Menu" && !driver::OpenScreenNames().empty(); });
    std::vector<NodeView> views;
    CollectViews(views);
    // Gives the alpha with which a node of that name is drawn, or -1 when no view has the name, so
    // a missing panel cannot pass for an opaque one.
    const auto seen = [&views](std::string_view name) {
      const auto view = std::ranges::find(views, name, [](const NodeView& view) { return view.node->name; });
      return view == views.end() ? -1 : view->alpha;
    };
    EXPECT_EQ(seen("Panel"), 1);
    EXPECT_LT(seen("Backdrop"), 0.5f);
  });
}

// A plate that fades out at the top of the map goes as a whole: no part of it is cut by the list or lies under the
// ring while it shows, and no rope runs behind any part of it.
TEST(MenuScenario, APlateAtTheTopOfTheMapFadesOutWholeBeforeTheRing) {
  Scenario player;
  AtLevel(player, 26).Launch([](Driver& game) {
    OpenMenu(game);
    int fading = 0;
    // Checks every track after a step of the game, so that a flaw lasting a single frame is caught
    // while the map is dragged below.
    game.afterStep = [&fading] {
      const float ring = SagaController::Instance()->anchorRing->CanvasBounds().min.y;
      for (const Track* track : Scenes::Root().GetAllInChildren<Track>()) {
        if (!track->GetNode().IsActiveInHierarchy() || track->contents->alpha == 0) continue;
        // Becomes the lowest point of the plate: it starts at the contents' position and is
        // lowered to the bottom edge of each checked part under levelRoot.
        float foot = track->contents->CanvasPosition().y;
        for (const Node* parent : {&*track->contents, &*track->levelRoot}) {
          for (const Node* part : parent->Children()) {
            // Hidden parts cannot be cut, and the first of currentObjects is exempt from the
            // bound.
            if (!part->IsActive() || part == &*track->currentObjects.front()) continue;
            EXPECT_LE(part->CanvasBounds().max.y, ring) << track->levelText->GetText() << " " << part->name;
            if (parent == &*track->levelRoot) foot = std::min(foot, part->CanvasBounds().min.y);
          }
        }
        // From here on only half-faded plates in the upper half count, those with an alpha
        // strictly between 0 and 1 and a y of at least 0.
        if (track->contents->alpha == 1 || track->contents->CanvasPosition().y < 0) continue;
        ++fading;
        // The rope's top may overlap the plate's foot by no more than half a unit.
        EXPECT_LE(track->tailImage->GetNode().CanvasBounds().max.y, foot + 0.5f) << track->levelText->GetText();
      }
    };
    // Up the map slowly, by the finger, and back.
    for (const auto& [from, to] : {std::pair{900.0f, 250.0f}, std::pair{250.0f, 900.0f}}) {
      game.Down({270, from});
      // Sixty small moves make a slow drag, so that many steps fall inside a fade. On the way from
      // 900 to 250, step 30 is at 900 - 650 * 30 / 60 = 575.
      for (int step = 1; step <= 60; ++step) game.Move({270, from + (to - from) * step / 60});
      game.Up();
      game.Wait(1);
    }
    // The hook refers to the local counter, so it is taken off before the lambda ends.
    game.afterStep = nullptr;
    // Proves that the drag really passed through fades; otherwise the checks above might never
    // have run.
    EXPECT_GT(fading, 10);
  });
}

TEST(MenuScenario, EveryFeatureThatOpensLaterWearsAPadlockOnItsButton) {
  for (const auto& [level, isLocked] : {std::pair(8, true), {26, false}}) {
    SCOPED_TRACE(level);
    Scenario player;
    AtLevel(player, level).Launch([&](Driver& game) {
      OpenMenu(game);
      for (const char* feature : {"LevelRace", "WinStreakEvent", "Hypercharge"}) {
        Node* button = driver::FindButtonNode(feature);
        ASSERT_TRUE(button) << feature;
        const Node* lock = button->Find("Lock");
        // A button without a Lock node counts as unlocked, just like one whose padlock is hidden.
        EXPECT_EQ(lock && lock->IsActiveInHierarchy(), isLocked) << feature;
      }
    });
  }
}

TEST(MenuScenario, PlayNeedsAConnection) {
  Scenario player;
  AtLevel(player, 4).Launch([](Driver& game) {
    OpenMenu(game);
    // The network goes down after the menu is open, so it is the tap on Play that has to notice.
    // Once the service is back, EnterLevel must find its way in from the problem screen.
    game.Run("service network fail");
    game.Tap("Play");
    EXPECT_TRUE(IsScreenOpen("ConnectionProblems"));
    game.Run("service network ok");
    driver::EnterLevel(game);
  });
}

TEST(MenuScenario, ThePlayButtonShowsTheNextLevelsClassAndGlowsWhileAnX2IsOwned) {
  // One row per class of level. There is one plate more than there are labels: level 26 has the
  // first plate and no label, and otherwise label i goes with plate i + 1. Level 28, for instance,
  // shows plate 1 and label 0.
  struct Case {
    int level;
    std::vector<bool> plates;
    std::vector<bool> labels;
  };
  const Case cases[] = {{26, {true, false, false, false, false}, {false, false, false, false}},
                        {28, {false, true, false, false, false}, {true, false, false, false}},
                        {25, {false, false, true, false, false}, {false, true, false, false}},
                        {30, {false, false, false, true, false}, {false, false, true, false}}};
  const auto shown = [](const std::vector<Handle<Node>>& nodes) {
    std::vector<bool> active;
    for (const Handle<Node>& node : nodes) active.push_back(node->IsActive());
    return active;
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.level);
    Scenario player;
    // A timed kind: its count runs to the stored end.
    player.options.preferences.push_back("inventory_X2Multiplier=600");
    // The end is counted from the scenario's own clock, so 600 seconds are left at launch whatever
    // the real time is.
    player.options.preferences.push_back(fmt::format("inventory_X2Multiplier_end_time={}", player.options.clock + 600));
    AtLevel(player, row.level).Launch([&](Driver& game) {
      OpenMenu(game);
      const MenuPlayButton& play = *Scenes::Root().Find("PlayButton")->Get<MenuPlayButton>();
      EXPECT_EQ(play.levelText->GetText(), fmt::format("LEVEL {}", row.level));
      // The labels' parent is hidden as well for the level that has none.
      EXPECT_EQ(play.levelNamesParent->IsActive(), row.level != 26);
      EXPECT_EQ(shown(play.levelTypeVisuals), row.plates);
      EXPECT_EQ(shown(play.levelTypeTexts), row.labels);
      EXPECT_TRUE(play.x2VFX->IsActive());
      // The glow must follow the inventory at once: nothing waits between this change and the
      // check.
      InventoryHelper::SetInventoryItem(X2Multiplier, 0);
      EXPECT_FALSE(play.x2VFX->IsActive());
    });
  }
}

TEST(MenuScenario, ThePlayButtonIsShutUntilTheMenusPopUpsLetThePointerIn) {
  Scenario player;
  AtLevel(player, 4).Launch([](Driver& game) {
    game.TapWhenReady("Accept");
    // Stops on entering the scene. OpenMenu would press on until the button is open, and the shut
    // state would never be seen.
    game.Run("until scene Menu");
    const MenuPlayButton& play = *Scenes::Root().Find("PlayButton")->Get<MenuPlayButton>();
    // Shut, but in its own colours: grey would read as a level that cannot be played.
    const auto isGrey = [&play] {
      // One desaturated image anywhere under the button is enough to count as grey.
      return std::ranges::any_of(play.button->GetNode().GetAllInChildren<Image>(),
                                 [](const Image* image) { return image->saturation < 1; });
    };
    EXPECT_FALSE(play.button->IsInteractable());
    game.Wait(0.3f);
    // Still shut after 0.3 seconds, which shows that the colours are judged in the shut state and
    // not after the button has opened.
    ASSERT_FALSE(play.button->IsInteractable());
    EXPECT_FALSE(isGrey());
    OpenMenu(game);
    EXPECT_TRUE(play.button->IsInteractable());
    EXPECT_FALSE(isGrey());
  });
}

// The picture beside a switch of the settings screen.
std::string SwitchIcon(std::string_view name) {
  // The icon is not part of the button, so the search starts from the button's parent and takes
  // the first sprite in the icons folder. The result is empty when there is none.
  for (const Image* image : driver::FindButtonNode(name)->Parent()->GetAllInChildren<Image>()) {
    if (image->SpriteName().starts_with("icons/")) return image->SpriteName();
  }
  return "";
}

TEST(MenuScenario, ProfileAndSwitchesSurviveARestart) {
  Scenario player;
  AtLevel(player, 4).Launch([](Driver& game) {
    OpenMenu(game);
    // Opens the profile, closes it and opens it again, so that the renaming happens on a screen
    // that has already been shown once.
    for (const char* name : {"Profile", "Close", "Profile", "Rename"}) game.TapWhenReady(name);
    // Empties the field of the name it already holds, so that only the typed text remains.
    for (int i = 0; i < 10; ++i) game.Key("Backspace");
    // The name keeps plain letters and digits: the space, the underscore and the accented letter
    // are dropped, and the next launch shows "Ab1".
    game.Type("Ab 1_é");
    for (const char* name : {"ChangeAvatar", "Icon3", "Frames", "Frame4", "Close", "Settings"}) {
      game.TapWhenReady(name);
    }
    EXPECT_EQ(SwitchIcon("Sound"), "icons/sound");
    EXPECT_EQ(SwitchIcon("Haptics"), "icons/haptics");
    for (const char* name : {"Sound", "Haptics"}) game.TapWhenReady(name);
    EXPECT_EQ(SwitchIcon("Sound"), "icons/sound_off");
    EXPECT_EQ(SwitchIcon("Haptics"), "icons/haptics_off");
    EXPECT_FALSE(CanTap("Home"));
    const auto changes = SentEvents("profile_change");
    // Name, avatar and frame were all changed in one visit, and that must be reported as a single
    // event.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].parameters.Get<std::string>("profile_frame"), "4");
  });
  // The second start of the same Scenario, so what it shows can only have come from storage.
  player.Launch([](Driver& game) {
    OpenMenu(game);
    game.Tap("Profile");
    game.Wait(0.5f);
    EXPECT_TRUE(ShowsText("Ab1"));
    EXPECT_EQ(ProfileHelper::GetSpriteForEquippedProfileElement(AvatarElementType::Icon), "avatars/icon_3");
    EXPECT_FALSE(AudioManager::IsAudioOn() || AudioManager::IsMusicOn());
    EXPECT_FALSE(PersistenceManager::Get(HapticManager::PersistedTypes::HapticsEnabled));
    game.TapWhenReady("Close");
    game.TapWhenReady("Settings");
    EXPECT_EQ(SwitchIcon("Sound"), "icons/sound_off") << "a new menu builds the screen anew";
  });
}

TEST(MenuScenario, QuittingCostsWhatItLists) {
  Scenario player;
  AtLevel(player, 6).Launch([](Driver& game) {
    driver::EnterLevel(game);
    game.TapAt(driver::EndPoint(0));
    // Backs out of the quit dialog once and asks again, so that cancelling is shown to leave the
    // way home open.
    for (const char* name : {"Settings", "Home", "Close", "Home"}) game.TapWhenReady(name);
    game.UntilButton("Quit");
    EXPECT_TRUE(ShowsText("You will lose one life."));
    game.TapWhenReady("Quit");
    OpenMenu(game);
    // One life fewer than five, as the dialog said, while the level stays where it was.
    EXPECT_EQ(economy::LifeSystemHelper::GetLifeAmount(), 4);
    EXPECT_EQ(gameplay::LevelHelper::GetLevelIndex(), 6);
  });
}

TEST(MenuScenario, EveryAnswerToTheRatingLeadsBackToTheMenu) {
  // The store's answer, the buttons tapped in order, and whether the game should then stop asking.
  struct Case {
    const char* store;
    std::vector<const char*> taps;
    bool rated;
  };
  for (const Case& each : std::vector<Case>{{"ok", {"Close"}, false},
                                            {"ok", {"Star3"}, false},
                                            {"ok", {"Star5", "Close"}, false},
                                            {"fail", {"Star4"}, false},
                                            {"silent", {"Star4"}, false},
                                            {"ok", {"Star4", "ReviewSheet/Close"}, true}}) {
    Scenario player;
    player.options.services = {fmt::format("review={}", each.store)};
    // Only the failing store may log errors; with the silent one the log must stay free of them.
    player.allowErrors = each.store == std::string("fail");
    AtLevel(player, 7).Launch([&](Driver& game) {
      driver::PressOnUntilScreen(game, "RateUsScreen");
      for (const char* name : each.taps) game.TapWhenReady(name);
      game.UntilButton("Play");
      // Leaves time for a late answer, after which Play must still be within reach.
      game.Wait(3);
      EXPECT_TRUE(CanTap("Play"));
      // Only a review sheet that was really shown settles the matter; a failed or silent store
      // leaves the question open.
      EXPECT_EQ(RateUsManager::ShouldShowRateUs(), !each.rated);
      // A first tap on a star, whose name begins with S, sends one event, even for three stars;
      // closing the screen at once sends none.
      EXPECT_EQ(SentEvents("store_review").size(), each.taps[0][0] == 'S' ? 1u : 0u);
    });
  }
}

// Credits the bundle as a feature would, and counts the screen's completions.
void Award(const std::vector<RewardData>& bundle, int& completions, Node* chest = nullptr) {
  constexpr auto kType = RewardScreenType::LimitedTimeOffer;
  InventoryHelper::AddInventoryItems(bundle, "test", "", true);
  chest ? RewardScreenHelper::SetRewardData(kType, bundle, *chest) : RewardScreenHelper::SetRewardData(kType, bundle);
  // The counter is held by reference and may be raised long after this returns, so the caller's
  // variable has to outlive the flow.
  RewardScreenFlowItem(kType).Process([&completions] { ++completions; });
}

void ExpectNothingHeld() {
  EXPECT_FALSE(RewardScreenHelper::RewardDataExists(RewardScreenType::LimitedTimeOffer));
  for (InventoryItemType kind : EnumValues<InventoryItemType>()) {
    // A difference between the two readings of a kind means that part of it is still held back for
    // a reward screen.
    EXPECT_EQ(InventoryHelper::GetInventoryItem(kind, true), InventoryHelper::GetInventoryItem(kind)) << EnumName(kind);
  }
}

TEST(RewardScreenScenario, AnyBundleCompletesOnceAndIsReleased) {
  Scenario player;
  AtLevel(player, 4).Launch([](Driver& game) {
    OpenMenu(game);
    std::vector<RewardData> everything;
    for (InventoryItemType kind : EnumValues<InventoryItemType>()) everything.push_back({kind, 3});
    // Currency1 appears twice, so a bundle may repeat a kind.
    const std::vector<RewardData> mixed{{Booster2, 1}, {Currency1, 103}, {Booster1, 2}, {Currency1, 50}};
    for (const auto& bundle : {mixed, {}, everything}) {
      // Runs every bundle without a chest and with one placed on the main canvas, which take
      // different overloads in Award.
      for (Node* chest : {static_cast<Node*>(nullptr), &Scenes::FindByTag(kMainCanvasTag)->AddChild("Chest")}) {
        int completions = 0;
        Award(bundle, completions, chest);
        game.TapWhenReady("Claim");
        // An empty bundle has nothing to fly and completes with the tap itself; the others must
        // still be under way.
        EXPECT_EQ(completions, bundle.empty() ? 1 : 0);
        game.Wait(6);
        // Six seconds are enough for the flight, and the count must be exactly one: neither lost
        // nor repeated.
        EXPECT_EQ(completions, 1);
        ExpectNothingHeld();
      }
    }
  });
}

TEST(RewardScreenScenario, LeavingInMidFlightOrClaimingInALevelLosesNothing) {
  Scenario player;
  AtLevel(player, 5).Launch([](Driver& game) {
    OpenMenu(game);
    const std::vector<RewardData> bundle{{Currency1, 100}, {Booster1, 1}, {Booster2, 1}, {Booster3, 1}, {Booster4, 1}};
    int completions = 0;
    Award(bundle, completions);
    game.TapWhenReady("Claim");
    game.Wait(0.7f);
    // Confirms that the rewards are still in flight, so that leaving now really interrupts them.
    EXPECT_EQ(completions, 0);
    game.Tap("Play");
    driver::EnterLevel(game);
    // Leaving the menu has to complete the interrupted flow and release what it held.
    EXPECT_EQ(completions, 1);
    ExpectNothingHeld();

    Award(bundle, completions);
    game.TapWhenReady("Claim");
    // Inside a level the claim completes with the tap, with no flight to wait for. The counter
    // runs on from 1 to 2.
    EXPECT_EQ(completions, 2);
    ExpectNothingHeld();
  });
}

}  // namespace
}  // namespace belay
