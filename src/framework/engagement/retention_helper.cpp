/*
 * Stores the day and the second of the first run, and sends an "rt" event when the day count since
 * then is one of the targets. The check runs at start-up and again whenever the focus comes back.
 * The last day sent is persisted, so that further checks on that day send nothing.
 */
#include "framework/engagement/retention_helper.h"

#include "analytics/analytics_manager.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/persistence/vanu_id_helper.h"
#include "framework/services/focus_helper.h"
#include "framework/startup/initializer.h"
#include "framework/time/date_time_utils.h"
#include "sdk/attribution.h"

namespace belay::inline framework {
namespace {

struct PersistedTypes {
  static constexpr PersistedItem<int> InstallDayUTC{"InstallDayUTC", -1};
  static constexpr PersistedItem<int64_t> InstallDateUTC{"InstallDateUTC", -1};
  static constexpr PersistedItem<int> LastRetentionSendDayUTC{"LastRetentionSendDayUTC", -1};
};

// Must stay in ascending order, because SendRetentionEvent uses a binary search on it.
constexpr int kRetentionTargets[] = {1, 2, 3, 4, 5, 6, 7, 14, 30};

}  // namespace

void RetentionHelper::Initialize() {
  // -1 stands for no stored install. Both values are written together, and later runs leave them
  // as they are.
  if (PersistenceManager::Get(PersistedTypes::InstallDayUTC) == -1) {
    PersistenceManager::Set(PersistedTypes::InstallDayUTC, DateTimeUtils::GetDayUTC());
    PersistenceManager::Set(PersistedTypes::InstallDateUTC, DateTimeUtils::GetSecondsSinceEpochUTC());
  }
  FocusHelper::OnFocusGained.Subscribe(kForever, SendRetentionEvent);
  // The install day has to be stored by now, since GetCohortDay subtracts it.
  SendRetentionEvent();
}

void RetentionHelper::SendRetentionEvent() {
  const int day = GetCohortDay();
  if (day == PersistenceManager::Get(PersistedTypes::LastRetentionSendDayUTC)) return;
  // Day 8 is no target, so it sends nothing and leaves the last sent day as it was.
  if (!std::ranges::binary_search(kRetentionTargets, day)) return;

  const std::string name = fmt::format("rt{}", day);
  const Parameters player{{"user_id", VanuIdHelper::GetID()}};
  sdk::Attribution::SendEvent(name);
  PersistenceManager::Set(PersistedTypes::LastRetentionSendDayUTC, day);
  sdk::Attribution::SendEvent(name, player);
  AnalyticsManager::SendEvent(name, player);
}

int RetentionHelper::GetCohortDay() {
  // After an install at 23:00 UTC this is already 1 two hours later, while GetRelativeCohortDay
  // still gives 0.
  return DateTimeUtils::GetDayUTC() - PersistenceManager::Get(PersistedTypes::InstallDayUTC);
}

int RetentionHelper::GetRelativeCohortDay() {
  const int64_t since =
      DateTimeUtils::GetSecondsSinceEpochUTC() - PersistenceManager::Get(PersistedTypes::InstallDateUTC);
  return static_cast<int>(since / DateTimeUtils::DAY_SECONDS);
}

void RetentionInitializer::AddSelf() {
  const auto initialize = [](const InitializeCallback& callback) {
    RetentionHelper::Initialize();
    callback(InitializableType::Retention);
  };
  Initializer::AddToInitializables({InitializableType::Retention, {InitializableType::AnalyticsCore}, initialize});
}

}  // namespace belay::inline framework
