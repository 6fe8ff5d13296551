/*
 * Drives screens, scene changes and buttons through their static managers in a small setup of two
 * scenes. The Shell fixture supplies the screen data, registers the builders, starts both managers
 * and loads Menu; the tests then show and hide screens and read the effect from the open list, the
 * events, the drawn views and the click counts. Screens are reached by node name, so one has to be
 * built before a test can call it. Scene loads and button waits move on with stepped frames, so a
 * test steps before it checks them.
 */
#include <gmock/gmock.h>

#include "driver/events.h"
#include "engine/core/resources.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "engine/scene/view_list.h"
#include "engine/ui/scroll_view.h"
#include "framework/scenes/scene_handler.h"
#include "framework/screens/screen_manager.h"
#include "framework/ui/vanu_button.h"
#include "support/frames.h"

namespace belay::test {
namespace {

using driver::SentEvents;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr ScreenType kPage = ScreenType::ShopScreen, kOtherPage = ScreenType::ProfileScreen;
// Has no entry in the screen data below and does not count as a full screen, so the main canvas
// stays drawn under it.
constexpr ScreenType kPopup = ScreenType::QuitScreen;

struct CountingScreen : OnCompleteScreen {
  void PrepareOnce() override { ++firstShows; }
  int firstShows = 0;
};

// In a bare Menu scene.
class Shell : public testing::Test {
 protected:
  // The data and the builders have to be in place before Menu is loaded, because that load already
  // prewarms ShopScreen, which needs its builder.
  Shell() {
    driver::RecordEvents();
    Resources::Override("ScreenData", R"({"Items": [{"Name": "ShopScreen", "IsFullScreen": true, "PrewarmScenes": 2},
                                                    {"Name": "ProfileScreen", "IsFullScreen": true}]})");
    Resources::Override("LocalScreenData", "{}");
    for (const char* name : {"Menu", "Game"}) {
      Scenes::Register(name, [](Node& root) {
        Node& canvas = root.AddCanvas("Main", SortingLayer::Interface);
        canvas.tag = kMainCanvasTag;
        // Something has to be drawn on the canvas, or IsMainCanvasShown would find no view under
        // it even when it is shown.
        AddFill(canvas, Color::Hex(0x3fa2ff));
      });
    }
    for (ScreenType type : {kPage, kOtherPage, kPopup}) {
      RegisterScreen(type, [](Node& root) { root.Add<CountingScreen>(); });
    }
    SceneHandler::Init();
    ScreenManager::Init();
    SceneHandler::LoadScene(SceneType::Menu, "test", false);
    // The load is carried out over the following frames; after these, Menu is the current scene.
    StepFrames(2);
  }

  // Finds the node by the enum name of its type and follows both pointers unchecked, so the screen
  // must have been shown or prewarmed before.
  static CountingScreen& Screen(ScreenType type) { return *Scenes::Root().Find(EnumName(type))->Get<CountingScreen>(); }
  // Drawn, that is.
  static bool IsMainCanvasShown() {
    std::vector<NodeView> views;
    CollectViews(views);
    const Node& canvas = *Scenes::FindByTag(kMainCanvasTag);
    return std::ranges::any_of(views, [&](const NodeView& view) { return view.node->IsUnder(canvas); });
  }
};

TEST_F(Shell, AScreenShownTwiceMovesToTheTopAndCountsOnce) {
  for (ScreenType type : {kPage, kPopup, kPage}) ScreenManager::ShowScreen(type);
  EXPECT_THAT(ScreenManager::OpenScreens(), ElementsAre(kPopup, kPage));
  EXPECT_EQ(Screen(kPopup).BaseSortingOrder, 30);
  // Showing the page again gives it a new order above the popup's 30 instead of the one it had at
  // first.
  EXPECT_EQ(Screen(kPage).BaseSortingOrder, 40);
  EXPECT_EQ(Screen(kPage).firstShows, 1);

  Screen(kPage).HideScreen();
  // Hiding a closed screen again does nothing: the popup remains counted and just one popup_close
  // is sent.
  Screen(kPage).HideScreen();
  EXPECT_EQ(ScreenManager::GetActiveScreenCount(), 1);
  EXPECT_TRUE(IsMainCanvasShown());
  ASSERT_EQ(SentEvents("popup_close").size(), 1u);
  EXPECT_EQ(SentEvents("popup_close")[0].parameters.Get<std::string>("popup_id"),
            SentEvents("popup_open")[0].parameters.Get<std::string>("popup_id"));
}

TEST_F(Shell, TheMainCanvasReturnsWithTheLastFullScreen) {
  EXPECT_FALSE(Screen(kPage).GetNode().IsActive()) << "prewarmed";
  for (ScreenType type : {kPage, kOtherPage}) ScreenManager::ShowScreen(type);
  // The full screens are closed in the order they were opened. The canvas must stay hidden because
  // the other page still covers it.
  Screen(kPage).HideScreen();
  EXPECT_FALSE(IsMainCanvasShown());
  Screen(kOtherPage).HideScreen();
  EXPECT_TRUE(IsMainCanvasShown());
}

// Its first copy breaks after it has taken its completion.
struct BrokenScreen : OnCompleteScreen {
  // The count is static and outlives the copy that failed, so the next copy is the wired one. It
  // is not set back, so the break happens once in a process.
  void PrepareOnce() override { wired = ++copies > 1; }
  void Prepare(const BaseScreenParameters& parameters) override {
    // The base takes the completion first, so the throw below comes when a caller is already
    // waiting on it.
    OnCompleteScreen::Prepare(parameters);
    if (!wired) throw std::runtime_error("broken screen");
  }
  static inline int copies = 0;
  bool wired = false;
};

TEST_F(Shell, AScreenThatCannotBeShownNeitherStaysInTheWayNorKeepsItsCallerWaiting) {
  RegisterScreen(ScreenType::RateUsScreen, [](Node& root) { root.Add<BrokenScreen>(); });
  int completions = 0;
  // Plain BaseScreenParameters are not what an OnCompleteScreen takes, so this full screen fails
  // to open and must not leave the main canvas hidden.
  ScreenManager::ShowScreen(kPage, BaseScreenParameters());
  // No builder is registered for this type; its caller still gets the completion, the first of the
  // two counted below.
  ScreenManager::ShowScreen(ScreenType::FortuneWheelScreen, [&] { ++completions; });
  ScreenManager::ShowScreen(ScreenType::RateUsScreen, [&] { ++completions; });
  EXPECT_THAT(ScreenManager::OpenScreens(), IsEmpty());
  EXPECT_TRUE(IsMainCanvasShown());
  EXPECT_EQ(completions, 2);

  // The failed copy must have been thrown away: PrepareOnce has to run on a new one to make it
  // wired.
  ScreenManager::ShowScreen(ScreenType::RateUsScreen);
  EXPECT_THAT(ScreenManager::OpenScreens(), ElementsAre(ScreenType::RateUsScreen)) << "built afresh";
}

TEST_F(Shell, AScreenClosesEvenWhenItsCompletionThrows) {
  ScreenManager::ShowScreen(kPopup, [] { throw std::runtime_error("broken completion"); });
  // The exception from the completion ends up in the log as an error and does not reach the test.
  Screen(kPopup).TriggerOnComplete();
  Screen(kPopup).HideScreen();
  EXPECT_THAT(ScreenManager::OpenScreens(), IsEmpty());
  EXPECT_THAT(Log::Errors(), testing::Contains("broken completion"));
}

TEST_F(Shell, ASceneChangeWaitsForItsBlockersAndShutsOutAllElse) {
  int closed = 0;
  ScreenManager::OnScreenClosed.Subscribe(kForever, [&](ScreenType) { ++closed; });
  ScreenManager::ShowScreen(kPopup);
  SceneHandler::SetSceneLoadParameter("AfterWin", true);
  SceneHandler::IncreaseSceneLoadBlockerCount();
  SceneHandler::LoadScene(SceneType::Game, "test", false);
  // A load is already pending, so this one is dropped: Game, not Menu, is current once the blocker
  // is gone.
  SceneHandler::LoadScene(SceneType::Menu, "refused", false);
  ScreenManager::ShowScreen(kPage);
  StepSeconds(1);
  EXPECT_EQ(Scenes::CurrentName(), "Menu");
  EXPECT_THAT(VanuButton::InputBlockers(), ElementsAre("Scene Handler"));

  SceneHandler::DecreaseSceneLoadBlockerCount();
  StepFrames(2);
  EXPECT_EQ(Scenes::CurrentName(), "Game");
  EXPECT_THAT(VanuButton::InputBlockers(), IsEmpty());
  EXPECT_THAT(ScreenManager::OpenScreens(), IsEmpty());
  EXPECT_EQ(SentEvents("popup_close").size(), 1u);
  // The scene change closes the popup with its popup_close event but without raising
  // OnScreenClosed.
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(SceneHandler::GetSceneLoadParameter("AfterWin", false));

  // A parameter lasts through the load it was set for; the start of the next load clears it, even
  // before a frame has run.
  SceneHandler::LoadScene(SceneType::Game, "test", false);
  EXPECT_FALSE(SceneHandler::GetSceneLoadParameter("AfterWin", false));
}

TEST_F(Shell, BlockersDeadenAButtonButNotItsLook) {
  // Inactive so that the blockers are already there when the button first appears and picks its
  // look.
  Node& node = Scenes::FindByTag(kMainCanvasTag)->AddChild("Button").Sized(300, 300).Inactive();
  auto& button = node.Add<VanuButton>();
  button.SetAnimations({.Normal_Animation = Clip(""), .Disabled_Animation = Clip("")});
  int clicks = 0;
  button.AddListener(button, [&] { ++clicks; });

  VanuButton::AddBlocker("Rewarded");
  // Blockers are counted by name: added twice, this one has to be removed twice before clicks get
  // through.
  VanuButton::AddBlocker("Rewarded");
  node.SetActive(true);
  EXPECT_EQ(node.Get<Animator>()->CurrentState(), "Normal");
  VanuButton::RemoveBlocker("Rewarded");
  ClickAt({0, 0});
  EXPECT_EQ(clicks, 0);

  VanuButton::RemoveBlocker("Rewarded");
  ClickAt({0, 0});
  button.SetInteractable(false);
  ClickAt({0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(node.Get<Animator>()->CurrentState(), "Disabled");
}

// Half a second in sight and still, after it appears, moves on, is scrolled or is uncovered; a shake keeps it in
// reach, and a list that creeps to a stop is still only from its last move on.
TEST_F(Shell, ASpendingButtonTakesPressesOnlyOnceSeenStill) {
  Node& canvas = *Scenes::FindByTag(kMainCanvasTag);
  ScrollView& list = AddScrollView(canvas);
  list.GetNode().Sized(600, 1200);
  list.Content().sizeDelta.y = 3000;
  Node& node = list.Content().AddChild("Buy").Sized(300, 300).At(kTop, 0, -600);
  auto& button = node.Add<VanuButton>();
  button.spends = true;
  int clicks = 0;
  button.AddListener(button, [&] { ++clicks; });
  Node& cover = canvas.AddChild("Sheet").Stretched().Inactive();
  cover.catchesPointer = true;

  // Returns only the clicks gained by this press. The position is read after the step, so the
  // press lands where the button is by then.
  const auto clicksAfter = [&](float seconds) {
    StepSeconds(seconds);
    const int before = clicks;
    ClickAt(node.CanvasPosition());
    return clicks - before;
  };
  EXPECT_EQ(clicksAfter(0.3f), 0) << "just shown";
  EXPECT_EQ(clicksAfter(0.3f), 1);
  node.position.x += 10;
  EXPECT_EQ(clicksAfter(0), 1) << "shaken";
  node.position.x += 200;
  EXPECT_EQ(clicksAfter(0.3f), 0) << "moved";
  // Takes back both shifts, 10 + 200, and waits out the half second, so that the scroll is the one
  // thing left to block the press.
  node.position.x -= 210;
  StepSeconds(0.6f);
  list.SetOffset(100);
  EXPECT_EQ(clicksAfter(0), 0) << "scrolled";
  EXPECT_EQ(clicksAfter(0.6f), 1);
  // As a glide's tail: slower than 30 units a second, and less than a shake all told.
  for (int frame = 0; frame < 36; ++frame) {
    list.SetOffset(list.Offset() + 0.4f);
    StepFrames(1);
  }
  EXPECT_EQ(clicksAfter(0.3f), 0) << "crept";
  EXPECT_EQ(clicksAfter(0.3f), 1);
  cover.SetActive(true);
  // The cover has to be there for some frames, so that the button is seen to be covered before it
  // is free again.
  StepFrames(2);
  cover.SetActive(false);
  EXPECT_EQ(clicksAfter(0.3f), 0) << "uncovered";
  EXPECT_EQ(clicksAfter(0.3f), 1);
}

}  // namespace
}  // namespace belay::test
