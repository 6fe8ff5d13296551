/*
 * Holds the one current level controller and supplies the times, event parameters and analytic
 * keys that a derived controller extends. OnCreate registers the controller, stamps the load time
 * and fixes the level index before it starts the extensions. Play time is measured from
 * OnFirstMove, which the derived class has to call. The end parameters are built from the virtual
 * GetDefaultParameters plus that play time.
 */
#include "gameplay/controller/game_controller_base.h"

#include "competitions/league/league_helper.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "framework/content/content_loader.h"
#include "framework/events/game_event_hub.h"
#include "framework/scenes/scene_handler.h"
#include "gameplay/progress/challenge_mode_adapter.h"
#include "gameplay/progress/level_helper.h"
#include "live_events/seasonal_event/seasonal_event_helper.h"

namespace belay::gameplay {
namespace {

// Nothing here resets it, so the test in OnCreate counts on the handle turning empty when its
// controller is destroyed.
constinit Handle<GameControllerBase> current;

Parameters EndParameters(const GameControllerBase& controller) {
  Parameters parameters = controller.GetDefaultParameters();
  GameParameters::PlaySeconds.Set(parameters, FormatFixed(controller.GetPlayTime(), 1));
  return parameters;
}

}  // namespace

Handle<GameControllerBase> GameControllerBase::Instance() { return current; }

// A second controller destroys its own node and leaves the first registered, though the active
// game type has been set again by then. Extensions come last because their Init may use Instance()
// and LevelIndex(), as the stage extension does.
void GameControllerBase::OnCreate() {
  GameControllerData::SetActiveGameType(
      SceneHandler::GetSceneLoadParameter(SceneLoadParametersKeys::GameStartType, GameType::Normal));
  if (current) return GetNode().Destroy();

  current = this;
  _loadTime = Time::SinceStart(TimeBase::Game);
  _levelIndex = LevelHelper::GetLevelIndex();
  ChallengeModeAdapter::OnGameControllerAwake();
  LevelHelper::OnGameControllerAwake(_levelIndex);
  if (GameControllerData::GetActiveGameType() == GameType::Normal) LevelHelper::SetAttemptId();
  InitExtensions();
}

void GameControllerBase::InitExtensions() {
  for (GameControllerExtensionBase* extension : GetNode().GetAllInChildren<GameControllerExtensionBase>()) {
    // The first extension of a type takes the place; emplace refuses another, and the level stops
    // with an exception rather than ignore it.
    if (!_extensions.emplace(extension->GetExtensionType(), extension).second) {
      throw std::logic_error("A level controller has two extensions of one type");
    }
    extension->Init();
  }
}

// Subtracts in double and narrows afterwards, so a long-running clock does not cost the short
// difference its precision.
float GameControllerBase::TimeSinceLevelLoad() const {
  return static_cast<float>(Time::SinceStart(TimeBase::Game) - _loadTime);
}

void GameControllerBase::OnFirstMove() {
  _firstMoveTime = TimeSinceLevelLoad();
  GameEventHubHelper::TriggerEvent(GameEventType::OnFirstMove, {{"first_move_time", *_firstMoveTime}});
}

// A first move at 4 seconds and a call at 64 give 60. The countdown plays no part, so time spent
// with it stopped or frozen is not taken off. Before any first move the result is 0, with an error
// in the log.
float GameControllerBase::GetPlayTime() const {
  if (_firstMoveTime) return TimeSinceLevelLoad() - *_firstMoveTime;
  Log::Error("First move time is not set. Trigger OnFirstMove method before getting play time.");
  return 0;
}

// LevelIndex is the index fixed in OnCreate, while MainLevelIndex is read afresh at each call.
Parameters GameControllerBase::GetDefaultParameters() const {
  const std::string levelType = ChallengeModeAdapter::IsChallengeMode()
                                    ? EnumName(ChallengeModeAdapter::GetLevelCategory())
                                    : EnumName(LevelHelper::GetLevelType(_levelIndex));
  return {
      GameParameters::LevelIndex.With(_levelIndex), GameParameters::MainLevelIndex.With(LevelHelper::GetLevelIndex()),
      GameParameters::LevelTime.With(FormatFixed(TimeSinceLevelLoad(), 1)), GameParameters::LevelType.With(levelType)};
}

Parameters GameControllerBase::GetLevelStartParameters() const {
  Parameters parameters = GetDefaultParameters();
  parameters.TryAdd("catalog_version", ContentLoader::CatalogVersion());
  return parameters;
}

Parameters GameControllerBase::GetLevelSuccessParameters() const { return EndParameters(*this); }

Parameters GameControllerBase::GetLevelFailParameters() const { return EndParameters(*this); }

GameControllerBase::Keys GameControllerBase::GetDefaultAnalyticParameters() const {
  return {GameParameters::LevelTime.name, GameParameters::LevelType.name, GameParameters::LevelIndex.name,
          GameParameters::MainLevelIndex.name};
}

GameControllerBase::Keys GameControllerBase::GetLevelStartAnalyticParameters() const {
  return Joined(GetDefaultAnalyticParameters(), {"catalog_version"});
}

GameControllerBase::Keys GameControllerBase::GetLevelSuccessAnalyticParameters() const {
  return Joined(GetDefaultAnalyticParameters(), {GameParameters::PlaySeconds.name});
}

// A trophy entry appears whenever its key is present, even with an amount of 0. The seasonal entry
// depends on the active flag instead, and a missing amount counts as 0.
std::vector<meta::CollectibleData> GameControllerBase::GetActiveCollectiblesOnLevelSuccess(
    const Parameters& parameters) {
  std::vector<meta::CollectibleData> collectibles;
  using live_events::SeasonalEventHelper;
  if (const std::optional<int> trophies = competitions::LeagueHelper::ProgressAmountKey.Get(parameters)) {
    collectibles.push_back({meta::CollectibleType::Trophy, *trophies});
  }
  if (SeasonalEventHelper::EventActiveKey.GetOr(parameters, false)) {
    // The cast drops a fraction, so 7.5 points would become 7.
    const int points = static_cast<int>(SeasonalEventHelper::EventCollectibleMultipliedAmount.GetOr(parameters, 0));
    collectibles.push_back({meta::CollectibleType::SeasonalEvent, points});
  }
  return collectibles;
}

}  // namespace belay::gameplay
