// Plays a fresh install through the driver, and reports what that cost. Nothing here touches GL. bench/report.sh
// runs this and then measures the real program in a window.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "driver/board.h"
#include "driver/play.h"
#include "driver/sight.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "frame_recorder.h"

namespace belay::bench {
namespace {

using driver::Driver;

constexpr int kEarlyLevel = 10;
// Has twelve ropes, and a menu with every feature unlocked.
constexpr int kLateLevel = 100;
// Far enough to tell memory that levels off from memory that keeps growing.
constexpr int kLongRun = 200;

void Report(std::string_view what, const std::string& figures) {
  fmt::print("{:<26}{}\n", what, figures);
  std::fflush(stdout);
}

void ReportFrames(std::string_view what, std::vector<Frame> frames) {
  std::ranges::sort(frames, {}, &Frame::milliseconds);
  const auto at = [&](size_t percent) { return frames.at((frames.size() - 1) * percent / 100).milliseconds; };
  Report(what, fmt::format("p50 {:.2f} ms, p99 {:.2f} ms, worst {:.2f} ms over {} frames", at(50), at(99), at(100),
                           frames.size()));
}

void ReportFootprint(int levels) {
  const MemoryFigures memory = Device::Memory();
  const auto megabytes = [](int64_t bytes) { return static_cast<double>(bytes) / (1 << 20); };
  Report(fmt::format("After {} levels", levels),
         fmt::format("{} objects, {:.1f} MB of heap in use, {:.1f} MB resident", Object::LivingCount(),
                     megabytes(memory.heapUsed), megabytes(memory.resident)));
}

class Career {
 public:
  explicit Career(Driver& game) : _game(game), _recorder(game) {}

  void Run() {
    PlayTo(kEarlyLevel);
    ReachMenu();
    ReportFootprint(kEarlyLevel);
    PlayTo(kLateLevel - 1);
    MeasureLevel();
    ReachMenu();
    ReportFootprint(kLateLevel);
    MeasureMenu();
    OpenMenuScreens();
    PlayTo(kLongRun);
    ReachMenu();
    ReportFootprint(kLongRun);
    Report("Slowest screen opening", fmt::format("{:.2f} ms, {}", _screenOpening.milliseconds, _screenOpening.screen));
    Report("Slowest scene load", fmt::format("{:.2f} ms, {}", _sceneLoad.milliseconds, _sceneLoad.scene));
  }

 private:
  // Only the slowest frames are kept, so that the record does not count as the game's memory.
  std::vector<Frame> TakeFrames() {
    std::vector<Frame> frames = _recorder.Take();
    for (const Frame& frame : frames) {
      if (frame.scene.empty() && frame.screen.empty()) continue;
      Frame& slowest = frame.scene.empty() ? _screenOpening : _sceneLoad;
      if (frame.milliseconds > slowest.milliseconds) slowest = frame;
    }
    return frames;
  }

  void PlayTo(int level) {
    for (; _levelsWon < level; ++_levelsWon) {
      driver::Play(_game, 1);
      TakeFrames();
    }
  }

  void ReachMenu() {
    driver::PressOnUntil(_game, "the menu", [] { return driver::CanTap("PlayButton/Play"); });
    // Rewards in flight would count as objects.
    _game.Wait(3);
    TakeFrames();
  }

  void MeasureLevel() {
    driver::EnterLevel(_game);
    const int ropes = driver::RopesLeft();
    TakeFrames();
    driver::Solve(_game);
    ReportFrames(fmt::format("Level {}, {} ropes", ++_levelsWon, ropes), TakeFrames());
  }

  // At rest, then with the map dragged and gliding.
  void MeasureMenu() {
    const Vec2 middle = driver::Options().size / 2.0f;
    _game.Wait(5);
    for (const float pixelsPerFrame : {12.0f, 12.0f, -12.0f, -12.0f}) {
      _game.Down(middle);
      for (float frame = 1; frame <= 20; ++frame) _game.Move(middle + Vec2(0, pixelsPerFrame * frame));
      _game.Up();
      _game.Wait(1);
    }
    ReportFrames("Busiest menu", TakeFrames());
  }

  // Winning levels opens only some of the screens.
  void OpenMenuScreens() {
    for (const driver::SeenButton& button : driver::ReachableButtons()) {
      if (!button.node || button.node->name == "Play") continue;
      _game.TapAt(button.point);
      _game.Wait(1);
      if (driver::CanTap("Close")) _game.Tap("Close");
      ReachMenu();
    }
  }

  Driver& _game;
  FrameRecorder _recorder;
  int _levelsWon = 0;
  Frame _screenOpening;
  Frame _sceneLoad;
};

void Measure(const std::filesystem::path& dataFolder) {
  driver::Options options;
  options.dataFolder = dataFolder;
  // The driver's record of analytics events is not the game's memory, and would grow with every level.
  options.recordEvents = false;

  // The clock's figure also holds waits for the disk and for other programs on a busy machine.
  const auto wallStart = std::chrono::steady_clock::now();
  const std::clock_t processorStart = std::clock();
  Driver game(options);
  {
    FrameRecorder recorder(game);
    game.UntilScreen("ConsentScreen");
    const std::chrono::duration<float, std::milli> wall = std::chrono::steady_clock::now() - wallStart;
    const double processor = static_cast<double>(std::clock() - processorStart) * 1000 / CLOCKS_PER_SEC;
    const size_t frames = recorder.Take().size();
    Report("Launch to consent",
           fmt::format("{:.0f} ms of our CPU time ({:.0f} ms on the clock), and {} frames ({:.0f} ms in a window)",
                       processor, wall.count(), frames, static_cast<float>(frames) * kFrameSeconds * 1000));
  }
  Career(game).Run();
  Application::Shutdown();
}

}  // namespace
}  // namespace belay::bench

int main() {
  const auto dataFolder = std::filesystem::temp_directory_path() / fmt::format("belay-bench-{}", getpid());
  int status = 0;
  try {
    belay::bench::Measure(dataFolder);
  } catch (const std::exception& exception) {
    fmt::print(stderr, "belay-bench-game: {}\n", exception.what());
    status = 1;
  }
  std::filesystem::remove_all(dataFolder);
  return status;
}
