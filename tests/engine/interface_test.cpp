/*
 * Builds small interfaces on a canvas, moves and presses a simulated pointer over them, and checks
 * which buttons were clicked, where layouts put their children and how scrolling behaves. Clicks
 * are gathered by name in the fixture, so one list shows both who was hit and in what order. A
 * last test asks the colliders of the scene directly, without a pointer or canvas.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/render/image.h"
#include "engine/scene/collider.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/recycling_list.h"
#include "support/frames.h"

namespace belay::test {
namespace {

using testing::ElementsAre;

// Starts each test with a canvas of its own and an empty list of clicks. Buttons are 200 by 200
// around their place, which the points used below rely on.
struct Interface : testing::Test {
  Node& AddButton(Node& parent, const std::string& name) {
    Node& node = parent.AddChild(name).Sized(200, 200);
    node.Add<Button>().onClick.Subscribe(kForever, [this, name] { clicks.push_back(name); });
    return node;
  }

  Node& canvas = Scenes::Root().AddCanvas("Canvas", SortingLayer::Interface);
  std::vector<std::string> clicks;
};

TEST_F(Interface, APressGoesToWhatIsDrawnOnTop) {
  AddButton(canvas, "raised").SortedAt(SortingLayer::Interface, 1).At(500, 0);
  AddButton(canvas, "under");
  Node& cover = canvas.AddChild().Stretched();
  cover.catchesPointer = true;
  Node& window = canvas.AddChild().Sized(100, 100).At(0, 600);
  window.clipsChildren = true;
  AddButton(window, "clipped");

  // In turn: the cover swallows the press over "under"; "raised" is sorted above the cover; x = 80
  // is outside the window, which ends at 50, though the button reaches 100; x = 40 is inside it.
  for (Vec2 point : {Vec2(0, 0), Vec2(500, 0), Vec2(80, 600), Vec2(40, 600)}) ClickAt(point);
  cover.blocksPointer = false;
  ClickAt({0, 0});
  // Pressed on one button and let go over another, which clicks neither.
  PressAt({0, 0});
  MoveTo({500, 0});
  Release();

  EXPECT_THAT(clicks, ElementsAre("raised", "clipped", "under"));
}

TEST_F(Interface, ATapWithinOneFrameIsNotLostAndALingeringNodeTakesNone) {
  AddButton(canvas, "live");
  // Added later in the same place, so it would lie on top of "live" if it could take the press.
  AddButton(canvas, "gone").Inactive().lingers = true;
  MoveTo({0, 0});

  // Down and up both arrive before a frame has run, so reading just the final state of the button
  // would miss the tap.
  Input::FeedPointerButton(true);
  Input::FeedPointerButton(false);
  StepFrames(2);

  EXPECT_THAT(clicks, ElementsAre("live"));
}

TEST_F(Interface, LayoutsNestFitAndSkipInactiveChildren) {
  Node& column = AddColumn(canvas, 10);
  Node& top = column.AddChild().Sized(50, 100);
  column.AddChild().Sized(900, 900).Inactive();
  Node& grid = AddGrid(column, 2, {100, 100}, {20, 20});
  for (int i = 0; i < 3; ++i) grid.AddChild().Sized(60, 60);

  UpdateLayout(canvas);

  // Two cells of 100 and a gap of 20 make the grid 220 each way; the column adds 100 and a gap of
  // 10 for 330. The inactive child would have widened it to 900.
  EXPECT_EQ(column.Size(), Vec2(220, 330));
  EXPECT_EQ(top.GlobalPosition(), Vec2(0, 115));
  // The column reaches from 165 to -165, which centres the grid at -55. Its rows lie 60 above and
  // below that, at 5 and -115, and the lone third cell is centred.
  EXPECT_EQ(grid.Children()[1]->GlobalPosition(), Vec2(60, 5));
  EXPECT_EQ(grid.Children()[2]->GlobalPosition(), Vec2(0, -115));
}

TEST_F(Interface, DraggingAScrollViewGlidesSpringsBackAndIsNoClick) {
  ScrollView& view = AddScrollView(canvas);
  view.GetNode().Sized(600, 1000);
  view.Content().sizeDelta.y = 3000;
  AddButton(view.Content(), "row").At(kTop, 0, -500);

  // The press starts on the button, which sits at the origin, so the empty list of clicks at the
  // end shows that a drag cancels the click.
  PressAt({0, 0});
  for (int step = 1; step <= 4; ++step) MoveTo({0, step * 60});
  EXPECT_NEAR(view.Offset(), 240, 1);
  Release();
  StepSeconds(4);
  // The offset was 240 on release; the rest comes from the glide.
  EXPECT_GT(view.Offset(), 600);

  view.SetOffset(0);
  PressAt({0, 0});
  // Pulls the content beyond its start, where the offset turns negative until it springs back to
  // exactly 0.
  MoveTo({0, -400});
  Release();
  EXPECT_LT(view.Offset(), 0);
  StepSeconds(2);
  EXPECT_EQ(view.Offset(), 0);
  EXPECT_THAT(clicks, ElementsAre());
}

// A header that overhangs a list hides the rows beneath from a press, while what a row draws over its own button, and
// what lies over no window at all, hide nothing.
TEST_F(Interface, WhatScrollsInAWindowTakesPressesOnlyWhereItIsSeen) {
  ScrollView& view = AddScrollView(canvas);
  view.GetNode().Sized(600, 1000);
  view.Content().sizeDelta.y = 3000;
  AddButton(view.Content(), "row").At(kTop, 0, -500);
  view.Content().AddChild("Badge").Sized(100, 100).At(kTop, 0, -500).Add<Image>();
  AddButton(canvas, "free").At(420, 0);
  // Covers y from 60 to 210 and is wider than the list, so it overlaps both buttons at y = 80.
  // Only the one inside the scrolling window loses its press there.
  canvas.AddChild("Header").Sized(1200, 150).At(0, 135).Add<Image>();
  StepFrames(1);

  for (Vec2 point : {Vec2(0, 0), Vec2(0, 80), Vec2(420, 80)}) ClickAt(point);
  EXPECT_THAT(clicks, ElementsAre("row", "free"));
  EXPECT_EQ(PointerEvents::PressTargetAt(Display::CanvasToScreen().Point({0, 80})), nullptr);
  EXPECT_EQ(PointerEvents::NodeAt(Display::CanvasToScreen().Point({0, 80})), &view.GetNode()) << "it still scrolls";
}

// A source of cells with alternating heights, so positions cannot come from multiplying one size
// by an index.
struct Rows : Component, ListSource {
  int GetNumberOfCells() override { return count; }
  float GetCellViewSize(int index) override { return index % 2 == 0 ? 100 : 200; }
  Node& GetCellView(RecyclingList& list, int index) override {
    // Renamed on every request, because a cell taken from the list may have shown another row
    // before.
    return list.TakeCell("Row", [](Node&) {}).Named(std::to_string(index));
  }
  int count = 1000;
};

TEST_F(Interface, AListKeepsOnlyTheCellsInSightAndJumpsToAnEntry) {
  RecyclingList& list = AddRecyclingList(canvas);
  auto& rows = list.GetNode().Sized(600, 900).Add<Rows>();
  list.SetSource(rows);
  list.Reload();

  bool arrived = false;
  // Puts the middle of the cell at the middle of the view, which is why its global y must end at
  // 0.
  list.JumpTo(501, {.viewFraction = 0.5f, .cellFraction = 0.5f, .duration = 1, .onComplete = [&] { arrived = true; }});
  StepSeconds(1);

  EXPECT_TRUE(arrived);
  ASSERT_TRUE(list.CellAt(501));
  EXPECT_EQ(list.CellAt(501)->name, "501");
  EXPECT_NEAR(list.CellAt(501)->GlobalPosition().y, 0, 0.1f);
  // Rows average 150 in a view of 900, so about seven are in sight out of 1000.
  EXPECT_LE(list.Content().Children().size(), 8u);

  rows.count = 2;
  list.Reload();
  EXPECT_EQ(list.CellCount(), 2);
}

TEST(Colliders, RaysHitTheNearestOnTheirLayersAndSpheresOverlap) {
  const auto add = [](LayerMask layers, Vec3 place) {
    Node& node = Scenes::Root().AddChild();
    node.SetGlobalPosition3(place);
    return &node.Add<Collider>(layers, 1.0f);
  };
  Collider* far = add(1, {0.5f, 0, 5});
  Collider* near = add(1, {0, 0, 0});
  Collider* other = add(2, {0, 0, -2});
  const Ray ray{{0, 0, -30}, {0, 0, 1}};

  // The sphere on layer 2 is nearer but masked out. The far one is 0.5 off the ray, still within
  // its radius of 1.
  EXPECT_EQ(Raycast(ray, 400, 1)->collider, near);
  // The nearest surface is at z = -3, 27 from the start, so a reach of 20 finds nothing on any
  // layer.
  EXPECT_FALSE(Raycast(ray, 20));
  EXPECT_THAT(OverlapSphere({0, 0, -1}, 0.5f), ElementsAre(near, other));
  near->GetNode().Destroy();
  EXPECT_EQ(Raycast(ray, 400, 1)->collider, far);
}

}  // namespace
}  // namespace belay::test
