/*
 * Works out the factor on event rewards, grants the timed x2 item and runs the queue of tokens
 * that wait to fly. The factor is computed afresh from the level, the win streak and the inventory
 * on every call. Tokens register first, CollectibleExists then launches them with one completion
 * for the batch, and the arrival that empties the queue invokes it. Init hooks the factor into
 * level starts and ties the queue's life to the scene.
 */
#include "live_events/multipliers/multiplier_manager.h"

#include <climits>

#include "analytics/analytics_manager.h"
#include "competitions/league/league_helper.h"
#include "competitions/tournament/tournament_data_helper.h"
#include "competitions/tournament/tournament_helper.h"
#include "engine/core/routine.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "framework/events/game_event_hub.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/time/date_time_utils.h"
#include "gameplay/progress/current_level.h"
#include "gameplay/progress/level_helper.h"
#include "live_events/multipliers/multiplier_collectibles.h"
#include "live_events/multipliers/win_streak_multiplier_manager.h"
#include "meta/flow/menu_flow_manager_base.h"

namespace belay::live_events {

namespace {

using gameplay::LevelHelper;
using gameplay::LevelType;
using Saved = MultiplierManager::PersistedTypes;

constexpr InventoryItemType kX2 = InventoryItemType::X2Multiplier;
// By level type.
constexpr float kLevelMultipliers[] = {1, 2, 3, 4, 1};
// The search stops before this level, so 999 is the last one it looks at.
constexpr int kLevelSearchLimit = 1000;

// The queue holds handles and owns no token. The one flowAction serves the whole batch.
struct Tokens {
  std::vector<Handle<MultiplierCollectible>> collectibles;
  Action flowAction;
};

Tokens& Queue() {
  static Tokens tokens;
  return tokens;
}

// Level types count only when the config switch is on and the player has reached the configured
// level.
bool DoLevelTypesCount() {
  return MultiplierManager::LevelMultiplierEnabled() &&
         LevelHelper::GetLevelIndex() >= MultiplierManager::LevelMultiplierOpenLevel();
}

void Increment(const PersistedItem<int>& counter) {
  PersistenceManager::Set(counter, PersistenceManager::Get(counter) + 1);
}

// Call it after the counters have gone up, so that the numbers sent include this activation.
void SendX2Start(X2MultiplierSourceType source, int amount) {
  using namespace competitions;
  const auto count = [](const PersistedItem<int>& counter) { return std::to_string(PersistenceManager::Get(counter)); };
  // "-1" stands in every league field while no tournament is active.
  std::string score = "-1", rank = "-1", info = "-1", leagueCount = "-1";
  if (TournamentHelper::IsAnyTournamentActive()) {
    const std::vector<LeagueViewData> rows = LeagueHelper::GetRankings(false);
    const auto user = std::ranges::find_if(rows, &LeagueViewData::IsUser);
    score = std::to_string(TournamentDataHelper::GetPersistedData().TotalProgress);
    // Ranks start at 1: a user in the third row gives 2 + 1 = 3. A user who is not in the rows
    // gives 0.
    rank = std::to_string(user == rows.end() ? 0 : user - rows.begin() + 1);
    info = LeagueHelper::GetLeagueInfoForAnalytics();
    leagueCount = count(Saved::ActivationCountForLeague);
  }
  AnalyticsManager::SendEvent(
      MultiplierGameEventKeys::X2MultiplierStart,
      {{"multiplier_no", PersistenceManager::Get(Saved::ActivationCount)},
       {"multiplier_duration", std::to_string(amount)},
       {"source", source == X2MultiplierSourceType::Rewarded ? "rewarded_ad" : "collection_event"},
       {"league_score", score},
       {"league_rank", rank},
       {"league_info", info},
       {"league_multiplier_no", leagueCount},
       {"collection_multiplier_no", count(Saved::ActivationCountForStarCollection)}});
}

void OnLevelStartGather(Parameters& parameters) {
  MultiplierGameEventKeys::MultiplierAmount.Set(parameters, MultiplierManager::GetTotalMultiplier());
}

void OnSceneUnload(const std::string& /*scene*/) {
  // Drops the waiting completion too, without invoking it, so a flow from the old scene does not
  // go on in the next.
  Queue() = {};
  // Leftover x2 seconds are wiped while the player is below the level that opens the button.
  if (InventoryHelper::GetInventoryItem(kX2) > 0 && !MultiplierManager::IsX2MultiplierButtonOpen()) {
    InventoryHelper::SetInventoryItem(kX2, 0);
  }
}

}  // namespace

void MultiplierManager::Init() {
  GameEventHubHelper::Register(kForever, GameEventType::LevelStart, {.gather = OnLevelStartGather, .name = &kHubName});
  Scenes::OnUnloaded.Subscribe(kForever, OnSceneUnload);
}

float MultiplierManager::GetTotalMultiplier() {
  // A closed gage means a factor of 1, even if x2 seconds are still held. When open, a streak of 3
  // with x2 running on a level whose type gives 2 makes 3 * 2 * 2 = 12.
  if (!IsMultiplierGageOpen(false)) return 1;
  float total = WinStreakMultiplierManager::IsOpen() ? WinStreakMultiplierManager::GetCurrentMultiplierAmount() : 1;
  if (IsX2Active()) total *= X2_MULTIPLIER_AMOUNT;
  return DoLevelTypesCount() ? total * GetLevelMultiplier() : total;
}

int MultiplierManager::GetFirstMultipliedLevel() {
  return std::min({GetFirstNonNormalLevelIndex(), WinStreakMultiplierManager::OpenLevel(), X2MultiplierOpenLevel()});
}

int MultiplierManager::GetFirstNonNormalLevelIndex() {
  // INT_MAX means that there is no such level, and it drops out of the minimum in
  // GetFirstMultipliedLevel.
  if (!DoLevelTypesCount()) return INT_MAX;
  // A level that is found is kept for the rest of the run. A failed search is not kept, so the
  // next call scans again.
  static std::optional<int> first;
  for (int level = 1; !first && level < kLevelSearchLimit; ++level) {
    if (LevelHelper::GetLevelType(level) != LevelType::Normal) first = level;
  }
  return first.value_or(INT_MAX);
}

bool MultiplierManager::IsMultiplierGageOpen(bool isSuccessScreen) {
  // The success screen judges the level before the current index. With 10 as the first multiplied
  // level and an index of 10, the map's gage is open and the success screen's is not.
  return LevelHelper::GetLevelIndex() - (isSuccessScreen ? 1 : 0) >= GetFirstMultipliedLevel();
}

float MultiplierManager::GetLevelTypeMultiplier(LevelType levelType) {
  // The enum's value is the index, so the table must keep the order and the length of LevelType.
  return DoLevelTypesCount() ? kLevelMultipliers[static_cast<int>(levelType)] : 1;
}

float MultiplierManager::GetLevelMultiplier() {
  return kLevelMultipliers[static_cast<int>(gameplay::CurrentLevelType())];
}

bool MultiplierManager::IsX2MultiplierButtonOpen() { return LevelHelper::GetLevelIndex() >= X2MultiplierOpenLevel(); }

bool MultiplierManager::IsX2Active() { return InventoryHelper::GetInventoryItem(kX2, true) > 0; }

bool MultiplierManager::ShouldShowIntro() {
  return meta::MenuFlowManagerBase::IsAfterWin() && LevelHelper::GetLevelIndex() == X2MultiplierOpenLevel();
}

void MultiplierManager::AddX2Multiplier(X2MultiplierSourceType source, int amount, const std::string& analyticsSource) {
  onX2MultiplierActivated.Raise(false, false);
  InventoryHelper::AddInventoryItem(kX2, amount, analyticsSource, "", true);
  Increment(Saved::ActivationCount);
  Increment(Saved::ActivationCountForLeague);
  Increment(Saved::ActivationCountForStarCollection);
  // Only ad grants raise this counter, which the pop-up passes along with its next ad request.
  if (source == X2MultiplierSourceType::Rewarded) Increment(Saved::ActivationCountWithRewarded);
  SendX2Start(source, amount);
}

void MultiplierManager::ReduceX2Delay(bool isGoingToPlayButton) {
  InventoryHelper::ReduceDelayed(kX2, X2_MULTIPLIER_EVENT_TIME);
  onX2MultiplierActivated.Raise(true, isGoingToPlayButton);
}

bool MultiplierManager::CanGiveFreeMultiplier() {
  // The default of -1 lets a new player claim. After a claim on day 100, day 100 gives false and
  // 101 gives true, and a clock set back to 99 gives false as well.
  return PersistenceManager::Get(Saved::FreeMultiplierDay) < DateTimeUtils::GetDayLocal();
}

void MultiplierManager::OnFreeMultiplierGive() {
  PersistenceManager::Set(Saved::FreeMultiplierDay, DateTimeUtils::GetDayLocal());
}

void MultiplierManager::ResetX2MultiplierCountForLeague() {
  PersistenceManager::Set(Saved::ActivationCountForLeague, 0);
}

void MultiplierManager::RegisterCollectible(MultiplierCollectible& collectible) {
  // Register a token once: each arrival removes a single entry, and the flow waits for an empty
  // queue.
  Queue().collectibles.emplace_back(collectible);
}

int MultiplierManager::GetCollectibleCount() { return static_cast<int>(Queue().collectibles.size()); }

bool MultiplierManager::CollectibleExists(Action onComplete) {
  // On false the action is not kept, and the caller has to complete the flow itself.
  if (Queue().collectibles.empty()) return false;
  // Stored before any token sets off, because the last arrival looks for it here.
  Queue().flowAction = std::move(onComplete);
  for (const Handle<MultiplierCollectible>& token : Queue().collectibles) {
    CallAfter(*token, token->startDelay, [token] { token->GoToTarget(); });
  }
  return true;
}

// Runs when a token lands and again when it is destroyed. Only the call that still finds an entry
// raises onDivide, so a factor counts once.
void MultiplierManager::OnCollectibleArriveOnTarget(MultiplierCollectible& collectible) {
  auto& tokens = Queue().collectibles;
  // A token that reports as it is destroyed already reads as absent.
  const auto queued =
      std::ranges::find_if(tokens, [&](const auto& token) { return !token || &*token == &collectible; });
  if (queued != tokens.end()) {
    tokens.erase(queued);
    onDivide.Raise(collectible.multiplyAmount);
  }
  // Stands outside the branch, so a report that finds nothing queued can still release a waiting
  // flow.
  if (tokens.empty()) InvokeOnce(Queue().flowAction);
}

}  // namespace belay::live_events
