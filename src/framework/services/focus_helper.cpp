/*
 * Passes the platform's pause signal on as focus lost or gained, and notes pause and focus changes
 * in the crash log.
 */
#include "framework/services/focus_helper.h"

#include "engine/core/parameters.h"
#include "engine/platform/application.h"
#include "framework/startup/initializer.h"
#include "sdk/crash_reporter.h"

namespace belay::inline framework {
namespace {

void LeaveBreadcrumb(std::string_view notice, bool flag) {
  // Notes made before the analytics service has completed are dropped, not queued.
  if (!Initializer::IsInitCompleted(InitializableType::AnalyticsService)) return;
  sdk::CrashReporter::Log(fmt::format("{}: {}", notice, Value(flag).ToText()));
}

}  // namespace

void FocusHelper::Init() {
  Application::OnPause.Subscribe(kForever, [](bool paused) {
    LeaveBreadcrumb("Application pause", paused);
    (paused ? OnFocusLost : OnFocusGained).Raise();
  });
  // Focus changes are just logged; the two events follow pause alone.
  Application::OnFocus.Subscribe(kForever, [](bool focused) { LeaveBreadcrumb("Application focus", focused); });
}

}  // namespace belay::inline framework
