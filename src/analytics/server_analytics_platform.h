#pragma once

#include <deque>
#include <memory>

#include "analytics/analytics_platform.h"
#include "engine/core/fault_report.h"
#include "engine/core/routine.h"
#include "engine/storage/database.h"

namespace belay::inline analytics {

// Stores each event as a row, and posts the rows to the backend one at a time, oldest first. A row goes only once the
// backend has accepted it, so events outlast outages and kills.
class ServerAnalyticsPlatform final : public IAnalyticsPlatform, public Object {
 public:
  static void AddSelf();

  // Raised for every payload, so that a module can add top-level keys that only the backend gets.
  static inline constinit Event<Parameters&> AnyEventParameters;

  void SendEvent(std::string_view eventName, const Parameters& parameters, const Parameters& customParameters) override;
  void DeletePlatformData() override;
  void HandleException(std::string_view message) override;

 private:
  struct StoredEvent {
    int64_t id;
    std::string payload;
  };

  // Nothing, and logged, when the database fails. It is then opened afresh for the next statement.
  std::optional<std::vector<Database::Row>> Run(const char* statement,
                                                std::initializer_list<Database::Cell> parameters = {});
  // Whether a statement that changes the database went through. A full disk still reads, so only a write tells that
  // the trouble has cleared.
  bool Write(const char* statement, std::initializer_list<Database::Cell> parameters = {});
  // Stores the payloads that could not be stored yet, oldest first. True when none is left.
  bool StoreWaiting();
  Routine ProcessEvents();
  Routine SendEventToServer(StoredEvent event);
  // Deletes a row that the backend has taken, or that holds nothing to post.
  void Answered(int64_t id);
  // Retries the delete of an answered row, if one failed. True when none is left.
  bool DeleteAnswered();
  // Folds a large log into the database and empties it.
  void ShrinkLog();

  std::unique_ptr<Database> _connection;
  // Made, but not yet in the database, which failed. Kept until it takes them, up to a bound.
  std::deque<std::string> _unstored;
  // Dropped from `_unstored` since the last time that it was emptied.
  int _dropped = 0;
  FaultReport _report{"[Server Analytics] The event database works"};
  RoutineHandle _processEvents;
  int64_t _eventOrder = 0;
  // Keeps a row that was answered, but could not be deleted yet, from being posted twice.
  std::optional<int64_t> _answeredId;
  // The row that was answered last, deleted or not.
  std::optional<int64_t> _lastAnsweredId;
  bool _isPosting = false;
};

}  // namespace belay::inline analytics
