#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/analytics_platform.h"
#include "engine/core/event.h"
#include "engine/core/record.h"

namespace belay::inline analytics {

// Queues events and hands them to the analytics service in batches. What a batch leaves behind is kept in a file for
// the next run.
class AnalyticsServicePlatform final : public IAnalyticsPlatform, public Object {
 public:
  static void AddSelf();

  // Restores the queue and wakes the service, or switches it off where the player withholds consent. `onDone` runs
  // once: when the service has answered, well or not, or has kept the launch waiting for too long.
  void Initialize(Action onDone);

  void Save() override;
  void SendEvent(std::string_view eventName, const Parameters& parameters, const Parameters& customParameters) override;
  void Update(float deltaTime) override;
  void DeletePlatformData() override;
  void SetUserId(std::string_view id) override;
  void HandleException(std::string_view message) override;

  struct QueuedEvent {
    std::string name;
    Parameters parameters;
    BELAY_RECORD(name, parameters);
  };

 private:
  void Write(std::string queue);
  void OnWritten(bool written);
  void SwitchOff();
  void LoadEventList();
  void SendBatch();
  void PassUserIdOn() const;

  std::vector<QueuedEvent> _eventList;
  double _lastSend = 0;
  bool _isServiceReady = false;
  bool _isSwitchedOff = false;
  bool _isWriting = false;
  std::optional<std::string> _nextWrite;
  std::string _userId;
  Action _onDone;
};

}  // namespace belay::inline analytics
