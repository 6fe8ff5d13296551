/*
 * Raises the low memory signal inside a running game, once with the analytics tunable off and once
 * with it on, and checks what the crash log and the analytics events received.
 */
#include "engine/platform/application.h"
#include "support/journal.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

TEST(DiagnosticsScenario, LowMemoryAlwaysReachesTheCrashLogAndAnalyticsOnlyWhenTheTunableSaysSo) {
  for (const bool reported : {false, true}) {
    Scenario scenario;
    // fmt writes a bool as a word, so the loop sets MemoryAnalyticsEnabled=false first and
    // MemoryAnalyticsEnabled=true next.
    scenario.options.tunables = {fmt::format("MemoryAnalyticsEnabled={}", reported)};
    scenario.Launch([reported](Driver& game) {
      game.TapWhenReady("Accept");
      game.UntilScene("Game");
      Application::OnLowMemory.Raise();
      game.Step(1);
      const auto lines = ReceivedCalls(sdk::Service::crash_reports, "log");
      EXPECT_EQ(std::ranges::count(lines, "Low memory warning",
                                   [](const Parameters& call) { return call.Get<std::string>("line").value(); }),
                1);
      EXPECT_EQ(SentEvents("low_memory").size(), reported ? 1u : 0u);
    });
  }
}

}  // namespace
}  // namespace belay::test
