#pragma once

#include "analytics/analytics.h"
#include "analytics/analytics_manager.h"
#include "driver/events.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/storage/preferences.h"
#include "framework/startup/initializer.h"
#include "support/frames.h"
#include "support/journal.h"
#include "support/processes.h"

namespace belay::test {

using driver::SentEvents;
using sdk::Service;
using sdk::ServiceHealth;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A device with the analytics core and none of the game.
class AnalyticsDevice : public testing::Test {
 protected:
  // 5 January 2026, 12:00 UTC.
  static constexpr int64_t kNoon = 1767614400;

  // One run, which ends as if killed. The body registers what it needs and then calls StartUp.
  void Run(const Action& body, int64_t clock = kNoon) {
    RunInOwnProcess([&] {
      WallClock::Simulate(clock);
      Application::SetInfo({"com.vanu.belay", "1.2.3", folder.path});
      Preferences::Open(folder.path);
      driver::RecordEvents();
      Analytics::InitInternal();
      body();
    });
  }

  static void StartUp() { Initializer::Initialize(nullptr); }

  ScratchFolder folder;
};

}  // namespace belay::test
