/*
 * Times a whole step and frame build of an interface of 200 grid cells with running scale tweens,
 * then reports the triangle count of the result.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/tween.h"
#include "engine/platform/application.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/ui/layout.h"

namespace belay {
namespace {

// 1,000 nodes, all on screen, and 200 running tweens. The budget is 1 ms.
void BusyInterfaceFrame(benchmark::State& state) {
  Node& canvas = Scenes::Root().AddCanvas("Canvas", SortingLayer::Interface);
  Node& grid = AddGrid(canvas, 10, {110, 120}, {4, 4});
  // Each cell is five nodes, itself, three images and a text, so 200 cells give the 1,000.
  for (int i = 0; i < 200; ++i) {
    Node& cell = grid.AddChild("Cell").Sized(110, 120);
    AddImage(cell, "kit/tile_blue", {110, 120});
    AddImage(cell, "items/currency_1", {70, 70});
    AddImage(cell, "kit/badge_red", {40, 40}).GetNode().At(kTopRight, -15, -15);
    AddText(cell, std::to_string(i * 5), {.size = 36, .outlineWidth = 0.1f, .shadowDrop = 0.06f}, {100, 40});
    TweenScale(cell, 0.8f, 0.5f).SetLoops(kLoopForever, LoopType::Yoyo);
  }

  for (auto _ : state) {
    Application::Step();
    benchmark::DoNotOptimize(Renderer::BuildFrame().Indices().data());
  }
  // Three indices make a triangle. This frame is built after the loop, so it is not timed.
  state.counters["triangles"] = static_cast<double>(Renderer::BuildFrame().Indices().size() / 3);
  // Otherwise the cells and their endless tweens would weigh on a benchmark that runs next.
  canvas.Destroy();
}
BENCHMARK(BusyInterfaceFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace belay
