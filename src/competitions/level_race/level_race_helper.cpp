/*
 * Runs the race from one persisted record and one race file. Participate stores a start time,
 * names and a difficulty; won levels then reach the record through the level success handler
 * registered in Init. The opponents have no stored progress: their levels are computed from the
 * seconds since the start and their timetables whenever they are asked for. GetRankings merges
 * them with the player, and the end check, the place and the analytics are built on that. Writes
 * to the record go through SetPersistedData, which keeps storage and cache equal.
 */
#include "competitions/level_race/level_race_helper.h"

#include <climits>
#include <numeric>

#include "competitions/level_race/level_race_views.h"
#include "competitions/ui/success/success_screen_banner.h"
#include "config/config_system.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "framework/debug/debug_options.h"
#include "framework/events/game_controller_data.h"
#include "framework/events/game_event_hub.h"
#include "framework/scenes/scene_handler.h"
#include "framework/time/date_time_utils.h"
#include "gameplay/progress/level_helper.h"
#include "meta/flow/dynamic_flow_system.h"
#include "meta/profile/profile_helper.h"

namespace belay::competitions {
namespace {

using gameplay::LevelHelper;
using Helper = LevelRaceHelper;

constexpr int kBannerPriority = 1;
// GetCurrentDifficultyData reads index 0 or 1, so a race file needs both.
constexpr size_t kDifficultyCount = 2;
constexpr const char* kFirstDataPath = "EventData/LevelRace1";

// How many opponents have not chosen a name, for a player below that level.
struct GenericNames {
  // Exclusive: a player at level index 29 uses the first row, one at 30 the second.
  int levelLimit;
  int minimum;
  int maximum;
};
// The INT_MAX row stops the search in GetFakeNames, so it has to stay last.
constexpr GenericNames kGenericUsernameLevelLimits[] = {{30, 2, 3}, {150, 1, 2}, {INT_MAX, 0, 0}};

// Empty until the first GetPersistedData, then a copy of the stored record that spares a read on
// each query.
std::optional<LevelRacePersistedData>& Cache() {
  static std::optional<LevelRacePersistedData> cache;
  return cache;
}

int64_t Now() { return DateTimeUtils::GetSecondsSinceEpochLocal(); }

// Checks the sizes once, so that prizes, difficulties and opponents can later be fetched by index.
// The positive goal also matters to the board, which divides by it.
std::optional<LevelRaceEventData> LoadRace(const std::string& path) {
  auto data = Resources::Load<LevelRaceEventData>(path);
  if (!data) return std::nullopt;
  const auto hasEveryBot = [](const auto& level) { return std::ssize(level.segments) >= Helper::kBotCount; };
  if (data->levelGoal > 0 && std::ssize(data->rankRewards) >= Helper::kRewardedPlaces &&
      data->progress.size() >= kDifficultyCount && std::ranges::all_of(data->progress, hasEveryBot)) {
    return data;
  }
  Log::Error("[level race] {} needs a goal, three prizes and two difficulties of four opponents", path);
  return std::nullopt;
}

const std::vector<int>& LevelTimesOf(int botIndex) {
  return Helper::GetCurrentDifficultyData().segments.at(botIndex).segmentLevelTimes;
}

std::string NameOf(size_t botIndex) {
  const auto& names = Helper::GetPersistedData().names;
  return names && botIndex < names->size() ? (*names)[botIndex] : "";
}

// Counts the player as well as the opponents. Once three racers have reached the goal, no prize is
// left to win.
bool IsDecided(const std::vector<LevelRaceStanding>& rows) {
  const auto hasFinished = [](const LevelRaceStanding& row) { return row.levels >= Helper::GetLevelGoal(); };
  return std::ranges::count_if(rows, hasFinished) >= Helper::kRewardedPlaces;
}

bool IsPlayerAheadOf(int botIndex) {
  const LevelRacePersistedData& race = Helper::GetPersistedData();
  const int botLevels = Helper::GetProgressForBot(botIndex);
  // On equal levels the player leads while the goal is not reached. At the goal the earlier finish
  // decides, and an equal second goes to the opponent.
  if (race.levelsPassed != botLevels) return race.levelsPassed > botLevels;
  return botLevels < Helper::GetLevelGoal() || race.lastProgressSeconds < Helper::GetFinishSecondsForBot(botIndex);
}

// The opponents without a prize show where they were when the winner finished.
void FreezeLosers(std::vector<LevelRaceStanding>& rows) {
  const LevelRacePersistedData& race = Helper::GetPersistedData();
  // Seconds from the start to the first finish, whoever made it. An opponent's comes from its
  // timetable, as nothing records when it finished.
  const int winnerDuration = rows[0].IsPlayer() ? static_cast<int>(race.lastProgressSeconds - race.startSeconds)
                                                : Helper::GetFinishDurationForBot(rows[0].botIndex);
  LevelRaceStanding& fourth = rows[3];
  LevelRaceStanding& fifth = rows[4];
  for (LevelRaceStanding* row : {&fourth, &fifth}) {
    // The player's levels are real wins and are not rolled back.
    if (!row->IsPlayer()) row->levels = Helper::GetProgressForBot(row->botIndex, winnerDuration);
  }
  // Rolling back can upset the order. If the fourth is an opponent with 12 levels now but 8 at the
  // winner's finish, and the player is fifth with 10, the two change places.
  if (fourth.levels < fifth.levels) std::swap(fourth, fifth);
}

}  // namespace

std::string LevelRaceFeatureData::DataPath() {
  return fmt::format("EventData/LevelRace{}", ConfigSystem::GetInt(ConfigKey::LevelRaceJson));
}

bool LevelRaceFeatureData::ShouldShowIntroAtFlow(int level) {
  // With an open level of 6 this holds at any level; otherwise at 16, 28, 40 and so on.
  return Helper::OpenLevel() == 6 || (level > 15 && (level - 16) % 12 == 0);
}

void LevelRaceHelper::Init() {
  SceneHandler::OnSceneUnload.Subscribe(kForever, [](SceneType) {
    // Drops a running race once the feature is switched off or the open level lies above the
    // player's, so that it is not left waiting without an entry.
    if (IsJoined() && !IsOpen()) ResetRace();
  });
  const auto offerBanner = [](Parameters& parameters) {
    if (!ShouldShowCompleteBanner()) return;
    OfferSuccessBanner(parameters, "banner_level_race", {kBannerPriority, BuildLevelRaceCompleteBanner});
  };
  const auto countWin = [](const Parameters& parameters) {
    // A skipped level is no win and does not move the player.
    if (GameParameters::CompleteType.Get(parameters) != GameEndType::Skip) TryAddProgress();
  };
  GameEventHubHelper::Register(kForever, GameEventType::LevelSuccess,
                               {.gather = offerBanner, .distribute = countWin, .name = &kHubName});
  DebugCategory::Named("Level Race").AddInt("LevelRaceProgress", GetLevelsPassed, SetLevelRaceProgress);
}

bool LevelRaceHelper::IsEnable() { return ConfigSystem::GetBool(ConfigKey::LevelRaceEnabled); }

int LevelRaceHelper::OpenLevel() { return ConfigSystem::GetInt(ConfigKey::LevelRaceOpenLevel); }

bool LevelRaceHelper::IsEntryLevelPassed() { return LevelHelper::GetLevelIndex() >= OpenLevel(); }

const LevelRaceEventData& LevelRaceHelper::GetEventData() {
  static std::string loadedPath;
  static LevelRaceEventData data;
  const std::string path = LevelRaceFeatureData::DataPath();
  // The exchange stores the new path and compares the old one, so a file is loaded when the
  // configured number changes and not on each call. A failed load is remembered in the same way
  // and not repeated for that path.
  if (std::exchange(loadedPath, path) != path) {
    std::optional<LevelRaceEventData> loaded = LoadRace(path);
    if (!loaded && path != kFirstDataPath) loaded = LoadRace(kFirstDataPath);
    data = loaded.value_or(LevelRaceEventData());
  }
  return data;
}

const LevelRaceBotDifficultyData& LevelRaceHelper::GetCurrentDifficultyData() {
  return GetEventData().progress.at(GetPersistedData().difficulty > 0 ? 1 : 0);
}

const LevelRacePersistedData& LevelRaceHelper::GetPersistedData() {
  if (!Cache()) {
    // The first read goes through SetPersistedData to fill the cache, which also writes the record
    // back. The returned reference shows later writes, so copy the record before changing it, as
    // SetLevelRaceProgress does.
    SetPersistedData(PersistenceManager::GetRecord<LevelRacePersistedData>(PersistedTypes::LevelRacePersistedData));
  }
  return *Cache();
}

void LevelRaceHelper::SetPersistedData(LevelRacePersistedData record) {
  // Has to come before the move, which empties the record's strings and names.
  PersistenceManager::SetRecord(PersistedTypes::LevelRacePersistedData, record);
  Cache() = std::move(record);
}

void LevelRaceHelper::Participate() {
  const bool isVeteran = LevelHelper::GetLevelIndex() >= LevelRaceFeatureData::DIFFICULTY_LIMIT_LEVEL;
  // Fields not named here take their defaults, so levels and last progress start at 0. The
  // difficulty is fixed at joining: passing level 11 during the race does not bring faster
  // opponents.
  SetPersistedData({.startSeconds = Now(),
                    .state = LevelRaceState::InRace,
                    .names = GetFakeNames(),
                    .raceUuid = NewGuid(),
                    .difficulty = isVeteran ? 1 : 0});
  // Raised after the record is stored, so listeners already see the new race.
  OnRaceStart.Raise();
}

bool LevelRaceHelper::TryAddProgress() {
  // Wins after the goal are not counted, which keeps lastProgressSeconds at the moment of the
  // finish. IsPlayerAheadOf and FreezeLosers rely on that.
  if (!IsJoined() || GetLevelsPassed() >= GetLevelGoal()) return false;
  SetLevelRaceProgress(GetLevelsPassed() + 1);
  return true;
}

void LevelRaceHelper::SetLevelRaceProgress(int levels) {
  if (!IsJoined()) return;
  LevelRacePersistedData race = GetPersistedData();
  race.levelsPassed = levels;
  race.lastProgressSeconds = Now();
  SetPersistedData(std::move(race));
}

int LevelRaceHelper::GetPassedSeconds() {
  // The cap stops the opponents when time runs out and keeps the remaining time from going below
  // 0. A clock set back before the start gives a negative value, which GetProgressForBot treats as
  // no progress.
  return static_cast<int>(std::min<int64_t>(GetRaceDuration(), Now() - GetPersistedData().startSeconds));
}

bool LevelRaceHelper::IsEnded() {
  // Ask this for a joined race: an empty record starts at second 0, so its time has long run out.
  return GetRemainingSeconds() <= 0 || IsDecided(GetRankings()) || GetLevelsPassed() >= GetLevelGoal();
}

std::vector<std::string> LevelRaceHelper::GetFakeNames() {
  const std::string list = Resources::LoadText("FakeNames").value_or("");
  // The entries are views into the text above, which must therefore outlive them.
  std::vector<std::string_view> chosen = Split(list, '\n');
  std::erase(chosen, "");
  Random::Game().Shuffle(chosen);

  const GenericNames* generic = kGenericUsernameLevelLimits;
  while (generic->levelLimit != INT_MAX && generic->levelLimit <= LevelHelper::GetLevelIndex()) ++generic;
  const int genericCount = Random::Game().Range(generic->minimum, generic->maximum + 1);

  std::vector<std::string> names;
  // Generic names fill the first slots, which belong to the leading opponents, and also stand in
  // when the list runs out. A duplicate, or a generic name equal to the player's, is dropped and
  // drawn again, so the loop ends only with four different names.
  while (std::ssize(names) < kBotCount) {
    const bool isGeneric = std::ssize(names) < genericCount || chosen.empty();
    std::string name = isGeneric ? meta::ProfileHelper::GetRandomName() : std::string(chosen.back());
    if (!isGeneric) chosen.pop_back();
    if (isGeneric && name == meta::ProfileHelper::GetPlayerName()) continue;
    if (std::ranges::count(names, name) == 0) names.push_back(std::move(name));
  }
  return names;
}

int LevelRaceHelper::GetProgressForBot(int botIndex, std::optional<int> passedSecondsOverride) {
  const std::vector<int>& times = LevelTimesOf(botIndex);
  int passed = passedSecondsOverride.value_or(GetPassedSeconds());
  int levels = 0;
  // Spends the passed time block by block. With a goal of 15, times of 60, 120 and 200 and 500
  // seconds passed, the first block takes 300 for 5 levels, the remaining 200 buy 1 level at 120,
  // and the result is 6. Whole blocks alone count, so the goal must be a multiple of 5 for an
  // opponent to reach it.
  for (int block = 0; block < GetLevelGoal() / BOT_SEGMENT && block < std::ssize(times); ++block) {
    if (passed <= 0 || times[block] <= 0) break;
    const int won = std::min(passed / times[block], BOT_SEGMENT);
    levels += won;
    passed -= won * times[block];
    if (won < BOT_SEGMENT) break;
  }
  return levels;
}

int LevelRaceHelper::GetFinishDurationForBot(int botIndex) {
  const std::vector<int>& times = LevelTimesOf(botIndex);
  // Times of 60, 120 and 200 give 5 * 380 = 1900 seconds. This agrees with GetProgressForBot when
  // the list holds one positive time for each block up to the goal, as the sum takes in every
  // entry.
  return BOT_SEGMENT * std::accumulate(times.begin(), times.end(), 0);
}

int64_t LevelRaceHelper::GetFinishSecondsForBot(int botIndex) {
  return GetPersistedData().startSeconds + GetFinishDurationForBot(botIndex);
}

std::vector<LevelRaceStanding> LevelRaceHelper::GetRankings() {
  std::vector<LevelRaceStanding> rows;
  for (int bot = 0; bot < kBotCount; ++bot) rows.push_back({0, NameOf(bot), GetProgressForBot(bot), bot});
  // The opponents are already in order, so the player goes in front of the first one he leads, or
  // to the end if he leads none.
  rows.insert(std::ranges::find_if(rows, IsPlayerAheadOf, &LevelRaceStanding::botIndex),
              {0, USER_NAME, GetLevelsPassed(), LevelRaceStanding::kPlayer});
  if (IsDecided(rows)) FreezeLosers(rows);
  // Numbered last, because the insertion and FreezeLosers both move rows.
  for (int place = 0; LevelRaceStanding & row : rows) row.place = place++;
  return rows;
}

int LevelRaceHelper::GetUserRank() {
  const std::vector<LevelRaceStanding> rows = GetRankings();
  // GetRankings puts the player in each result, so the search cannot come up empty.
  return std::ranges::find_if(rows, &LevelRaceStanding::IsPlayer)->place;
}

std::string LevelRaceHelper::GetLevelCountsString() {
  std::vector<std::string> counts;
  for (const LevelRaceStanding& row : GetRankings()) counts.push_back(std::to_string(row.levels));
  return Join(counts, ",");
}

const char* LevelRaceHelper::GetPlaceText(int place) {
  constexpr const char* kTexts[] = {FIRST_TEXT, SECOND_TEXT, THIRD_TEXT, LOSE_TEXT};
  // Places 3 and 4 both clamp to the last text.
  return kTexts[std::clamp(place, 0, kRewardedPlaces)];
}

ScreenType LevelRaceHelper::GetScreenTypeToOpen() {
  if (!IsJoined()) return ScreenType::LevelRaceIntroScreen;
  return IsEnded() ? ScreenType::LevelRaceLeaderboardEndScreen : ScreenType::LevelRaceLeaderboardScreen;
}

bool LevelRaceHelper::ShouldShowCompleteBanner() {
  return IsJoined() &&
         meta::DynamicFlowSystem::GetStatus(meta::DynamicFlowEvent::LevelRace) != meta::EventFlowHoldStatus::BeingHold;
}

Parameters LevelRaceHelper::GetEvtParameters(bool isEnd) {
  const LevelRacePersistedData& race = GetPersistedData();
  Parameters parameters{{"event_start_timestamp", std::to_string(race.startSeconds)},
                        {"level_race_uuid", race.raceUuid},
                        {"event_type", isEnd ? "complete" : "start"},
                        {"difficulty", std::to_string(race.difficulty)}};
  if (!isEnd) return parameters;
  // Reads the live record and standings, so the end event has to be built before the race is
  // reset.
  parameters.SetAll({{"event_duration", std::to_string(Now() - race.startSeconds)},
                     {"user_duration", race.lastProgressSeconds > 0 ? race.lastProgressSeconds - race.startSeconds : 0},
                     {"user_finish_timestamp", race.lastProgressSeconds},
                     {"event_end_timestamp", Now()},
                     {"level_counts_all", GetLevelCountsString()},
                     {"user_comp_level", race.levelsPassed},
                     {"user_rank", GetUserRank() + 1}});
  return parameters;
}

}  // namespace belay::competitions
