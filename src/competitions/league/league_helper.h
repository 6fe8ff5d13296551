#pragma once

#include <array>

#include "competitions/league/league_data.h"
#include "engine/core/event.h"
#include "engine/core/parameters.h"
#include "framework/events/level_event_handler_name.h"
#include "framework/events/level_event_key.h"
#include "framework/inventory/reward_data.h"
#include "meta/profile/profile_helper.h"

namespace belay::competitions {

// The running league, of whichever tournament type: trophies, the board, its rewards and its analytics.
class LeagueHelper {
 public:
  // Its place among the level event handlers.
  static constexpr LevelEventHandlerName kHubName{"LeagueHelper"};
  // Trophies for a won level, before multipliers.
  static constexpr int PROGRESS_AMOUNT = 10;
  static constexpr int SURVIVOR_PROGRESS_AMOUNT = 5;
  // The trophies of a won level, while a tournament runs.
  static constexpr LevelEventKey<int> ProgressAmountKey{"league_progress_amount"};

  static inline constinit Event<> OnNewLeagueStart;

  static void RegisterToGameEventHub();
  // Books one win and returns the trophies added.
  static int AddProgress(float multiplierAmount);

  // Best first, with the player ahead on a tie. `forPrevProgress` adds a second row for the player, as before the
  // last win. Computed anew on every call.
  static std::vector<LeagueViewData> GetRankings(bool forPrevProgress);
  // The player's 0-based place.
  static int GetUserIndex();
  static void PrintRankings(const std::vector<LeagueViewData>& rankings);

  static std::vector<std::string> GetFakeNames(int leagueId, LeagueType leagueType, int count);
  static std::vector<int> GetRandomBotAvatarItems(meta::AvatarElementType type, int count);

  // Coins, then boosters, for a 1-based place.
  static std::array<RewardData, 2> GetWeekReward(int boardOrder);
  static InventoryItemType GetWeekBoosterRewardType();

  static void SendTrophyLeague(bool isStart);
  static std::string GetLeagueInfoForAnalytics();

  static LeagueType GetLeagueType();
  static LeagueType GetPrevLeagueType();
  static int GetLeagueTotalProgress();
  static int LeagueDifficulty();
  static void ForceSetLeagueType(LeagueType tier);
  static void ForceSetPrevLeagueType(LeagueType tier);
  static void ForceSetLeagueTotalProgress(int trophies);
  static bool IsNotificationAvailable() { return false; }

  // Gives a save from before progress segments its first one.
  static void MigrateSegmentation();
  static void MigrateLeagueAvatarsIfNeeded();

 private:
  static void OnLevelSuccessGather(Parameters& parameters);
  static void SendProgressAnalytics(int progressAmount, float multiplierAmount);
};

}  // namespace belay::competitions
