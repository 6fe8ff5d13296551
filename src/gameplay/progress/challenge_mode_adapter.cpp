/*
 * Holds the category and number of the level the game scene plays, and keeps attempt counts for
 * challenge levels apart from the main sequence. HandOver stores both as scene parameters, and
 * ReadSceneParameters takes them up once the next scene is being prepared. Loading the menu puts
 * the category back to main. While a challenge level runs, its number is added to the gathered
 * analytics parameters until a scene unloads.
 */
#include "gameplay/progress/challenge_mode_adapter.h"

#include "analytics/analytics_manager.h"
#include "config/config_system.h"
#include "framework/events/game_event_hub.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/scenes/scene_handler.h"

namespace belay::gameplay {
namespace {

using Keys = SceneLoadParametersKeys;

constexpr const char* kChallengeLevelIndexKey = "challenge_level_index";
constexpr PersistedItem<std::string> kChallengeAttempts{"ChallengeAttemptData", R"({"Data":{}})"};
constexpr PersistedItem<std::string> kSuperHardAttempts{"ChallengeSuperHardAttemptData", R"({"Data":{}})"};

// Stored as JSON; the items' default texts are this record with an empty map.
struct ChallengeModeAttemptData {
  // Attempts by challenge level number.
  std::map<int, int> Data;
  BELAY_RECORD(Data);
};

struct State {
  LevelCategory category = LevelCategory::Main;
  int index = 0;
  Subscription analytics = Subscription::None;
};

State& GetState() {
  static State state;
  return state;
}

const PersistedItem<std::string>& AttemptsItem() {
  // Any category other than Challenge lands in the super-hard record, so the category must be set
  // before attempts are read or written.
  return GetState().category == LevelCategory::Challenge ? kChallengeAttempts : kSuperHardAttempts;
}

void OnLevelStartGather(Parameters&) {
  if (!ChallengeModeAdapter::IsChallengeMode()) return;
  // The handler reads the index each time parameters are gathered, so it reports the current
  // number and not the one at level start. The subscription is kept for the scene's unloading to
  // end.
  GetState().analytics = AnalyticsManager::GatherAnyEventParameters.Subscribe(
      kForever, [](Parameters& parameters) { parameters.Set(kChallengeLevelIndexKey, GetState().index); });
}

void OnSceneLoad(SceneType scene) {
  if (scene != SceneType::Menu) return;
  // Both copies are reset: the parameter, or the next ReadSceneParameters would bring the
  // challenge back, and the state, which IsChallengeMode reads at once. The index stays, as it
  // means nothing in the main category.
  SceneHandler::SetSceneLoadParameter(Keys::LevelCategory, LevelCategory::Main);
  GetState().category = LevelCategory::Main;
}

}  // namespace

void ChallengeModeAdapter::Initialize() {
  GameEventHubHelper::Register(kForever, GameEventType::LevelStart, {.gather = OnLevelStartGather, .name = &kHubName});
  SceneHandler::OnSceneLoad.Subscribe(kForever, OnSceneLoad);
  SceneHandler::OnSceneUnload.Subscribe(
      kForever, [](SceneType) { AnalyticsManager::GatherAnyEventParameters.Unsubscribe(GetState().analytics); });
}

bool ChallengeModeAdapter::IsEnable() { return ConfigSystem::GetBool(ConfigKey::ChallengeModeEnabled); }

bool ChallengeModeAdapter::IsChallengeMode() { return GetState().category != LevelCategory::Main; }

LevelCategory ChallengeModeAdapter::GetLevelCategory() { return GetState().category; }

void ChallengeModeAdapter::SetLevelCategory(LevelCategory category) { GetState().category = category; }

int ChallengeModeAdapter::ChallengeLevelIndex() { return GetState().index; }

void ChallengeModeAdapter::SetChallengeLevelIndex(int index) { GetState().index = index; }

// Gives each category its own range of file numbers, a million apart: a category of value 2 begins
// after 2,000,000. The enum's values are thus part of the level files' names.
int ChallengeModeAdapter::LevelIndexOffset() { return static_cast<int>(GetState().category) * 1'000'000; }

bool ChallengeModeAdapter::HandOver(LevelCategory category, int index) {
  // Refused before either parameter is written, so a bad number leaves an earlier request as it
  // was.
  if (index < 1) return false;
  SceneHandler::SetSceneLoadParameter(Keys::LevelCategory, category);
  SceneHandler::SetSceneLoadParameter(Keys::ChallengeLevelIndex, index);
  return true;
}

void ChallengeModeAdapter::ReadSceneParameters() {
  GetState().category = SceneHandler::GetSceneLoadParameter(Keys::LevelCategory, LevelCategory::Main);
  // Without a number handed over the index is -1, which is below the first valid level, 1.
  GetState().index = SceneHandler::GetSceneLoadParameter(Keys::ChallengeLevelIndex, -1);
}

void ChallengeModeAdapter::OnGameControllerAwake() {
  // Comes first because the category selects the record and the index the entry in it.
  ReadSceneParameters();
  if (!IsChallengeMode()) return;
  auto attempts = PersistenceManager::GetRecord<ChallengeModeAttemptData>(AttemptsItem());
  // A level not yet in the map starts at 0, so its first attempt is stored as 1.
  ++attempts.Data[GetState().index];
  PersistenceManager::SetRecord(AttemptsItem(), attempts);
}

int ChallengeModeAdapter::GetCurrentAttemptNumber() {
  const auto attempts = PersistenceManager::GetRecord<ChallengeModeAttemptData>(AttemptsItem());
  const auto entry = attempts.Data.find(GetState().index);
  // A level with no entry is on its first attempt, so the answer is 1 and not 0.
  return entry == attempts.Data.end() ? 1 : entry->second;
}

void ChallengeModeAdapter::ResetAttemptData() {
  for (const auto& item : {kChallengeAttempts, kSuperHardAttempts})
    PersistenceManager::SetRecord(item, ChallengeModeAttemptData{});
}

std::vector<std::string> ChallengeModeAdapter::GetAnalyticsKeys() { return {kChallengeLevelIndexKey}; }

}  // namespace belay::gameplay
