/*
 * Keeps the player's main level number, attempt and session counters in saved values, and answers
 * questions about a level from these, the loaded index and the tunables. Initialize hooks the
 * events: a success advances the saved number, a stage start records the stage, and gathered
 * analytics parameters receive the level keys. Numbers beyond the index are folded into the loop
 * by GetRealLevelIndex before a main level is looked up.
 */
#include "gameplay/progress/level_helper.h"

#include "analytics/analytics_manager.h"
#include "config/config_data_validator.h"
#include "config/config_system.h"
#include "engine/core/random.h"
#include "framework/content/content_loader.h"
#include "framework/events/game_controller_data.h"
#include "framework/events/game_event_hub.h"
#include "gameplay/progress/challenge_mode_adapter.h"
#include "gameplay/progress/level_content_helper.h"
#include "gameplay/progress/level_overrides.h"
#include "sdk/attribution.h"
#include "sdk/crash_reporter.h"

namespace belay::gameplay {
namespace {

using Saved = LevelHelper::PersistedTypes;

// Empty until GetLevelPath first writes it. MainLevels hands it out by reference, so a held
// reference sees the text change at the next GetLevelPath call.
std::string& LastLevelPath() {
  static std::string path;
  return path;
}

std::string FolderPath(int folder) { return fmt::format("MainLevels{}/", folder); }

// Milestones thin out as the numbers grow.
bool IsMilestone(int level) {
  // The first row that covers the level decides the step: 25 counts, 45 is no multiple of 10 and
  // does not, 250 is a multiple of 50 and does. Zero and numbers past 10000 give false.
  constexpr std::pair<int, int> kStepUpTo[] = {{1, 30}, {10, 200}, {50, 1000}, {100, 10000}};
  for (const auto& [step, last] : kStepUpTo) {
    if (level <= last) return level > 0 && level % step == 0;
  }
  return false;
}

void OnLevelStageStartDistribute(const Parameters& parameters) {
  PersistenceManager::Set(Saved::LastStartedLevelStageNumber, GameParametersStaged::StageIndex.GetOr(parameters, 1));
}

void OnLevelSuccessDistribute(const Parameters& parameters) {
  int level = GameParameters::MainLevelIndex.GetOr(parameters, LevelHelper::GetLevelIndex());
  if (!ChallengeModeAdapter::IsChallengeMode()) {
    // Must come before SetLevelIndex below, while the saved number is still that of the level just
    // won.
    LevelHelper::SendLevelCompleteAttributionEvent(LevelHelper::GetLevelIndex());
    ++level;
  }
  LevelHelper::SetLevelIndex(level);
  sdk::CrashReporter::SetCustomKey("main_level_index", std::to_string(level));
  PersistenceManager::Set(Saved::ActiveSessionPassedLevelCount, LevelHelper::GetActiveSessionPassedLevelCount() + 1);
}

void AddLevelKeys(Parameters& parameters) {
  // Uses the last started level because a success has already advanced MainLevelIndex: after a win
  // at level 12, events still carry 12 until the next start.
  const int level = PersistenceManager::Get(Saved::LastStartedMainLevelIndex);
  parameters.TryAdd("main_level_index", level);
  parameters.TryAdd("level_index", level);
  parameters.TryAdd("level_folder", LevelContentHelper::GetLevelFolderPathAnalytics());
  parameters.TryAdd("attempt_count", LevelHelper::GetLevelAttemptNumber());
  parameters.TryAdd("attempt_id", LevelHelper::GetAttemptId());
  parameters.TryAdd("level_stage_index", PersistenceManager::Get(Saved::LastStartedLevelStageNumber));
}

// Takes the first entry for the level and reads its limit through the member pointer, so time and
// move overrides share one search. A limit of zero or less counts as no override.
template <class Entry, class Level>
std::optional<int> FindOverride(const std::optional<std::vector<Entry>>& entries, const Level& level,
                                int Entry::*limit) {
  if (!entries) return std::nullopt;
  const auto entry = std::ranges::find(*entries, level, &Entry::level);
  return entry != entries->end() && *entry.*limit > 0 ? std::optional(*entry.*limit) : std::nullopt;
}

}  // namespace

void LevelHelper::Initialize() {
  PersistenceManager::Set(Saved::ActiveSessionPassedLevelCount, 0);
  GameEventHubHelper::Register(kForever, GameEventType::LevelStageStart,
                               {.distribute = OnLevelStageStartDistribute, .name = &kHubName});
  GameEventHubHelper::Register(kForever, GameEventType::LevelSuccess,
                               {.distribute = OnLevelSuccessDistribute, .name = &kHubName});
  AnalyticsManager::GatherAnyEventParameters.Subscribe(kForever, AddLevelKeys);
  AnalyticsManager::GatherAnyEventCustomParameters.Subscribe(kForever, AddLevelKeys);
}

// A damaged save must not name a level that can never load.
int LevelHelper::GetLevelIndex() { return std::max(PersistenceManager::Get(Saved::MainLevelIndex), 1); }

void LevelHelper::SetLevelIndex(int index) { PersistenceManager::Set(Saved::MainLevelIndex, index); }

int LevelHelper::GetRealLevelIndex(int index) {
  const LevelsInfoData* levels = LevelContentHelper::LevelsInfo();
  if (!levels || index <= levels->LevelCount) return index;
  // With 100 levels looping from 21 the length is 80: 101 gives 21 + 80 % 80 = 21, and 180 gives
  // 21 + 159 % 80 = 100. A loop start one past the last level makes the length zero, which must
  // not reach the modulo.
  const int loopLength = levels->LevelCount - levels->LoopStartLevel + 1;
  return loopLength == 0 ? index : levels->LoopStartLevel + (index - levels->LoopStartLevel) % loopLength;
}

LevelInfo LevelHelper::GetLevelInfo(int index) {
  const LevelsInfoData* levels = LevelContentHelper::LevelsInfo();
  const int real = GetRealLevelIndex(index);
  // LevelCount and the vector's size are separate values in the index, so even a folded number is
  // checked against the vector before it is used as a position.
  if (!levels || real < 1 || real > std::ssize(levels->LevelsInfo)) return {.level_index = real};
  return levels->LevelsInfo[real - 1];
}

LevelType LevelHelper::GetLevelType(int index) { return GetLevelInfo(index).level_type; }

std::vector<RewardData> LevelHelper::GetRewardDataForLevel(int index) { return GetLevelInfo(index).reward_data; }

int LevelHelper::GetStageCount(int index) {
  const LevelsInfoData* levels = LevelContentHelper::LevelsInfo();
  if (!levels) return 1;
  const auto entry = std::ranges::find(levels->LevelsInfo, GetRealLevelIndex(index), &LevelInfo::level_index);
  return entry == levels->LevelsInfo.end() ? 1 : entry->stage_count;
}

int LevelHelper::GetLevelAttemptNumber() {
  if (ChallengeModeAdapter::IsChallengeMode()) return ChallengeModeAdapter::GetCurrentAttemptNumber();
  return PersistenceManager::Get(Saved::LastStartedLevelAttemptNumber);
}

std::string LevelHelper::GetAttemptId() { return PersistenceManager::Get(Saved::LastStartedLevelAttemptId); }

void LevelHelper::SetAttemptId() { PersistenceManager::Set(Saved::LastStartedLevelAttemptId, NewGuid()); }

void LevelHelper::OnGameControllerAwake(int index) {
  if (ChallengeModeAdapter::IsChallengeMode()) return;
  SetAttemptId();
  // A higher index than the last started one restarts the count at 1, and otherwise the count
  // grows. A fresh save holds level 1 with 0 attempts, so the first start of level 1 is not new
  // and gives 0 + 1 = 1.
  const bool isNewLevel = PersistenceManager::Get(Saved::LastStartedMainLevelIndex) < index;
  if (isNewLevel) PersistenceManager::Set(Saved::LastStartedMainLevelIndex, GetLevelIndex());
  PersistenceManager::Set(Saved::LastStartedLevelAttemptNumber, isNewLevel ? 1 : GetLevelAttemptNumber() + 1);
}

int LevelHelper::GetActiveSessionPassedLevelCount() {
  return PersistenceManager::Get(Saved::ActiveSessionPassedLevelCount);
}

int LevelHelper::GetLevelFolderValue() {
  const int chosen = PersistenceManager::Get(Saved::LevelFolderDebugOverride);
  if (chosen != -1) return chosen;
  const int folder = ConfigSystem::GetInt(ConfigKey::LevelFolder);
  if (ContentLoader::Lists(FolderPath(folder) + "LevelsInfo.json")) return folder;
  const int own =
      ConfigParseHelper::ParseToInt(ConfigSystem::GetLocalConfigDataValue(ConfigKey::LevelFolder).value_or(""))
          .value_or(1);
  static std::optional<int> refused;
  // Remembers the last refused folder, so that repeated calls log the same refusal once; a
  // different refused folder is logged again.
  if (std::exchange(refused, folder) != folder) {
    Log::Error("The tunable LevelFolder {} names no folder of levels: folder {} is played", folder, own);
  }
  return own;
}

std::string LevelHelper::GetLevelPath(int levelFolder) { return LastLevelPath() = FolderPath(levelFolder); }

const std::string& LevelHelper::MainLevels() { return LastLevelPath(); }

std::optional<int> LevelHelper::TryGetTimeLimitOverride(int levelIndex) {
  const auto& overrides = ConfigSystem::GetJson<LevelTimeOverrides>(ConfigKey::LevelTimeOverrides);
  return FindOverride(overrides.levelTimeOverrides, GetRealLevelIndex(levelIndex), &LevelTimeOverride::levelTime);
}

std::optional<int> LevelHelper::TryGetMoveLimitOverride(int levelIndex, std::string_view stageExtension,
                                                        LevelCategory levelCategory) {
  // The category becomes an array position on the next line, so an undefined one has to stop here.
  if (!IsDefined(levelCategory)) throw std::out_of_range("levelCategory");
  const ConfigKey key = MoveCountOverrides::ConfigsToValidate[static_cast<size_t>(levelCategory)];
  // Only main levels loop; challenge numbers are used as given. If main level 101 folds to 21, a
  // suffix of "_2" makes the key "21_2".
  const int level = levelCategory == LevelCategory::Main ? GetRealLevelIndex(levelIndex) : levelIndex;
  const auto& overrides = ConfigSystem::GetJson<MoveCountOverrides>(key);
  return FindOverride(overrides.moveCountOverrides, fmt::format("{}{}", level, stageExtension),
                      &MoveCountOverride::moveCount);
}

void LevelHelper::SendLevelCompleteAttributionEvent(int levelNo) {
  if (!IsMilestone(levelNo)) return;
  const std::string name = fmt::format("Level_{}_completed", levelNo);
  sdk::Attribution::SendEvent(name);
  AnalyticsManager::SendEvent(name);
}

}  // namespace belay::gameplay
