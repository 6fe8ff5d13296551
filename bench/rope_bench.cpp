#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "driver/board.h"
#include "driver/driver.h"
#include "driver/play.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/rope/rope_solver.h"
#include "engine/scene/view_list.h"
#include "framework/version/version_helper.h"
#include "gameplay/board/movable.h"
#include "gameplay/board/rope_center.h"
#include "gameplay/board/rope_renderer.h"

namespace belay {
namespace {

// Woven lattices of twelve ropes, side by side, each with one end being swung back and forth over the others.
void StepRopes(benchmark::State& state) {
  constexpr int kLattice = 12;
  constexpr float kCarryZ = -6;
  RopeSolver solver;
  std::vector<std::pair<RopeId, glm::vec3>> swung;
  for (int i = 0; i < state.range(0); ++i) {
    const glm::vec3 corner(i / kLattice * 50.0f, 0, 0);
    const float line = 3.0f + 4.0f * static_cast<float>(i % kLattice / 2);
    const glm::vec3 from = corner + (i % 2 == 0 ? glm::vec3(0, line, 0) : glm::vec3(line, 0, 0));
    const glm::vec3 to = from + (i % 2 == 0 ? glm::vec3(26, 0, 0) : glm::vec3(0, 26, 0));
    const glm::vec3 lift(0, 0, kCarryZ);
    const RopeId rope = solver.AddRope({from + lift, to + lift, 28, 24});
    solver.MoveEnd(rope, RopeEnd::First, from);
    solver.MoveEnd(rope, RopeEnd::Last, to);
    for (int frame = 0; frame < 30; ++frame) solver.Step();
    if (i % kLattice == 4) swung.emplace_back(rope, to + lift);
  }

  int frame = 0;
  for (auto _ : state) {
    const float swing = 9 * (std::cos(static_cast<float>(++frame) * 0.08f) - 1);
    for (const auto& [rope, start] : swung) solver.MoveEnd(rope, RopeEnd::Last, start + glm::vec3(swing, 0, 0));
    solver.Step();
  }
}

BENCHMARK(StepRopes)->Arg(12)->Arg(24)->Arg(48)->Unit(benchmark::kMillisecond);

// A level of many crossings, entered once. The game it starts stays until the end, so these come after the interface's
// figure.
driver::Driver& CrossedBoard() {
  static const std::unique_ptr<driver::Driver> game = [] {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "belay-bench-board";
    std::filesystem::remove_all(folder);
    driver::Options options{.dataFolder = folder};
    options.preferences = {fmt::format("VanuVersion={}", VersionHelper::Version()), "MainLevelIndex=60"};
    // A long run of carrying must not see the level's clock run out, which would leave a board with nothing moving.
    std::string times;
    for (int file = 1; file <= 61; ++file) times += fmt::format(R"({{"level":{},"levelTime":3600}},)", file);
    times.pop_back();
    options.tunables = {R"(LevelTimeOverrides={"levelTimeOverrides":[)" + times + "]}"};
    auto started = std::make_unique<driver::Driver>(options);
    driver::EnterLevel(*started);
    started->Wait(1.5f);
    return started;
  }();
  return *game;
}

// Over that board at rest, or with an end carried to and fro: each iteration times `measure` after a frame.
template <typename Measure>
void OverCrossedBoard(benchmark::State& state, const Measure& measure) {
  driver::Driver& game = CrossedBoard();
  const bool isCarried = state.range(0) != 0;
  const Vec2 grip = driver::EndPoint(0);
  if (isCarried) game.Down(grip);
  int frame = 0;
  for (auto _ : state) {
    if (isCarried) {
      state.PauseTiming();
      game.Move(grip + Vec2(120 * std::sin(static_cast<float>(++frame) * 0.05f), -80));
      state.ResumeTiming();
    }
    measure(state);
  }
  // Back into its own slot, so that the board stays as it was for the next.
  if (isCarried) {
    game.Move(grip);
    game.Up();
    game.Wait(3);
  }
}

// A whole frame built, ropes and all.
void DrawCrossedBoard(benchmark::State& state) {
  OverCrossedBoard(state, [](benchmark::State&) { benchmark::DoNotOptimize(Renderer::BuildFrame().Indices().data()); });
  state.counters["triangles"] = static_cast<double>(Renderer::BuildFrame().Indices().size() / 3);
}
BENCHMARK(DrawCrossedBoard)->ArgName("carried")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Of such a frame, the ropes' drawing alone, apart from their step: over the board, and over the figures that they lie
// across.
void DrawCrossedRopes(benchmark::State& state) {
  static DrawList list;
  OverCrossedBoard(state, [](benchmark::State& timing) {
    timing.PauseTiming();
    Node& ropes = gameplay::RopeCenter::instance->GetNode();
    std::vector<NodeView> views;
    CollectViews(views);
    const auto view = std::ranges::find(views, &ropes, &NodeView::node);
    list.Clear();
    timing.ResumeTiming();
    auto& renderer = *ropes.Get<gameplay::RopeRenderer>();
    renderer.Draw(list, *view);
    for (const gameplay::RopeV2* rope : gameplay::RopeCenter::instance->Ropes()) {
      for (RopeEnd end : {RopeEnd::First, RopeEnd::Last}) renderer.DrawAcross(rope->End(end), list);
    }
    benchmark::DoNotOptimize(list.Indices().data());
  });
}
BENCHMARK(DrawCrossedRopes)->ArgName("carried")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace belay
