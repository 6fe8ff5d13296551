/*
 * Checks that the button on each of the two plain end-of-level screens leads back into the Game
 * scene. Menu and Game are registered as bare scenes with just a tagged main canvas, so no real
 * menu or board is needed. The screen is built from its template by hand, prepared, given a second
 * to settle and then clicked where its button lies.
 */
#include <gmock/gmock.h>

#include "driver/sight.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "framework/scenes/scene_handler.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/screens/level_screen_views.h"
#include "support/frames.h"

namespace belay::test {
namespace {

// The button's label finds it on the screen and also names the test case, so labels must be
// distinct and fit for a test name.
struct PlainEnd {
  const char* screenTemplate;
  const char* button;
};

class PlainLevelEnds : public testing::TestWithParam<PlainEnd> {};

TEST_P(PlainLevelEnds, ItsButtonGoesBackIntoALevel) {
  for (const char* name : {"Menu", "Game"}) {
    Scenes::Register(name, [](Node& root) { root.AddCanvas("Main", SortingLayer::Interface).tag = kMainCanvasTag; });
  }
  SceneHandler::Init();
  SceneHandler::LoadScene(SceneType::Menu, "test", false);
  StepFrames(2);
  gameplay::RegisterLevelScreenViews();

  Node& canvas = Scenes::Root().AddCanvas("Screens", SortingLayer::Screens);
  Node* root = Templates::Instantiate(GetParam().screenTemplate, canvas.AddChild().Stretched());
  ASSERT_TRUE(root);
  // As the screen manager does before a first show.
  root->GetInChildren<BaseScreen>()->PrepareOnce();
  StepSeconds(1);
  ClickAt(driver::FindReachableButton(GetParam().button).value().node->CanvasPosition());
  StepSeconds(1);
  EXPECT_EQ(SceneHandler::GetCurrentScene(), SceneType::Game);
}

INSTANTIATE_TEST_SUITE_P(, PlainLevelEnds,
                         testing::Values(PlainEnd{gameplay::kLevelFailScreenTemplate, "Retry"},
                                         PlainEnd{gameplay::kLevelSuccessScreenTemplate, "Continue"}),
                         [](const auto& info) { return std::string(info.param.button); });

}  // namespace
}  // namespace belay::test
