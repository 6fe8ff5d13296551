#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/parameters.h"
#include "engine/scene/node.h"
#include "framework/events/game_controller_data.h"
#include "meta/presentation/collectible_data.h"

namespace belay::gameplay {

enum class ExtensionType { Stage };

// A component beside the controller that adds to it. There is at most one of each type.
class GameControllerExtensionBase : public Component {
 public:
  virtual ExtensionType GetExtensionType() const = 0;
  virtual void Init() {}
};

// What any level controller does: counts the attempt, times the play, and gives the keys that every level reports.
class GameControllerBase : public Component {
 public:
  // Which of an event's parameters go to analytics.
  using Keys = std::vector<std::string>;

  static Handle<GameControllerBase> Instance();

  int LevelIndex() const { return _levelIndex; }
  float TimeSinceLevelLoad() const;
  // Since the first move.
  float GetPlayTime() const;

  virtual Parameters GetDefaultParameters() const;
  virtual Parameters GetLevelStartParameters() const;
  virtual Parameters GetLevelSuccessParameters() const;
  virtual Parameters GetLevelFailParameters() const;
  Keys GetDefaultAnalyticParameters() const;
  virtual Keys GetLevelStartAnalyticParameters() const;
  virtual Keys GetLevelSuccessAnalyticParameters() const;
  virtual Keys GetLevelFailAnalyticParameters() const { return GetDefaultAnalyticParameters(); }

  virtual void UpdateMoveCount(int /*moveCount*/) {}
  static std::vector<meta::CollectibleData> GetActiveCollectiblesOnLevelSuccess(const Parameters& parameters);

 protected:
  void OnCreate() override;
  virtual void OnFirstMove();

  // A GameEndType; set before an end event is raised.
  std::string _gameEndType;

 private:
  void InitExtensions();

  std::map<ExtensionType, Handle<GameControllerExtensionBase>> _extensions;
  int _levelIndex = 0;
  double _loadTime = 0;
  std::optional<float> _firstMoveTime;
};

inline GameControllerBase::Keys Joined(GameControllerBase::Keys keys, const GameControllerBase::Keys& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

}  // namespace belay::gameplay
