#include "analytics/server_analytics_platform.h"

#include "analytics/analytics.h"
#include "analytics/event_payload.h"
#include "engine/core/record.h"
#include "engine/core/strings.h"
#include "engine/platform/application.h"
#include "framework/backend/backend_helper.h"
#include "framework/startup/initializer.h"

namespace belay::inline analytics {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS analytics_events (id INTEGER PRIMARY KEY AUTOINCREMENT, payload TEXT)";
constexpr const char* kSelectOldest = "SELECT id, payload FROM analytics_events ORDER BY id ASC LIMIT 1";
constexpr float kMaxRetryDelay = 60;
// Of the events that the database could not take yet; past it, the oldest are dropped.
constexpr size_t kMaxWaiting = 1000;
// Past it, the log beside the database is folded in and cut back once the queue is empty, as SQLite itself only
// ever reuses it and would keep it at its largest for good.
constexpr uintmax_t kMaxLogBytes = 256 * 1024;

std::filesystem::path DatabasePath() { return Application::DataFolder() / "server_analytics"; }

// The one key that the send reads. A row whose payload names no event is damage.
struct NamedPayload {
  std::string event_name;
  BELAY_RECORD(event_name);
};

// Why a stored payload is no event to send, or nothing.
std::optional<std::string> FindDamage(const std::string& payload) {
  try {
    if (Trim(FromJson<NamedPayload>(payload).event_name).empty()) return "it names no event";
    return std::nullopt;
  } catch (const JsonError& error) {
    return error.what();
  }
}

}  // namespace

void ServerAnalyticsPlatform::AddSelf() {
  const auto platform = std::make_shared<ServerAnalyticsPlatform>();
  // Opens the database now, so that its trouble is told at launch. Without it, events wait in memory.
  platform->Run(kSelectOldest);
  // A game in the background may be ended without a word, and a quit pauses first.
  Application::OnPause.Subscribe(platform.get(), [raw = platform.get()](bool paused) {
    if (paused) raw->DeleteAnswered();
  });
  Analytics::AddPlatform(platform);
  const auto initialize = [](const InitializeCallback& callback) { callback(InitializableType::ServerAnalytics); };
  Initializer::AddToInitializables({InitializableType::ServerAnalytics, {}, initialize});
}

void ServerAnalyticsPlatform::SendEvent(std::string_view eventName, const Parameters& parameters,
                                        const Parameters& customParameters) {
  Parameters anyEventParameters;
  AnyEventParameters.Raise(anyEventParameters);
  _unstored.push_back(
      CreateAnalyticsEventPayload(++_eventOrder, eventName, parameters, customParameters, anyEventParameters));
  if (!StoreWaiting() && _unstored.size() > kMaxWaiting) {
    _unstored.pop_front();
    ++_dropped;
  }
  if (!_processEvents.IsRunning()) _processEvents = StartRoutine(this, ProcessEvents());
}

bool ServerAnalyticsPlatform::StoreWaiting() {
  while (!_unstored.empty() && Write("INSERT INTO analytics_events (payload) VALUES (@payload)", {_unstored.front()})) {
    _unstored.pop_front();
  }
  if (!_unstored.empty()) return false;
  if (_dropped > 0) {
    Log::Error("[Server Analytics] {} events were dropped, oldest first, while the event database failed",
               std::exchange(_dropped, 0));
  }
  return true;
}

void ServerAnalyticsPlatform::DeletePlatformData() {
  _unstored.clear();
  Write("DELETE FROM analytics_events");
}

void ServerAnalyticsPlatform::HandleException(std::string_view message) {
  Log::Error("[Server Analytics] Exception: {}", message);
}

std::optional<std::vector<Database::Row>> ServerAnalyticsPlatform::Run(
    const char* statement, std::initializer_list<Database::Cell> parameters) {
  try {
    if (!_connection) _connection = std::make_unique<Database>(DatabasePath(), kSchema);
    _connection->MakeWritable();
    return _connection->Run(statement, parameters);
  } catch (const DatabaseError& error) {
    _report.Failed("[Server Analytics] The event database failed: {}", error.what());
    _connection.reset();
    return std::nullopt;
  }
}

bool ServerAnalyticsPlatform::Write(const char* statement, std::initializer_list<Database::Cell> parameters) {
  if (!Run(statement, parameters)) return false;
  _report.Succeeded();
  return true;
}

Routine ServerAnalyticsPlatform::ProcessEvents() {
  for (float retryDelay = 1;;) {
    const bool allStored = StoreWaiting();
    // An answered row that is still stored goes before anything else is posted.
    const auto rows = DeleteAnswered() ? Run(kSelectOldest) : std::nullopt;
    if (rows && rows->empty() && allStored) {
      ShrinkLog();
      co_return;
    }
    if (rows && !rows->empty()) {
      const auto* payload = std::get_if<std::string>(&rows->front()[1]);
      const StoredEvent oldest{std::get<int64_t>(rows->front()[0]), payload ? *payload : ""};
      const std::optional<std::string> damage = oldest.payload.empty() ? std::nullopt : FindDamage(oldest.payload);
      if (oldest.payload.empty()) {
        Log::Warning("[Server Analytics] No event payload");
        Answered(oldest.id);
      } else if (damage) {
        Log::Error("[Server Analytics] A queued event is damaged, and is dropped: {}", *damage);
        Answered(oldest.id);
      } else {
        co_await SendEventToServer(oldest);
      }
      // A delete that failed is tried again a frame later, before any wait.
      if (_lastAnsweredId == oldest.id && DeleteAnswered()) {
        retryDelay = 1;
        continue;
      }
    }
    retryDelay = std::min(retryDelay * 2, kMaxRetryDelay);
    co_await Seconds(retryDelay);
  }
}

Routine ServerAnalyticsPlatform::SendEventToServer(StoredEvent event) {
  _isPosting = true;
  // The row goes in the same call as the answer comes, so that a kill or a quit can come between them only while
  // the delete is being committed.
  const auto onAccepted = [this, id = event.id](const std::string&) {
    Answered(id);
    _isPosting = false;
  };
  const auto onError = [this](const std::string&) { _isPosting = false; };
  BackendHelper::Post(BackendHelper::BaseUrl() + "event", event.payload, onAccepted, onError);
  while (_isPosting) co_await NextFrame();
  co_await NextFrame();
}

void ServerAnalyticsPlatform::Answered(int64_t id) {
  _answeredId = _lastAnsweredId = id;
  DeleteAnswered();
}

bool ServerAnalyticsPlatform::DeleteAnswered() {
  if (!_answeredId) return true;
  if (!Write("DELETE FROM analytics_events WHERE id = @id", {*_answeredId})) return false;
  _answeredId.reset();
  return true;
}

void ServerAnalyticsPlatform::ShrinkLog() {
  std::error_code error;
  const uintmax_t bytes = std::filesystem::file_size(DatabasePath().string() + "-wal", error);
  if (error || bytes <= kMaxLogBytes || !_connection) return;
  try {
    _connection->Checkpoint();
    _report.Succeeded();
  } catch (const DatabaseError& failure) {
    _report.Failed("[Server Analytics] The event database failed: {}", failure.what());
    _connection.reset();
  }
}

}  // namespace belay::inline analytics
