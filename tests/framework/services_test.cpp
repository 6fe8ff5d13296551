/*
 * Checks the small services that other code leans on: posting work to the main thread, timers and
 * frame delays, and text and direction helpers. The timing tests append a mark to a string for
 * each call, so one comparison shows both what ran and in which order.
 */
#include <gmock/gmock.h>

#include <thread>

#include "framework/services/extensions.h"
#include "framework/services/routine_helper.h"
#include "framework/services/timer_helper.h"
#include "support/frames.h"

namespace belay::test {
namespace {

using testing::ElementsAre;

TEST(MainThreadDispatcher, RunsWhatOtherThreadsPostInOrderWithWhatThoseActionsPost) {
  VANUMainThreadDispatcher::Initialize();
  std::vector<std::string> ran, warnings;
  const Log::Handler previous = Log::SetHandler([&](LogLevel level, std::string_view message) {
    if (level == LogLevel::Warning) warnings.emplace_back(message);
  });
  std::thread worker([&] {
    VANUMainThreadDispatcher::ExecuteOnMainThread([&] { ran.push_back("first"); });
    VANUMainThreadDispatcher::ExecuteOnMainThread(nullptr);
    VANUMainThreadDispatcher::ExecuteOnMainThread([&] {
      ran.push_back("second");
      VANUMainThreadDispatcher::ExecuteOnMainThread([&] { ran.push_back("third"); });
    });
  });
  // After the join the worker adds nothing more, so the empty list shows that posting alone runs
  // nothing.
  worker.join();
  EXPECT_THAT(ran, ElementsAre());

  // One frame empties the queue, including the action that the second one posts while it runs.
  StepFrames(1);
  EXPECT_THAT(ran, ElementsAre("first", "second", "third"));
  EXPECT_THAT(warnings, ElementsAre("Trying to execute null action"));
  // The handler refers to vectors local to this test, so it must not stay installed.
  Log::SetHandler(previous);
}

TEST(AppServices, TheTickAndDelaysKeepGameTimeAndFrameWorkStartsWhereItShould) {
  TimerHelper::Init();
  // A second Init must not add a second tick; the t marks below would come in pairs.
  TimerHelper::Init();
  std::string seen;
  TimerHelper::RegisterToTimer(kForever, [&] { seen += "t"; });
  RoutineHelper::RunAfterDelay([&] { seen += "d"; }, 1.5f);
  RoutineHelper::DoWithFrameDelay(0, [&] { seen += "0"; });
  RoutineHelper::DoWithFrameDelay(2, [&] { seen += "2"; });
  RoutineHelper::RegisterToTimer([&] { seen += "f"; });
  // A delay of 0 runs within the call itself, while the per-frame callback waits for the next
  // frame.
  EXPECT_EQ(seen, "0");
  StepFrames(2);
  EXPECT_EQ(seen, "0f2f");

  seen.clear();
  Time::SetScale(0);
  StepSeconds(5);
  // At scale 0 the tick and the delay stand still, but the per-frame callback goes on.
  EXPECT_EQ(seen.find_first_not_of('f'), std::string::npos) << seen;
  Time::SetScale(1);
  seen.clear();
  // Ticks at 1 and 2 seconds with the 1.5 second delay between them; the 0.05 keeps the second
  // tick clear of rounding.
  StepSeconds(2.05f);
  std::erase(seen, 'f');
  EXPECT_EQ(seen, "tdt");
}

TEST(AppServices, TextAndDirectionHelpers) {
  for (const auto& [kind, key] :
       std::vector<std::pair<std::string, std::string>>{{"UnlimitedLifeTimed", "unlimited_life_timed"},
                                                        {"Currency1", "currency_1"},
                                                        {"PreBooster12", "pre_booster_12"},
                                                        {"", ""}}) {
    EXPECT_EQ(ToUnderscoreCase(kind), key);
  }
  EXPECT_EQ(Rotate(Direction::UpLeft, 1), Direction::Up);
  EXPECT_EQ(Rotate(Direction::Up, -1), Direction::UpLeft);
  // There are eight directions in steps of 45 degrees, clockwise from Up. -10 is a full turn and
  // two steps back, so Right, two steps from Up, lands on Up.
  EXPECT_EQ(Rotate(Direction::Right, -10), Direction::Up);
  EXPECT_EQ(ToEuler(Direction::Right), 90);
  EXPECT_EQ(DictionaryToString({{"a", 1}, {"b", 2}}, ", ", "="), "a=1, b=2");
  EXPECT_EQ(DictionaryToString({}, ", ", "="), "");
  // Values are written as JSON strings, so True is quoted and does not become a boolean.
  EXPECT_EQ(DictionaryToJson({{"a", "True"}}), R"({"a":"True"})");
}

}  // namespace
}  // namespace belay::test
