#include <gmock/gmock.h>

#include <thread>

#include "framework/services/routine_helper.h"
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
  worker.join();
  EXPECT_THAT(ran, ElementsAre());

  StepFrames(1);
  EXPECT_THAT(ran, ElementsAre("first", "second", "third"));
  EXPECT_THAT(warnings, ElementsAre("Trying to execute null action"));
  Log::SetHandler(previous);
}

}  // namespace
}  // namespace belay::test
