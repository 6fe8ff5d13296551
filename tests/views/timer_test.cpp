/*
 * Tests the timer view against a source whose time moves only when the test changes it. Frames are
 * stepped to let the view poll, and the label, the visibility and the number of end reports are
 * then checked.
 */
#include <gtest/gtest.h>

#include "support/frames.h"
#include "views/timer.h"

namespace belay::test {
namespace {

// A countdown that its test winds by hand.
struct Clock {
  int secondsLeft = 2;
  bool shown = true;
  int ends = 0;

  // The callbacks hold `this`, so the Clock must stay in place for as long as the timer may call
  // them.
  views::Timer::Source Source() {
    return {.isShown = [this] { return shown; },
            .text = [this]() -> std::optional<std::string> {
              // No text means that the time is up.
              if (secondsLeft <= 0) return std::nullopt;
              return std::to_string(secondsLeft);
            },
            .onEnd = [this] { ++ends; }};
  }
};

TEST(Timer, WritesItsSourceEachSecondAndReportsTheEndOnce) {
  Clock clock;
  views::Timer& timer = views::AddTimer(NewCanvas(), clock.Source());
  const auto label = [&timer] { return timer.timeLeftText->GetText(); };
  EXPECT_EQ(label(), "2");
  clock.secondsLeft = 1;
  // A little over a second, so that a refresh made once a second has come round.
  StepSeconds(1.1f);
  EXPECT_EQ(label(), "1");
  clock.secondsLeft = 0;
  // Long enough for a repeated end report to show up in the count. The label keeps "1", since the
  // source gave no text at zero.
  StepSeconds(3);
  EXPECT_EQ(label(), "1");
  EXPECT_EQ(clock.ends, 1);

  // Enabled again, it starts over from what its source says now.
  clock.secondsLeft = 5;
  timer.GetNode().SetActive(false);
  timer.GetNode().SetActive(true);
  EXPECT_EQ(label(), "5");
}

TEST(Timer, StaysHiddenAndSilentUntilItsSourceShowsIt) {
  // `secondsLeft` keeps its default of 2, which is the text expected once the timer is shown.
  Clock clock{.shown = false};
  views::Timer& timer = views::AddTimer(NewCanvas(), clock.Source());
  StepSeconds(1.1f);
  EXPECT_FALSE(timer.GetNode().visible);
  EXPECT_EQ(timer.timeLeftText->GetText(), "");

  clock.shown = true;
  timer.Restart();
  EXPECT_TRUE(timer.GetNode().visible);
  EXPECT_EQ(timer.timeLeftText->GetText(), "2");
}

}  // namespace
}  // namespace belay::test
