/*
 * Adds one to a persisted total each second and sends an event for each milestone reached. AddSelf
 * hands the initializer a function that starts the endless CountTime routine, and each tick passes
 * the new total to SendDueMilestones. The milestones already sent are persisted as well, so that a
 * later run does not repeat them.
 */
#include "framework/engagement/playtime_counter.h"

#include "analytics/analytics_manager.h"
#include "engine/core/routine.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/startup/initializer.h"
#include "sdk/attribution.h"

namespace belay::inline framework {
namespace {

struct PersistedTypes {
  static constexpr PersistedItem<int> CumulativePlaytimeInSeconds{"CumulativePlaytimeInSeconds", 0};
  static constexpr PersistedItem<std::string> SendPlaytimeEvents{"SendPlaytimeEvents", "[]"};
};

constexpr int kMilestoneStep = 600;
constexpr int kLastMilestone = 6000;

void SendDueMilestones(int totalSeconds) {
  auto sent = PersistenceManager::GetRecord<std::vector<int>>(PersistedTypes::SendPlaytimeEvents);
  // A total of 1250 visits 600 and 1200, so a milestone missing from the record is still sent
  // later. From 6000 on, the loop ends at 6000.
  for (int milestone = kMilestoneStep; milestone <= std::min(totalSeconds, kLastMilestone);
       milestone += kMilestoneStep) {
    if (std::ranges::count(sent, milestone) > 0) continue;
    sent.push_back(milestone);
    // Recorded before the sends, which favours a missed event over a repeated one.
    PersistenceManager::SetRecord(PersistedTypes::SendPlaytimeEvents, sent);
    // 600 gives "pt10" and 6000 gives "pt100".
    const std::string name = fmt::format("pt{}", milestone / 60);
    sdk::Attribution::SendEvent(name);
    AnalyticsManager::SendEvent(name);
  }
}

Routine CountTime() {
  for (;;) {
    co_await Seconds(1);
    const int total = PersistenceManager::Get(PersistedTypes::CumulativePlaytimeInSeconds) + 1;
    PersistenceManager::Set(PersistedTypes::CumulativePlaytimeInSeconds, total);
    SendDueMilestones(total);
  }
}

}  // namespace

void PlaytimeCounter::AddSelf() {
  const auto initialize = [](const InitializeCallback& callback) {
    // CountTime never finishes, so it runs as a routine and the callback follows without waiting
    // for it.
    StartRoutine(kForever, CountTime());
    callback(InitializableType::PlaytimeCounter);
  };
  Initializer::AddToInitializables(
      {InitializableType::PlaytimeCounter, {InitializableType::AnalyticsCore}, initialize});
}

}  // namespace belay::inline framework
