/*
 * Keeps analytics events in a queue and feeds them to the service's SDK. SendEvent only appends,
 * even before the service is ready, unless consent was withheld; Update, ticked by Analytics, has
 * a batch taken from the front once the service is ready. Initialize looks at consent first, then
 * restores the last run's queue ahead of this run's events and asks the service for its status.
 * Saves pass through Write, which keeps a single write in flight, and OnWritten starts the one
 * that waits.
 */
#include "analytics/analytics_service_platform.h"

#include "analytics/analytics.h"
#include "engine/core/fault_report.h"
#include "engine/core/files.h"
#include "engine/core/routine.h"
#include "engine/core/strings.h"
#include "engine/platform/application.h"
#include "framework/consent/consent_helper.h"
#include "framework/startup/initializer.h"
#include "sdk/analytics_service.h"
#include "sdk/crash_reporter.h"

namespace belay::inline analytics {
namespace {

constexpr double kSendIntervalSeconds = 5;
constexpr size_t kBatchSize = 100;
constexpr float kLongestWaitSeconds = 10;

std::filesystem::path QueueFile() { return Application::DataFolder() / "vanu_anx_service"; }

// The service takes 64-bit integers and doubles as numbers; everything else goes as text.
Value ToServiceValue(const Value& value) {
  const bool isNumber = std::holds_alternative<int64_t>(value.Get()) || std::holds_alternative<double>(value.Get());
  return isNumber ? value : Value(value.ToText());
}

// One entry of the queue kept from the last run, read by itself, so that a damaged one drops only itself.
struct Leftover {
  // Holds the entry if it could be read; otherwise it stays empty and `damage` says why.
  std::optional<AnalyticsServicePlatform::QueuedEvent> event;
  std::string damage;
};

void ReadJson(const Json& json, Leftover& leftover) {
  try {
    AnalyticsServicePlatform::QueuedEvent event;
    ReadJson(json, event);
    if (Trim(event.name).empty()) throw JsonError("an event has no name");
    leftover.event = std::move(event);
  } catch (const JsonError& error) {
    leftover.damage = error.what();
  }
}

}  // namespace

void AnalyticsServicePlatform::AddSelf() {
  const auto platform = std::make_shared<AnalyticsServicePlatform>();
  // Added before it is initialized, so that events sent during the launch are queued rather than
  // missed.
  Analytics::AddPlatform(platform);
  const auto initialize = [platform](const InitializeCallback& callback) {
    platform->Initialize([callback] { callback(InitializableType::AnalyticsService); });
  };
  Initializer::AddToInitializables({InitializableType::AnalyticsService, {}, initialize});
}

void AnalyticsServicePlatform::Initialize(Action onDone) {
  _onDone = std::move(onDone);
  // Checked before the queue is loaded, so events left from an earlier run are neither restored
  // nor sent.
  if (ConsentHelper::IsWithheld(ConsentPurpose::Analytics)) return SwitchOff();
  LoadEventList();
  // Whichever comes first, this timer or the answer below, uses up `_onDone`. A late answer still
  // makes the service ready.
  CallAfter(
      this, kLongestWaitSeconds, [this] { InvokeOnce(_onDone); }, TimeBase::Real);
  sdk::AnalyticsService::CheckDependencies([this](sdk::DependencyStatus status) {
    _isServiceReady = status == sdk::DependencyStatus::Available;
    if (_isServiceReady) {
      Log::Info("[analytics] The analytics service's application was created");
      // Hands over an id that came in before the service was ready.
      PassUserIdOn();
    } else {
      Log::Error("[analytics] The analytics service's dependencies were not resolved: {}", status);
    }
    sdk::AnalyticsService::SetUserProperty("environment", "prod");
    InvokeOnce(_onDone);
  });
}

void AnalyticsServicePlatform::Save() { Write(ToJson(_eventList)); }

// The queue is written every few seconds while events come, away from the frame, which would otherwise wait a good
// part of a millisecond for the disk. One write at a time, so that an older queue never lands over a newer one.
void AnalyticsServicePlatform::Write(std::string queue) {
  if (_isWriting) {
    // Only the newest waiting queue is kept. If B and then C are saved while A is being written, C
    // replaces B and follows A.
    _nextWrite = std::move(queue);
    return;
  }
  _isWriting = true;
  // The platform may be gone by the time the write ends, hence the handle.
  WriteFileOffMainThread(QueueFile(), std::move(queue), [self = Handle<AnalyticsServicePlatform>(this)](bool written) {
    if (self) self->OnWritten(written);
  });
}

void AnalyticsServicePlatform::OnWritten(bool written) {
  static FaultReport report("[analytics] The event list is saved");
  written ? report.Succeeded()
          : report.Failed("[analytics] Event List Save Error: {} could not be written", QueueFile().string());
  // Cleared before the next Write, which would otherwise put the queue back into `_nextWrite` with
  // no write under way to pick it up.
  _isWriting = false;
  if (std::optional<std::string> next = std::exchange(_nextWrite, std::nullopt)) Write(std::move(*next));
}

void AnalyticsServicePlatform::SendEvent(std::string_view eventName, const Parameters& parameters, const Parameters&) {
  if (_isSwitchedOff) return;
  QueuedEvent& event = _eventList.emplace_back(QueuedEvent{std::string(eventName)});
  for (const auto& [key, value] : parameters) event.parameters.Set(key, ToServiceValue(value));
}

void AnalyticsServicePlatform::Update(float) {
  const double now = Time::SinceStart(TimeBase::Real);
  if (_eventList.empty() || now - _lastSend <= kSendIntervalSeconds) return;
  // Moves on even while the service is not ready; the events stay queued and are tried again after
  // the interval.
  _lastSend = now;
  if (_isServiceReady) SendBatch();
}

void AnalyticsServicePlatform::DeletePlatformData() {
  sdk::AnalyticsService::SetCollectionEnabled(false);
  sdk::AnalyticsService::ResetData();
}

void AnalyticsServicePlatform::SetUserId(std::string_view id) {
  _userId = id;
  if (_isServiceReady) PassUserIdOn();
}

void AnalyticsServicePlatform::HandleException(std::string_view message) {
  sdk::CrashReporter::ReportNonFatal(message);
}

// Without the player's consent the service keeps nothing: what was queued for it goes, and so does what it holds.
void AnalyticsServicePlatform::SwitchOff() {
  _isSwitchedOff = true;
  // Save then replaces the file's contents with an empty list, so that a later run has no old
  // events to restore.
  _eventList.clear();
  Save();
  DeletePlatformData();
  InvokeOnce(_onDone);
}

void AnalyticsServicePlatform::LoadEventList() {
  const std::optional<std::string> text = ReadFile(QueueFile());
  if (!text) return Log::Warning("[analytics] LoadEventList: there is no {}", QueueFile().string());
  try {
    std::vector<QueuedEvent> restored;
    std::vector<std::string> damage;
    for (Leftover& leftover : FromJson<std::vector<Leftover>>(*text)) {
      leftover.event ? restored.push_back(std::move(*leftover.event)) : damage.push_back(std::move(leftover.damage));
    }
    if (!damage.empty()) {
      Log::Error(
          "[analytics] LoadEventList: {} of the queued events in {} are malformed, and are dropped; the first: {}",
          damage.size(), QueueFile().filename().string(), damage.front());
    }
    // The launch events of this run are already queued, and are the younger ones.
    _eventList.insert(_eventList.begin(), restored.begin(), restored.end());
  } catch (const JsonError& error) {
    Log::Error("[analytics] LoadEventList: the queued events in {} are malformed, and are dropped: {}",
               QueueFile().filename().string(), error.what());
  }
}

void AnalyticsServicePlatform::SendBatch() {
  // At most 100 events go at a time: 250 queued ones, if no more join them, leave as 100, 100 and
  // 50, more than five seconds apart.
  const auto end = _eventList.begin() + static_cast<ptrdiff_t>(std::min(kBatchSize, _eventList.size()));
  const std::vector batch(std::move_iterator(_eventList.begin()), std::move_iterator(end));
  // These entries have been moved from, so they must go before Save writes out the queue.
  _eventList.erase(_eventList.begin(), end);
  Save();
  for (const QueuedEvent& event : batch) sdk::AnalyticsService::LogEvent(event.name, event.parameters);
}

void AnalyticsServicePlatform::PassUserIdOn() const {
  // The service can become ready before SetUserId is called; that call then passes the id on
  // itself.
  if (_userId.empty()) return;
  sdk::AnalyticsService::SetUserId(_userId);
  sdk::CrashReporter::SetUserId(_userId);
}

}  // namespace belay::inline analytics
