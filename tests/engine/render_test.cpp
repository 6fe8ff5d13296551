/*
 * Tests drawing at two levels: the lists of triangles built from nodes, whose areas, corners and
 * pages are checked as numbers, and finished pictures, saved as a screenshot and read back pixel
 * by pixel. Particles, frame pacing and the portrait area are checked without looking at a
 * picture. Areas and pixels are asked for in canvas units, so the expected values do not depend on
 * the size of the screen.
 */
#include <gmock/gmock.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/platform/display.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/page.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/scene/view_list.h"
#include "support/frames.h"

namespace belay {
namespace {

using test::NewCanvas;

// In canvas units.
float DrawnArea() {
  const DrawList& list = Renderer::BuildFrame();
  // Vertices are kept in screen positions, so they are converted back first.
  const auto corner = [&](size_t i) { return Display::ScreenToCanvas(list.Vertices()[list.Indices()[i]].position); };
  float area = 0;
  for (size_t i = 0; i < list.Indices().size(); i += 3) {
    // Half the determinant of two edges is a triangle's area, taken without its sign since the
    // winding may go either way. Overlapping triangles count twice, so the sum shows double cover
    // as well as gaps.
    area += std::abs(Affine{corner(i + 1) - corner(i), corner(i + 2) - corner(i)}.Determinant()) / 2;
  }
  return area;
}

// Renders the current scene when constructed and keeps the pixels, so later changes to the nodes
// do not affect it.
class Screenshot {
 public:
  Screenshot() {
    // The process id keeps tests that run side by side from sharing a file.
    const std::string path = fmt::format("{}belay-shot-{}.png", testing::TempDir(), getpid());
    EXPECT_TRUE(Renderer::SaveScreenshot(path));
    // Asks for three channels whatever the file holds, which the lookup below depends on.
    _pixels.reset(stbi_load(path.c_str(), &_width, &_height, nullptr, 3));
    std::filesystem::remove(path);
    if (!_pixels) throw std::runtime_error("no screenshot");
  }

  uint32_t At(float x, float y) const {
    const glm::ivec2 pixel(Display::CanvasToScreen().Point({x, y}));
    // Image rows run from the top while screen y runs from the bottom, so the row is flipped.
    const uint8_t* rgb = _pixels.get() + ((_height - 1 - pixel.y) * _width + pixel.x) * 3;
    // Packed as 0xRRGGBB, to compare with ordinary color literals.
    return rgb[0] << 16 | rgb[1] << 8 | rgb[2];
  }

 private:
  std::unique_ptr<uint8_t, void (*)(void*)> _pixels{nullptr, stbi_image_free};
  int _width = 0;
  int _height = 0;
};

// A list that draws, whole, what lies within 100 pixels of the origin.
DrawList ListSeeingTheMiddle() {
  NodeView view{};
  view.clip = {{-100, -100}, {100, 100}};
  view.alpha = 1;
  DrawList list;
  list.SetView(view);
  return list;
}

TEST(Batching, ClipsTurnedShapesAndDropsWhatIsUnseen) {
  Node& window = NewCanvas().AddChild().Sized(200, 200);
  Node& square = AddImage(window, "", {200, 200}).GetNode().Rotated(45);
  EXPECT_NEAR(DrawnArea(), 40000, 1);
  window.clipsChildren = true;
  // A regular octagon is left.
  EXPECT_NEAR(DrawnArea(), 40000 * 2 * (std::sqrt(2.0f) - 1), 1);
  // Turned, the square reaches 141 from its centre, so it starts at 259, beyond the window's edge
  // at 100. The gear lies off the canvas, and neither may leave vertices or pages behind.
  square.At(400, 0);
  AddImage(*window.Parent(), "icons/gear").GetNode().At(0, 2000);
  EXPECT_THAT(Renderer::BuildFrame().Vertices(), testing::IsEmpty());
  EXPECT_THAT(Renderer::BuildFrame().Pages(), testing::IsEmpty());
}

// A picture kept in a list of its own and shown again a shape at a time, into a list that named its pages otherwise.
TEST(Batching, APartOfAnotherListKeepsItsCornersAndPages) {
  Page first;
  Page second;
  const Sprite onFirst{.page = &first};
  const Sprite onSecond{.page = &second};
  DrawList kept = ListSeeingTheMiddle();
  kept.AddQuad({{0, 0}, {10, 10}}, {.sprite = &onFirst});
  // Marks the place after the first square, so that only the two behind it are appended.
  const DrawList::Mark middle = kept.End();
  kept.AddQuad({{20, 0}, {30, 10}}, {.sprite = &onSecond});
  kept.AddQuad({{40, 0}, {50, 10}}, {.sprite = &onFirst, .color = kBlack});

  DrawList shown = ListSeeingTheMiddle();
  // Makes the second page number 0 here, though it is number 1 in the kept list. Copying the
  // numbers unchanged would swap the pictures.
  shown.AddQuad({{-50, 0}, {-40, 10}}, {.sprite = &onSecond});
  const size_t before = shown.Vertices().size();
  shown.Append(kept, middle, kept.End());
  EXPECT_THAT(shown.Pages(), testing::ElementsAre(&second, &first));
  ASSERT_EQ(shown.Vertices().size(), before + kept.Vertices().size() - middle.vertices);
  for (size_t i = 0; i < kept.Vertices().size() - middle.vertices; ++i) {
    const DrawList::Vertex& from = kept.Vertices()[middle.vertices + i];
    const DrawList::Vertex& to = shown.Vertices()[before + i];
    EXPECT_EQ(to.position, from.position);
    EXPECT_EQ(to.color, from.color);
    // The first four corners are the square on the second page, the rest the black one on the
    // first.
    EXPECT_EQ(to.page, i < 4 ? 0 : 1);
  }
  // Each triangle as it was, named anew.
  ASSERT_EQ(shown.Indices().size(), 6 + kept.Indices().size() - middle.indices);
  for (size_t i = 0; i < kept.Indices().size() - middle.indices; ++i) {
    // Indices count from the start of their own list, so they lose the vertices skipped there and
    // gain those already here. The 6 are the indices of the square drawn before.
    EXPECT_EQ(shown.Indices()[6 + i], kept.Indices()[middle.indices + i] - middle.vertices + before);
  }
}

// Of a part of another list, only what lies within a box: cut where the box cuts it, with its picture cut to match.
TEST(Batching, APartOfAnotherListCutToABoxKeepsOnlyWhatLiesWithin) {
  Page page;
  const Sprite sprite{.page = &page};
  DrawList kept = ListSeeingTheMiddle();
  kept.AddQuad({{0, 0}, {10, 10}}, {.sprite = &sprite});
  kept.AddQuad({{20, 0}, {30, 10}}, {.sprite = &sprite});

  DrawList shown;
  // An empty mark stands for the start of the list. The box keeps x from 5 to 10 of the first
  // square and from 20 to 25 of the second, both with y from 0 to 5.
  shown.Append(kept, {}, kept.End(), {{5, -5}, {25, 5}});
  // Grown a little so that rounding at the cut does not count as outside.
  const Rect within = Rect{{5, 0}, {25, 5}}.Grown(Vec2(1e-4f));
  EXPECT_THAT(shown.Pages(), testing::ElementsAre(&page));
  float area = 0;
  for (size_t i = 0; i < shown.Indices().size(); i += 3) {
    const auto corner = [&](size_t at) { return shown.Vertices()[shown.Indices()[i + at]]; };
    area +=
        std::abs(
            Affine{corner(1).position - corner(0).position, corner(2).position - corner(0).position}.Determinant()) /
        2;
    for (size_t at = 0; at < 3; ++at) {
      const DrawList::Vertex vertex = corner(at);
      EXPECT_TRUE(within.Contains(vertex.position));
      // Each quad's picture spans it whole, so a corner's place within its quad is its place in the picture.
      const float acrossQuad = vertex.position.x < 15 ? vertex.position.x : vertex.position.x - 20;
      EXPECT_NEAR(vertex.uv.x, sprite.uv.At(Vec2(acrossQuad / 10, 0)).x, 1e-5f);
    }
  }
  // Half of each quad's lower half.
  EXPECT_NEAR(area, 2 * 5 * 5, 1e-3f);
}

// A mesh seen whole keeps its corners shared, in the order given; one that the clip cuts goes triangle by triangle. The
// list tells beforehand which it sees whole.
TEST(Batching, AMeshSeenWholeIsKeptAsItCameAndOneCutGoesTriangleByTriangle) {
  DrawList list = ListSeeingTheMiddle();
  // Two separate squares, 10 wide and 20 apart, with four corners each that their two triangles
  // share.
  const auto quads = [](float left) {
    std::vector<MeshVertex> corners;
    for (const float x : {left, left + 20}) {
      for (const Vec2 corner : {Vec2(x, 0), Vec2(x, 10), Vec2(x + 10, 0), Vec2(x + 10, 10)})
        corners.push_back({corner});
    }
    return corners;
  };
  const std::vector<uint32_t> indices = {0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6};
  EXPECT_TRUE(list.SeesWhole({{0, 0}, {30, 10}}));
  list.AddMesh(quads(0), indices, {});
  ASSERT_EQ(list.Vertices().size(), 8u);
  EXPECT_EQ(list.Indices(), indices);

  // The first square, from 85 to 95, is inside the clip at 100 and the second, from 105, is
  // outside. The mesh as a whole is therefore not seen whole.
  EXPECT_FALSE(list.SeesWhole({{85, 0}, {115, 10}}));
  list.AddMesh(quads(85), indices, {});
  EXPECT_GT(list.Vertices().size(), 8u);
  for (const DrawList::Vertex& vertex : list.Vertices()) EXPECT_LE(vertex.position.x, 100);
  EXPECT_TRUE(list.SeesWhole({{-100, -100}, {100, 100}})) << "edges included";
}

TEST(Batching, FillsAndNineSlicesCoverTheirShareOnce) {
  Image& image = AddImage(NewCanvas(), "", {400, 100});
  for (Fill fill : {Fill::Horizontal, Fill::Vertical, Fill::Radial}) {
    for (float amount : {-1.0f, 0.25f, 0.625f, 2.0f}) {
      image.fill = fill;
      image.fillAmount = amount;
      // Flipped on each pass, so both directions are drawn. Amounts outside 0 to 1 must act like
      // the nearest end: -1 draws nothing and 2 draws everything.
      image.fillReversed = !image.fillReversed;
      EXPECT_NEAR(DrawnArea(), 40000 * Clamp01(amount), 1);
    }
  }
  // Lower than its own border.
  image.fill = Fill::None;
  image.SetSprite("kit/button_green");
  EXPECT_NEAR(DrawnArea(), 40000, 1);
}

TEST(Sprites, AMissingOneIsNamedOnceAndDrawsNothing) {
  // A plain lookup gives null without logging, as the single error below is about the other name.
  EXPECT_EQ(FindSprite("nowhere/nothing"), nullptr);
  AddImage(NewCanvas(), "kit/nothing", {100, 100});
  AddImage(NewCanvas(), "kit/nothing", {100, 100});
  EXPECT_THAT(Log::Errors(), testing::ElementsAre(testing::HasSubstr("kit/nothing")));
  EXPECT_EQ(DrawnArea(), 0);
}

TEST(Renderer, DrawsBakedArtUprightInOrderAndInOneCall) {
  Node& canvas = NewCanvas();
  // Added first but sorted into a higher layer, so it must still cover the blue fill that comes
  // after it.
  AddImage(canvas, "kit/button_green", {600, 200}).GetNode().At(0, 500).SortedAt(SortingLayer::Overlay);
  AddFill(canvas, Color::Hex(0x0000ff));
  AddImage(canvas, "icons/gear");
  AddImage(canvas, "", {100, 100}).GetNode().At(-300, -500).alpha = 0.2f;
  Image& light = AddImage(canvas, "", {100, 100});
  light.GetNode().At(300, -500);
  light.color = Color::Hex(0xff0000);
  light.additive = true;

  const Screenshot shot;
  EXPECT_EQ(shot.At(0, 480), 0x58cf5au) << "the face";
  EXPECT_EQ(shot.At(0, 426), 0x2a8f43u) << "the lip below it";
  EXPECT_EQ(shot.At(-295, 595), 0x0000ffu) << "outside the round corner";
  // White at 0.2 over blue: red and green rise to 0.2 * 255 = 51, which is 0x33, and blue stays
  // full.
  EXPECT_EQ(shot.At(-300, -500), 0x3333ffu);
  // Added to the blue instead of covering it, red gives magenta.
  EXPECT_EQ(shot.At(300, -500), 0xff00ffu);
  // Plain, translucent and additive images, with sprites or without, must all fit into a single
  // call.
  EXPECT_EQ(Renderer::LastDrawCalls(), 1);
}

// A row of squares, each painted from a page of its own whose red is its number.
class Swatches : public Graphic {
 public:
  int first = 0;
  int count = 0;

  void Draw(DrawList& list, const NodeView&) override {
    for (int i = first; i < first + count; ++i) {
      Page& page = _pages[i];
      page.pixels.resize(kPageBytes);
      // Only the first pixel is painted, red in byte 0 and opaque alpha in byte 3.
      page.pixels[0] = i;
      page.pixels[3] = 255;
      const Sprite sprite{.page = &page};
      list.AddQuad({{i * 10, -10}, {i * 10 + 10, 10}}, {.sprite = &sprite});
    }
  }

 private:
  // A map keeps its pages at the same address as more are added, which the pointers in the draw
  // list need.
  std::map<int, Page> _pages;
};

TEST(Renderer, EvictsPagesAndMakesRoomForMoreWithoutMixingThemUp) {
  Swatches& swatches = NewCanvas().AddChild().Add<Swatches>();
  // The first round shows pages 10 to 31. The second swaps the last ten for 0 to 9, and the third
  // needs 32 at once. A page left in the wrong place would show another number's red.
  for (const auto& [first, count] : {std::pair{10, 22}, {0, 22}, {0, 32}}) {
    swatches.first = first;
    swatches.count = count;
    const Screenshot shot;
    for (int i = first; i < first + count; ++i) EXPECT_EQ(shot.At(i * 10 + 5, 0), static_cast<uint32_t>(i) << 16);
  }
}

TEST(Particles, ARoundEndsWithItsLastParticleAndALoopOnlyWhenStopped) {
  Particles& particles = AddParticles(NewCanvas(), {.burst = 5, .rate = 20, .duration = 0.5f, .lifetime = {1}});
  particles.Play();
  test::StepSeconds(0.9f);
  // The burst of 5 plus 20 a second for half a second makes 15, none of them yet a second old.
  EXPECT_NEAR(particles.Count(), 15, 1);
  // At 1.6 s the last particle, born at 0.5 s, has outlived its second.
  test::StepSeconds(0.7f);
  EXPECT_FALSE(particles.IsPlaying());

  particles.settings.looping = true;
  particles.Play();
  test::StepSeconds(5);
  particles.Stop();
  // Stopping ends the supply, but the effect counts as playing until the particles already out
  // have died.
  EXPECT_TRUE(particles.IsPlaying());
  test::StepSeconds(1.1f);
  EXPECT_FALSE(particles.IsPlaying());
}

TEST(Window, StepsSixtyTimesASecondOnAnyDisplay) {
  for (int hertz : {24, 50, 60, 75, 144, 1000}) {
    FramePacer pacer;
    int steps = 0;
    // Ten seconds of frames at any rate must come to 600 steps.
    for (int frame = 0; frame < 10 * hertz; ++frame) steps += pacer.StepsFor(1.0 / hertz);
    EXPECT_NEAR(steps, 600, 1) << hertz;
  }
  FramePacer pacer;
  // Frames 2 ms early or late in turn still get one step each, so uneven timing does not show as a
  // stutter.
  for (int frame = 0; frame < 100; ++frame) EXPECT_EQ(pacer.StepsFor(1.0 / 60 + (frame % 2 ? 0.002 : -0.002)), 1);
  EXPECT_LE(pacer.StepsFor(3600), FramePacer::kMaxSteps);
  // After an hour's pause the steps beyond the limit are dropped, not owed to the next frame.
  EXPECT_LE(pacer.StepsFor(1.0 / 60), 1);
}

TEST(Window, BoxesThePictureOnlyBeyondThePortraitRange) {
  // Between the two limits the whole window is used. A wide one is cut to 3:4, so a height of 1080
  // gives a width of 810, centred from 555; a narrow one is cut to 3:7, so a width of 300 gives a
  // height of 700.
  EXPECT_EQ(PortraitArea({540, 1170}), (Rect{{0, 0}, {540, 1170}}));
  EXPECT_EQ(PortraitArea({1920, 1080}), (Rect{{555, 0}, {1365, 1080}}));
  EXPECT_EQ(PortraitArea({300, 1000}), (Rect{{0, 150}, {300, 850}}));
}

}  // namespace
}  // namespace belay
