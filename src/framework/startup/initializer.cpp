/*
 * Starts registered modules in dependency order and reports when they are done. Initialize starts
 * the items that await nothing; when one calls back, Complete marks it, tells its listeners,
 * checks whether a stage has been reached, removes its type from the other items' lists and starts
 * those left with an empty list. The steps share the one Pipeline from State(), which has no lock,
 * so completions must not arrive on several threads at once.
 */
#include "framework/startup/initializer.h"

#include <map>

#include "analytics/analytics_manager.h"
#include "analytics/attribution_helper.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"

namespace belay::inline framework {
namespace {

using enum InitializationMode;
using enum InitializationStatus;

struct Entry : InitializableItem {
  InitializationStatus status = NotStarted;
  double startTime = 0;

  bool Holds() const { return Mode == HoldLoadingScreen; }
};

struct Pipeline {
  std::vector<Entry> entries;
  std::map<InitializableType, Event<>> callbacks;
  // Mode and seconds by type name, in order of completion.
  Parameters durations;
  Action holderComplete;
  Action unHoldComplete;
  bool started = false;
  bool holdersDone = false;
  bool allDone = false;
  double startTime = 0;
};

Pipeline& State() {
  static Pipeline pipeline;
  return pipeline;
}

double Now() { return Time::SinceStart(TimeBase::Real); }

// The pointer stays valid once the pipeline has started, because no entry is added after that.
Entry* Find(InitializableType type) {
  const auto entry = std::ranges::find(State().entries, type, &Entry::SelfType);
  return entry != State().entries.end() ? &*entry : nullptr;
}

void RaiseProgress() {
  const auto& entries = State().entries;
  const auto holders = std::ranges::count_if(entries, &Entry::Holds);
  // Items under way count as started: with 4 holders, 1 of them not started, the progress is 1 -
  // 1/4 = 0.75. With no holders it is 1, which avoids a division by zero.
  const auto waiting =
      std::ranges::count_if(entries, [](const Entry& e) { return e.Holds() && e.status == NotStarted; });
  Initializer::OnInitializerProgress.Raise(holders > 0 ? 1 - static_cast<float>(waiting) / holders : 1);
}

void SendCompleted(InitializationMode mode) {
  // Both stages are timed from Initialize, so the second duration includes the first.
  const double duration = Now() - State().startTime;
  AnalyticsManager::SendEvent("initialization_completed",
                              {{"duration", TimeSpan{duration}},
                               {"realInitTime", FormatNumber(static_cast<float>(State().startTime))},
                               {"realDuration", FormatNumber(static_cast<float>(duration))},
                               {"nativeStartupTime", "-1"},
                               {"nativeTimeSinceLaunch", "-1"},
                               {"mode", mode}});
}

void CheckCompletion() {
  Pipeline& state = State();
  const auto isDone = [](const Entry& entry) { return entry.status == Completed; };
  // The flags make each stage fire once. The second can't come before the first, since everything
  // being done implies that the holders are.
  if (!state.holdersDone && std::ranges::all_of(state.entries, [&](auto& e) { return !e.Holds() || isDone(e); })) {
    state.holdersDone = true;
    SendCompleted(HoldLoadingScreen);
    Invoke(state.holderComplete);
  } else if (!state.allDone && std::ranges::all_of(state.entries, isDone)) {
    state.allDone = true;
    SendCompleted(UnHoldLoadingScreen);
    AnalyticsManager::SendEvent("initialization_durations", state.durations);
    Invoke(state.unHoldComplete);
  }
}

// Items that await each other in a ring are listed once round, not followed for ever.
void GatherAwaited(InitializableType type, std::vector<InitializableType>& path,
                   std::vector<InitializableType>& types) {
  const Entry* entry = Find(type);
  if (!entry) return;
  // A type reached by two routes is listed twice: if A awaits B and C, and both await D, the
  // result is B, D, C, D. Just the current path is checked, which is enough to stop at a ring.
  for (InitializableType awaited : entry->AwaitedTypes) {
    types.push_back(awaited);
    if (std::ranges::count(path, awaited) > 0) continue;
    path.push_back(awaited);
    GatherAwaited(awaited, path, types);
    path.pop_back();
  }
}

void Complete(InitializableType type);

// An item that calls back at once starts the next wave from inside this walk.
void StartReadyItems() {
  for (Entry& entry : State().entries) {
    if (entry.status != NotStarted || !entry.AwaitedTypes.empty()) continue;
    entry.startTime = Now();
    // Set before the call, because work that completes at once walks the entries again and would
    // otherwise start this one twice.
    entry.status = InProgress;
    CallGuarded(entry.Initializable, Complete);
  }
}

void Complete(InitializableType type) {
  Entry* entry = Find(type);
  // A call with a type that was never added changes nothing.
  if (!entry) return;
  // Set before the listeners run, so that IsInitCompleted already says true to them.
  entry->status = Completed;
  State().callbacks[type].Raise();
  // Raised before the next wave starts, so items freed by this completion still count as waiting.
  if (entry->Holds()) RaiseProgress();
  CheckCompletion();

  State().durations.Set(EnumName(type), fmt::format("{}:{}", entry->Mode, FormatFixed(Now() - entry->startTime, 1)));
  for (Entry& other : State().entries) std::erase(other.AwaitedTypes, type);
  StartReadyItems();
}

}  // namespace

void Initializer::AddToInitializables(InitializableItem item) {
  if (State().started || Find(item.SelfType))
    return Log::Error("[Initializer] {} is added twice or late", item.SelfType);
  std::erase(item.AwaitedTypes, InitializableType::None);
  State().entries.push_back({std::move(item)});
}

void Initializer::Initialize(Action callback) {
  Pipeline& state = State();
  if (state.started) return Log::Error("[Initializer] The start-up runs once");
  state.unHoldComplete = std::move(callback);
  state.started = true;
  state.startTime = Now();
  RaiseProgress();
  // A type that was never added can't complete, so an item awaiting it would never start.
  for (Entry& entry : state.entries) std::erase_if(entry.AwaitedTypes, [](auto type) { return !Find(type); });
  StartReadyItems();
}

void Initializer::RegisterHolderInitializationComplete(Action callback) {
  State().holderComplete = std::move(callback);
}

void Initializer::RegisterInitializationCompleteCallback(InitializableType type, Action callback) {
  State().callbacks[type].Subscribe(kForever, std::move(callback));
}

InitializationStatus Initializer::GetInitializationStatus(InitializableType type) {
  return Find(type) ? Find(type)->status : NotStarted;
}

bool Initializer::IsInitCompleted(InitializableType type) { return GetInitializationStatus(type) == Completed; }

InitializationMode Initializer::GetInitializationModeForDynamics() {
  return AttributionHelper::IsValueSet() ? HoldLoadingScreen : UnHoldLoadingScreen;
}

InitializationMode Initializer::GetInitializationModeForType(InitializableType type) {
  return Find(type) ? Find(type)->Mode : HoldLoadingScreen;
}

// Reads the live lists, which shrink as types complete, so the whole chain shows only until the
// start-up runs.
std::vector<InitializableType> Initializer::GetAllAwaitedTypes(InitializableType type) {
  std::vector<InitializableType> types;
  std::vector<InitializableType> path{type};
  GatherAwaited(type, path, types);
  return types;
}

void Initializer::AssignNonWaitedInitializables() {
  for (Entry& entry : State().entries) {
    // The awaited types are gathered through the whole chain, so the order of the entries doesn't
    // matter: if A awaits B, B awaits C and C doesn't hold, A and B both stop holding.
    for (InitializableType awaited : GetAllAwaitedTypes(entry.SelfType)) {
      if (GetInitializationModeForType(awaited) == UnHoldLoadingScreen) entry.Mode = UnHoldLoadingScreen;
    }
  }
}

void Initializer::DebugInitTree() {
  std::string text;
  for (const Entry& entry : State().entries) {
    std::vector<std::string> awaited;
    for (InitializableType type : GetAllAwaitedTypes(entry.SelfType)) {
      if (std::ranges::count(awaited, EnumName(type)) == 0) awaited.push_back(EnumName(type));
    }
    text += fmt::format("Initializable: {} \nAwaited Types: {} \nMode: {} \n------------------------------------ \n",
                        entry.SelfType, Join(awaited, ","), entry.Mode);
  }
  Log::Debug("{}", text.empty() ? "No Initializables found" : text);
}

void Initializer::DebugInitializerStatuses() {
  std::string text;
  for (const Entry& entry : State().entries)
    text += fmt::format("{}: {} : {}\n", entry.SelfType, entry.status, entry.Mode);
  Log::Debug("{}", text);
}

}  // namespace belay::inline framework
