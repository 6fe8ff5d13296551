/*
 * Starts the game under a simulated clock and plays it from outside, one frame at a time. Pointer,
 * key and text input is fed to Input, and then Step runs a frame so that the game sees it; waits
 * for a condition go through Until, which steps until it holds or a frame limit runs out. Named
 * buttons are found through the sight functions and pressed at their reachable point. Run ties
 * this to text commands, with failures thrown as DriverError.
 */
#include "driver/driver.h"

#include <cstdlib>
#include <ctime>
#include <thread>

#include "app/launch.h"
#include "driver/commands.h"
#include "driver/sight.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/core/worker.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/platform/application.h"
#include "engine/platform/display.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"

namespace belay::driver {
namespace {

// The driver's points count from the window's top left, the window's own pixels from its bottom left.
Vec2 InWindow(Vec2 point) { return {point.x, Display::WindowSize().y - point.y}; }

// Counts the thread's processor time, so sleeping is not measured; 2 s and 500000 ns make 2000.5.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

Driver::Driver(const Options& options) {
  Display::Configure(options.size, {.top = options.notch});
  // Local time is UTC, so that runs repeat anywhere, unless TZ names a zone to follow.
  WallClock::Simulate(options.clock, std::getenv("TZ") ? std::nullopt : std::optional(0));
  if (!app::Launch({options.dataFolder, options.seed, [&] { ApplyStartOptions(options); }, options.editorFolder})) {
    throw DriverError("the game did not start");
  }
}

Parameters Driver::Run(std::string_view line) {
  Arguments arguments(line);
  const std::string name = arguments.Word();
  const auto command = Commands().find(name);
  if (command == Commands().end()) throw DriverError("unknown command " + name);
  Parameters answer;
  command->second(*this, arguments, answer);
  return answer;
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // A real server answers in real time, which game time would outrun.
    if (IsHttpPending()) std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
    // A device unpacks in its own time; a run that repeats has it done by the next frame.
    AwaitOffMainThreadWork();
    // Started after the waits above, so that they do not count towards the frame's time.
    const double start = ThreadMilliseconds();
    Application::Step();
    _frameTimes.push_back(static_cast<float>(ThreadMilliseconds() - start));
    if (afterStep) afterStep();
  }
}

void Driver::Wait(float seconds) {
  // No frame runs in the background, but the device's clock does.
  if (Application::IsPaused()) return WallClock::Shift(RoundToInt(seconds));
  Step(RoundToInt(seconds * kFramesPerSecond));
}

void Driver::Until(const std::string& what, const std::function<bool()>& condition, float limitSeconds) {
  // The condition is asked before the first frame and after the last: a limit of 3 frames allows 3
  // steps and 4 checks.
  for (int framesLeft = RoundToInt(limitSeconds * kFramesPerSecond); !condition(); Step()) {
    if (framesLeft-- <= 0) throw DriverError(fmt::format("gave up waiting for {}; {}", what, DescribeSight()));
  }
}

void Driver::UntilScene(std::string_view name) {
  Until(fmt::format("scene {}", name), [&] { return Scenes::CurrentName() == name && !IsSceneChanging(); });
}

void Driver::UntilScreen(std::string_view name) {
  Until(fmt::format("screen {}", name), [&] { return IsScreenOpen(name); });
}

void Driver::UntilButton(std::string_view name) {
  Until(fmt::format("button {}", name), [&] { return CanTap(name); });
}

// Gives a button that exists but cannot be reached yet up to two seconds. Running out of time is
// no error here, so callers look again.
void Driver::AwaitRest(std::string_view name) {
  constexpr float kMostSettlingSeconds = 2;
  for (int frames = RoundToInt(kMostSettlingSeconds * kFramesPerSecond);
       frames > 0 && FindButtonNode(name) && !FindReachableButton(name); --frames) {
    Step();
  }
}

void Driver::Tap(std::string_view name) {
  AwaitRest(name);
  const std::optional<SeenButton> button = FindReachableButton(name);
  if (!button) throw DriverError(fmt::format("a press cannot reach {}; {}", name, DescribeSight()));
  TapAt(button->point);
}

void Driver::TapWhenReady(std::string_view name) {
  // A button that pulses for attention never comes wholly to rest.
  constexpr float kRestingPixels = 1.5f;
  std::optional<SeenButton> last;
  Until(fmt::format("button {}", name), [&] {
    // The last sighting is kept for the next frame, so it takes two in a row; a frame without the
    // button starts that over.
    const std::optional<SeenButton> before = std::exchange(last, FindReachableButton(name));
    return before && last && glm::distance(before->point, last->point) < kRestingPixels;
  });
  Tap(name);
}

// Press and release get a frame each, so the game does not meet both at once.
void Driver::TapAt(Vec2 point) {
  Down(point);
  Up();
}

void Driver::ScrollTo(std::string_view name) {
  constexpr int kMostDrags = 40;
  AwaitRest(name);
  for (int drag = 0; drag < kMostDrags; ++drag) {
    const Node* button = FindButtonNode(name);
    const ScrollView* view = button ? button->GetInParents<ScrollView>() : nullptr;
    // A button outside a scroll view is not dragged and is judged by the check at the end.
    if (!view) break;
    const Rect window = view->GetNode().LocalToScreen().Bounds(view->GetNode().LocalRect());
    const float distance = button->LocalToScreen().origin.y - window.Center().y;
    // Before a drag, a reachable button must also lie near the middle: within 300 pixels in a
    // window 900 high. After one, being reachable is enough.
    if (CanTap(name) && (drag > 0 || std::abs(distance) < window.Size().y / 3)) return;

    const Vec2 start = ToDriverPoint(window.Center());
    Down(start);
    // Driver points count downwards, so a button above the middle moves the finger down, a quarter
    // of the window at a time.
    Move(start + Vec2(0, std::copysign(window.Size().y / 4, distance)));
    // Holding still before letting go leaves no glide.
    Wait(0.4f);
    Up();
    Wait(0.4f);
  }
  if (!CanTap(name)) throw DriverError(fmt::format("cannot scroll to {}; {}", name, DescribeSight()));
}

void Driver::Down(Vec2 point) {
  // The move comes first, so that the press lands at the new point.
  Input::FeedWindowPointerMove(InWindow(point));
  Input::FeedWindowPointerButton(true);
  Step();
}

void Driver::Move(Vec2 point) {
  Input::FeedWindowPointerMove(InWindow(point));
  Step();
}

void Driver::Up() {
  Input::FeedWindowPointerButton(false);
  Step();
}

void Driver::Key(std::string_view name) {
  Input::FeedKey(name, true);
  Step();
  // Fed after the frame, so the key is down for one whole Step and the release waits for the next.
  Input::FeedKey(name, false);
}

void Driver::Type(std::string_view text) {
  Input::FeedText(text);
  Step();
}

std::vector<float> Driver::TakeFrameTimes() { return std::exchange(_frameTimes, {}); }

}  // namespace belay::driver
