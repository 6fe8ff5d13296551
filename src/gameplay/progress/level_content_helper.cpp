/*
 * Loads the level texts a scene needs before that scene opens, and keeps them in one shared state
 * for the getters. Each scene load starts a routine that blocks the change of scene until its
 * texts have arrived or failed. The menu needs only the levels index; a normal game needs the
 * index first and then one level file, whose number depends on it; other games load a list of
 * custom levels. Failures are logged and leave the text or key empty, so readers must expect
 * nothing to be there.
 */
#include "gameplay/progress/level_content_helper.h"

#include "engine/core/routine.h"
#include "framework/content/content_loader.h"
#include "framework/events/game_controller_data.h"
#include "framework/scenes/scene_handler.h"
#include "gameplay/progress/challenge_mode_adapter.h"
#include "gameplay/progress/level_helper.h"

namespace belay::gameplay {
namespace {

using OptionalText = std::optional<std::string>;

struct State {
  LevelContentHelper::LevelFolderDecider folderDecider;
  LevelContentHelper::CustomLevelLoader customLevelLoader;
  // Empty while the index asked for last has not loaded; `levelsInfo` is then an earlier folder's.
  std::string levelsInfoKey;
  std::optional<LevelsInfoData> levelsInfo;
  std::string levelDataKey;
  OptionalText levelData;
  std::vector<std::string> customLevelPaths;
  std::map<std::string, std::string> customLevels;
};

State& GetState() {
  static State state;
  return state;
}

bool IsNormalGame() {
  return SceneHandler::GetSceneLoadParameter(SceneLoadParametersKeys::GameStartType, GameType::Normal) ==
         GameType::Normal;
}

// `kind` names the text in the error that is logged when there is none.
Routine LoadContentText(std::string key, std::string kind, OptionalText* text) {
  bool isDone = false;
  // The callback writes to this routine's locals by reference, which holds only because the
  // routine does not end before isDone is set.
  ContentLoader::LoadText(key, [&](OptionalText loaded) {
    *text = std::move(loaded);
    isDone = true;
  });
  while (!isDone) co_await NextFrame();
  if (*text) co_return;
  Log::Error("Failed to load content: {}", key);
  Log::Error("Failed to load {}: {}", kind, key);
}

std::optional<LevelsInfoData> ParseLevelsInfo(const std::string& text, const std::string& key) {
  std::optional<LevelsInfoData> info = TryFromJson<LevelsInfoData>(text, key);
  if (!info) return std::nullopt;
  // LevelCount may be smaller than the list, but never larger: with 50 entries a count of 40
  // passes and 51 is refused.
  const int count = info->LevelCount;
  // The loop starts at one of the levels, or every level after the last would be missing.
  if (count < 1 || count > std::ssize(info->LevelsInfo) || info->LoopStartLevel < 1 || info->LoopStartLevel > count) {
    Log::Error("{} has {} entries for LevelCount {} and LoopStartLevel {}", key, info->LevelsInfo.size(), count,
               info->LoopStartLevel);
    return std::nullopt;
  }
  return info;
}

Routine LoadLevelsInfo(int folder) {
  State& state = GetState();
  const std::string key = LevelHelper::GetLevelPath(folder) + "LevelsInfo.json";
  // The key is set only after a successful load, so a folder that failed is tried again next time.
  if (key == state.levelsInfoKey) co_return;
  // Cleared before the wait, so that a failed load cannot leave the old key vouching for an index
  // from another folder.
  state.levelsInfoKey.clear();
  OptionalText text;
  co_await LoadContentText(key, "levels index", &text);
  if (std::optional<LevelsInfoData> info = text ? ParseLevelsInfo(*text, key) : std::nullopt) {
    state.levelsInfo = std::move(info);
    state.levelsInfoKey = key;
  }
}

// Nothing when there is no telling which file is meant.
std::optional<int> LevelFileNumber() {
  if (GetState().levelsInfoKey.empty()) return std::nullopt;
  if (!ChallengeModeAdapter::IsChallengeMode()) return LevelHelper::GetRealLevelIndex(LevelHelper::GetLevelIndex());
  const int index = ChallengeModeAdapter::ChallengeLevelIndex();
  // Challenge levels repeat after the last file: with 75 files, index 75 gives 75 and index 76
  // gives 1, each added to the category's offset. Taking 1 off before the remainder and adding it
  // after keeps the result from 1 to 75.
  if (index >= 1) return ChallengeModeAdapter::LevelIndexOffset() + (index - 1) % ChallengeModeAdapter::LEVEL_COUNT + 1;
  Log::Error("There is no challenge level {}", index);
  return std::nullopt;
}

Routine LoadLevelData(int folder) {
  State& state = GetState();
  const std::optional<int> number = LevelFileNumber();
  // Drops the previous level's text, which would otherwise be taken for this one's.
  if (!number) co_return state.levelData.reset();
  const std::string key = fmt::format("{}level{}.txt", LevelHelper::GetLevelPath(folder), *number);
  // A replay of the same level uses the text at hand. After DiscardLevelData or a failed load the
  // text is gone, so the same key is loaded again.
  if (key == state.levelDataKey && state.levelData) co_return;
  state.levelDataKey = key;
  co_await LoadContentText(key, "level", &state.levelData);
}

Routine LoadCustomLevels() {
  State& state = GetState();
  // Only the paths start afresh. Texts loaded earlier stay in customLevels under their keys, and a
  // path that fails now keeps its older text.
  state.customLevelPaths.clear();
  Invoke(state.customLevelLoader, state.customLevelPaths);
  for (const std::string& key : state.customLevelPaths) {
    OptionalText text;
    co_await LoadContentText(key, "custom level", &text);
    if (text) state.customLevels[key] = *text;
  }
}

Routine LoadNormalLevel() {
  // Must precede the level's loading, since LevelFileNumber asks for the category and number read
  // here.
  ChallengeModeAdapter::ReadSceneParameters();
  int folder = LevelHelper::GetLevelFolderValue();
  co_await LoadLevelsInfo(folder);
  if (GetState().folderDecider) {
    // The decider is asked after the default folder's index has been loaded, and may return
    // nothing to keep that folder. The second load then ends at once if the first succeeded, and
    // otherwise tries again.
    folder = GetState().folderDecider(LevelHelper::GetLevelIndex()).value_or(folder);
    co_await LoadLevelsInfo(folder);
  }
  co_await LoadLevelData(folder);
}

// Lets go however its routine ends.
struct SceneLoadBlocker {
  SceneLoadBlocker() { SceneHandler::IncreaseSceneLoadBlockerCount(); }
  ~SceneLoadBlocker() { SceneHandler::DecreaseSceneLoadBlockerCount(); }
};

Routine LoadAssets(SceneType scene) {
  // Lives in the routine across every wait below, so the count is raised before the first load and
  // lowered after the last frame. Scenes that match no branch only wait that one frame.
  const SceneLoadBlocker blocker;
  if (scene == SceneType::Menu) {
    co_await LoadLevelsInfo(LevelHelper::GetLevelFolderValue());
  } else if (scene == SceneType::Game && IsNormalGame()) {
    co_await LoadNormalLevel();
  } else if (scene == SceneType::Game) {
    co_await LoadCustomLevels();
  }
  co_await NextFrame();
}

}  // namespace

void LevelContentHelper::AddToInitializer() {
  SceneHandler::BeforeSceneLoad.Subscribe(kForever, [](SceneType scene) { StartRoutine(kForever, LoadAssets(scene)); });
}

void LevelContentHelper::SetLevelFolderDecider(LevelFolderDecider decider) {
  GetState().folderDecider = std::move(decider);
}

void LevelContentHelper::SetCustomLevelLoader(CustomLevelLoader loader) {
  GetState().customLevelLoader = std::move(loader);
}

const LevelsInfoData* LevelContentHelper::LevelsInfo() {
  // Points into the shared state, so what it shows changes when another index is loaded or set.
  return GetState().levelsInfo ? &*GetState().levelsInfo : nullptr;
}

// Leaves levelsInfoKey alone: LevelFileNumber still goes by the last load, and loading another
// folder replaces what is set here.
void LevelContentHelper::SetLevelsInfo(LevelsInfoData info) { GetState().levelsInfo = std::move(info); }

const std::string& LevelContentHelper::LevelDataKey() { return GetState().levelDataKey; }

const std::optional<std::string>& LevelContentHelper::LevelDataString() { return GetState().levelData; }

// Keeps the key, so the path stays available to analytics while the next load of this level
// fetches its text anew.
void LevelContentHelper::DiscardLevelData() { GetState().levelData.reset(); }

const std::map<std::string, std::string>& LevelContentHelper::CustomLevelDataStrings() {
  return GetState().customLevels;
}

std::string LevelContentHelper::GetLevelFolderPathAnalytics() {
  const State& state = GetState();
  if (IsNormalGame()) return state.levelDataKey;
  // Of several custom levels, only the first path is reported.
  return state.customLevelPaths.empty() ? "" : state.customLevelPaths.front();
}

}  // namespace belay::gameplay
