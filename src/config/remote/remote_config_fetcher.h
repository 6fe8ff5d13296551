#pragma once

#include "engine/core/enum.h"
#include "framework/persistence/persistence_manager.h"

namespace belay::inline config {

BELAY_ENUM(RemoteConfigFetchStatus, Initializing, Success, Failure);

// Fetches the remote configuration once per run. Start-up goes on whatever the outcome.
class RemoteConfigFetcher {
 public:
  // In seconds since 1970.
  struct PersistedTypes {
    // When a record from the service last passed its check.
    static constexpr PersistedItem<int64_t> LastSuccessfulFetchDate{"last_successful_fetch_date", 0};
    static constexpr PersistedItem<int64_t> LastFetchFailDate{"last_fetch_fail_date", 0};
  };

  static void AddSelf();

  static RemoteConfigFetchStatus GetStatus();
  static bool HasSucceeded() { return GetStatus() == RemoteConfigFetchStatus::Success; }
  // The kill switch for every remote record. The first answer holds for the run.
  static bool LockerEnabled();
};

}  // namespace belay::inline config
