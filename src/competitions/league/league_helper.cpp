/*
 * Runs the player's side of a league: credits trophies for a won level, ranks the player among the
 * bots, makes up the bots' names and avatars, picks prizes and reports to analytics. The state
 * lives in the saved league of TournamentDataHelper, read through League() and changed mostly
 * through ChangeLeague. Bots' scores are worked out anew by each GetRankings call, so a rank holds
 * only for the moment it was asked for.
 */
#include "competitions/league/league_helper.h"

#include "analytics/analytics_manager.h"
#include "competitions/league/bot_progress.h"
#include "competitions/tournament/tournament_data_helper.h"
#include "competitions/tournament/tournament_helper.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "framework/events/game_controller_data.h"
#include "framework/events/game_event_hub.h"
#include "framework/time/date_time_utils.h"
#include "gameplay/progress/current_level.h"
#include "live_events/multipliers/multiplier_manager.h"

namespace belay::competitions {
namespace {

using meta::ProfileHelper;

// How many bots go by a generic name, both ends included. By tier.
constexpr std::pair<int, int> genericUsernameByLeagueRatio[] = {{15, 30}, {10, 20}, {0, 10}, {0, 10}, {0, 5}, {0, 5}};

const LeaguePersistedData& League() { return TournamentDataHelper::GetPersistedData(); }

// Edits a copy and stores it whole, so the setter sees each change as one step. The callback must
// not call ChangeLeague itself, as the outer copy was taken earlier and would overwrite the inner
// change.
void ChangeLeague(const std::function<void(LeaguePersistedData&)>& change) {
  LeaguePersistedData league = League();
  change(league);
  TournamentDataHelper::SetPersistedData(std::move(league));
}

// Covers saved lists that are shorter than the data file's list of bots.
template <class T>
T ItemOr(const std::vector<T>& items, int index, T fallback) {
  return index < std::ssize(items) ? items[index] : fallback;
}

// Indexed by the number of the tournament type, so the names must keep the order of that enum.
std::string EventName() {
  constexpr const char* kNames[] = {"tournament_1", "tournament_2", "trophy_league"};
  return kNames[static_cast<int>(TournamentHelper::GetActiveTournamentType())];
}

// Joins league id, tier, number of prize rows, join time and end time, so "4,2,3,1000,2000" is
// league 4 in tier 2 with 3 prize rows. A missing data file gives 0 rows.
std::string LeagueInfo(int64_t endSeconds) {
  const TournamentEventData* file = TournamentDataHelper::GetEventData();
  return fmt::format("{},{},{},{},{}", League().LeagueId, static_cast<int>(League().LeagueType),
                     file ? file->EndInfo.size() : 0, League().JoinTimeSeconds, endSeconds);
}

}  // namespace

// Registers for the gather step, which runs before any distribute step, so that the trophies won
// are in the parameters by the time distribute handlers read them.
void LeagueHelper::RegisterToGameEventHub() {
  GameEventHubHelper::Register(kForever, GameEventType::LevelSuccess,
                               {.gather = OnLevelSuccessGather, .name = &kHubName});
}

// With no league running or a skipped level, the key stays unset and is not set to 0. A win
// without a multiplier counts once.
void LeagueHelper::OnLevelSuccessGather(Parameters& parameters) {
  if (!TournamentHelper::IsAnyTournamentActive() || GameParameters::CompleteType.Get(parameters) == GameEndType::Skip)
    return;
  ProgressAmountKey.Set(parameters,
                        AddProgress(live_events::MultiplierGameEventKeys::MultiplierAmount.GetOr(parameters, 1)));
}

// Rounds up after multiplying, so a base of 5 at 1.5 gives 8 trophies.
int LeagueHelper::AddProgress(float multiplierAmount) {
  const int difficulty = TournamentDataHelper::GetDifficulty(true);
  const bool survivor = GameControllerData::GetActiveGameType() == GameType::SurvivorMode;
  const int trophies = CeilToInt((survivor ? SURVIVOR_PROGRESS_AMOUNT : PROGRESS_AMOUNT) * multiplierAmount);

  ChangeLeague([&](LeaguePersistedData& league) {
    // A new difficulty opens a new segment, which ends the one before it. Only the last segment is
    // compared, so going from 2 to 3 and back to 2 leaves three segments.
    if (league.PartialData.empty() || league.PartialData.back().Difficulty != difficulty) {
      league.PartialData.push_back(
          {.Difficulty = difficulty, .startSeconds = DateTimeUtils::GetSecondsSinceEpochUTC()});
    }
    std::vector<int>& wins = league.PartialData.back().dailyProgress;
    // A saved list may be shorter than a week, and the weekday index below would then run past its
    // end. The added days start at 0.
    wins.resize(kDaysPerWeek);
    ++wins[league.TournamentType == TournamentType::Tournament3 ? DateTimeUtils::GetDayOfWeekUTC() : 0];
    // Kept before the total grows, so that GetRankings can show where the player stood before this
    // win.
    league.PrevTotalProgress = league.TotalProgress;
    league.TotalProgress += trophies;
  });
  // Sent after the change is stored, so the score and rank it reports include this win.
  SendProgressAnalytics(trophies, multiplierAmount);
  return trophies;
}

// With forPrevProgress the player appears twice, with the new and the former total. Totals of 50
// and 40 against bots at 50 and 40 sort as player, bot, player, bot. Without a data file only the
// player's rows come back.
std::vector<LeagueViewData> LeagueHelper::GetRankings(bool forPrevProgress) {
  const TournamentEventData* file = TournamentDataHelper::GetEventData();
  const LeaguePersistedData& league = League();

  // The player goes in first, which the stable sort turns into winning every tie.
  std::vector<LeagueViewData> rows{{.Name = "User", .Progress = league.TotalProgress, .IsUser = true}};
  if (forPrevProgress) rows.push_back({.Name = "User", .Progress = league.PrevTotalProgress, .IsUser = true});
  for (int i = 0; file && i < std::ssize(file->BotInfo); ++i) {
    const int id = CommonDataOf(file->BotInfo[i]).Id;
    rows.push_back({.Id = id,
                    .Name = ItemOr(league.BotNames, i, fmt::format("Player{}", id)),
                    .Icon = ItemOr(league.BotIcons, i, 0),
                    .Frame = ItemOr(league.BotFrames, i, 0),
                    .Progress = TournamentBotProgressHelper::GetProgressForBot(i, league)});
  }
  std::ranges::stable_sort(rows, std::greater(), &LeagueViewData::Progress);
  return rows;
}

// Counts from 0, so the reports add 1. The player's row is always there to be found. Each call
// scores every bot again, so keep the result if it is needed twice.
int LeagueHelper::GetUserIndex() {
  const std::vector<LeagueViewData> rows = GetRankings(false);
  return static_cast<int>(std::ranges::find_if(rows, &LeagueViewData::IsUser) - rows.begin());
}

void LeagueHelper::PrintRankings(const std::vector<LeagueViewData>& rankings) {
  Log::Info("--- ");
  Log::Info("--- Join Time: {}", League().JoinTimeSeconds);
  Log::Info("--- Current Time: {}", DateTimeUtils::GetSecondsSinceEpochUTC());
  for (const LeagueViewData& row : rankings) {
    Log::Info("--- Name: {} Progress: {} IsUser: {}", row.Name, row.Progress, row.IsUser);
  }
}

// Takes a random number of generic names first and fills up from a name list. Names are unique
// within the result, since choose drops repeats.
std::vector<std::string> LeagueHelper::GetFakeNames(int leagueId, LeagueType leagueType, int count) {
  Random& random = Random::Game();
  std::vector<std::string> names;
  const auto choose = [&](std::string_view name) {
    if (std::ranges::find(names, name) == names.end()) names.emplace_back(name);
  };

  const auto [fewest, most] = genericUsernameByLeagueRatio[static_cast<int>(leagueType)];
  // Range leaves out its upper end, hence the + 1: the first tier draws 15 to 30, cut to count if
  // that is smaller.
  const int genericCount = std::min(random.Range(fewest, most + 1), count);
  // Goes on until enough different names have come up, so ProfileHelper must have that many to
  // give besides the player's own.
  while (std::ssize(names) < genericCount) {
    if (const std::string name = ProfileHelper::GetRandomName(); name != ProfileHelper::GetPlayerName()) choose(name);
  }

  // Leagues take the lists in turn by id. The candidates are views into the loaded text, and
  // choose copies them into strings before it goes. If the list is missing or too short, fewer
  // than count names come back and GetRankings uses "Player" and the id for the rest.
  if (const auto list = Resources::LoadText(BotNameListPath(leagueId % kBotNameListCount))) {
    std::vector<std::string_view> candidates = Split(*list, '\n');
    random.Shuffle(candidates);
    for (size_t i = 0; i < candidates.size() && std::ssize(names) < count; ++i) choose(candidates[i]);
  }
  // Mixes the generic names in, which would otherwise all go to the first bots.
  random.Shuffle(names);
  return names;
}

std::vector<int> LeagueHelper::GetRandomBotAvatarItems(meta::AvatarElementType type, int count) {
  std::vector<int> items(count);
  std::ranges::generate(
      items, type == meta::AvatarElementType::Icon ? ProfileHelper::GetRandomIcon : ProfileHelper::GetRandomFrame);
  return items;
}

// Matches boardOrder against the Rank of each prize row. With no file or no such row the amounts
// stay at the defaults of EndInfo, and the caller still gets two rewards.
std::array<RewardData, 2> LeagueHelper::GetWeekReward(int boardOrder) {
  EndInfo prize;
  if (const TournamentEventData* file = TournamentDataHelper::GetEventData()) {
    const auto row = std::ranges::find(file->EndInfo, boardOrder, &EndInfo::Rank);
    if (row != file->EndInfo.end()) prize = *row;
  }
  return {RewardData{InventoryItemType::Currency1, prize.CoinRewardAmount},
          RewardData{GetWeekBoosterRewardType(), prize.BoosterRewardAmount}};
}

// An odd id gives Booster2 and an even one Booster1, so consecutive leagues alternate.
InventoryItemType LeagueHelper::GetWeekBoosterRewardType() {
  return League().LeagueId % 2 != 0 ? InventoryItemType::Booster2 : InventoryItemType::Booster1;
}

void LeagueHelper::SendTrophyLeague(bool isStart) {
  // This feeds is_tournament_success, which therefore tells whether the same type of tournament
  // came twice running and says nothing of the player's rank.
  const bool repeated = TournamentHelper::GetPreviousTournamentType() == TournamentHelper::GetActiveTournamentType();
  AnalyticsManager::SendEvent(EventName(), {{"type", isStart ? "start" : "end"},
                                            {"league_info", LeagueInfo(League().EndTimeSeconds)},
                                            {"league_score", std::to_string(League().TotalProgress)},
                                            {"league_rank", std::to_string(GetUserIndex() + 1)},
                                            {"is_tournament_success", repeated ? 1 : 0}});
}

void LeagueHelper::SendProgressAnalytics(int progressAmount, float multiplierAmount) {
  AnalyticsManager::SendEvent(EventName() + "_progress", {{"level_type", gameplay::CurrentLevelType()},
                                                          {"league_info", GetLeagueInfoForAnalytics()},
                                                          {"league_score", std::to_string(League().TotalProgress)},
                                                          {"league_rank", std::to_string(GetUserIndex() + 1)},
                                                          {"multiplier", FormatFixed(multiplierAmount, 1)},
                                                          {"trophies_earned", progressAmount}});
}

// Gives the end of the current week as the end time, whereas SendTrophyLeague gives the one saved
// with the league.
std::string LeagueHelper::GetLeagueInfoForAnalytics() { return LeagueInfo(DateTimeUtils::GetEndOfWeekTimestamp()); }

LeagueType LeagueHelper::GetLeagueType() { return League().LeagueType; }

LeagueType LeagueHelper::GetPrevLeagueType() { return League().PrevLeagueType; }

int LeagueHelper::GetLeagueTotalProgress() { return League().TotalProgress; }

// Gives the difficulty of the last segment, which stays as it was until a win under another
// difficulty opens a new one.
int LeagueHelper::LeagueDifficulty() {
  return League().PartialData.empty() ? TournamentDataHelper::GetDifficulty(true)
                                      : League().PartialData.back().Difficulty;
}

void LeagueHelper::ForceSetLeagueType(LeagueType tier) {
  ChangeLeague([&](LeaguePersistedData& league) { league.LeagueType = tier; });
}

void LeagueHelper::ForceSetPrevLeagueType(LeagueType tier) {
  ChangeLeague([&](LeaguePersistedData& league) { league.PrevLeagueType = tier; });
}

// Sets only the current total. The former total and the counted wins stay as they are, so the
// bots' scores do not follow.
void LeagueHelper::ForceSetLeagueTotalProgress(int trophies) {
  ChangeLeague([&](LeaguePersistedData& league) { league.TotalProgress = trophies; });
}

// Carries the wins of an old save, which has no segments, into the first default one. Without a
// segment GetProgressForBot has nothing to add up and each bot would stand at 0. Once segments
// exist, further calls do nothing.
void LeagueHelper::MigrateSegmentation() {
  if (!League().PartialData.empty()) return;
  ChangeLeague([](LeaguePersistedData& league) {
    league.PartialData = TournamentDataHelper::GetDefaultPartialData();
    league.PartialData[0].dailyProgress = league.DailyLevelProgress;
    league.PartialData[0].dailyProgress.resize(kDaysPerWeek);
  });
}

// Changes nothing itself: it only sends the league through the setter again, so any icons have to
// be filled in there.
void LeagueHelper::MigrateLeagueAvatarsIfNeeded() {
  if (League().BotIcons.empty()) TournamentDataHelper::SetPersistedData(League());
}

}  // namespace belay::competitions
