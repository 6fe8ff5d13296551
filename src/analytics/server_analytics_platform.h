#pragma once

#include <memory>

#include "analytics/analytics_platform.h"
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
  Routine ProcessEvents();
  Routine SendEventToServer(StoredEvent event);
  bool DeleteEventFromDatabase(int64_t id);

  std::unique_ptr<Database> _connection;
  RoutineHandle _processEvents;
  int64_t _eventOrder = 0;
  // Keeps a row that was accepted, but could not be deleted, from being posted twice.
  std::optional<int64_t> _acceptedId;
  bool _isPosting = false;
};

}  // namespace belay::inline analytics
