#pragma once

#include <vector>

#include "config/config_system.h"
#include "engine/core/handle.h"
#include "engine/core/parameters.h"
#include "framework/events/game_controller_data.h"

namespace belay::live_events {

// The name prefixes the feature's four tunables and its saved keys.
BELAY_ENUM(VanuFeature, FortuneWheel, X2Multiplier);
// ForceEnded: it closed while the player still held something of it.
BELAY_ENUM(VanuFeatureState, Disabled, Enabled, ForceEnded);

class BaseVanuFeature;

// Works out from the tunables whether a feature is open.
class VanuFeatureStateManager {
 public:
  // Throws when one of the feature's tunables does not exist.
  VanuFeatureStateManager(BaseVanuFeature& feature, VanuFeature type);

  // As last evaluated; Disabled until then.
  VanuFeatureState State() const { return _state; }
  VanuFeatureState ProcessFeatureState();
  int GetOpenLevel() const { return ConfigSystem::GetInt(_configKeyData.FeatureOpenLevelKey); }

 private:
  struct ConfigKeyData {
    ConfigKey FeatureEnabledKey;
    ConfigKey FeatureOpenLevelKey;
    ConfigKey FeatureStartTimeKey;
    ConfigKey FeatureEndTimeKey;
  };

  static ConfigKeyData ParseConfigData(VanuFeature type);

  ConfigKeyData _configKeyData;
  VanuFeatureState _state = VanuFeatureState::Disabled;
  BaseVanuFeature& _vanuFeature;
};

// A feature that remote tunables open and close, with hooks into the level's events.
class BaseVanuFeature {
 public:
  explicit BaseVanuFeature(VanuFeature type);
  virtual ~BaseVanuFeature() = default;

  VanuFeature GetFeatureType() const { return _type; }
  VanuFeatureStateManager& StateManager() { return _stateManager; }

  // The player still holds something of it.
  virtual bool IsUserInFeature() = 0;
  virtual void StartFeature() = 0;
  virtual void EndFeature() = 0;
  virtual void ResetData() = 0;
  virtual void ProcessLevelWin(Parameters& parameters) = 0;
  virtual void ProcessLevelLose(Parameters& parameters) = 0;
  // The offer to continue a failed level was taken.
  virtual void ProcessEgoUse() = 0;
  virtual bool ShouldShowNotification() = 0;

  virtual bool ShouldShowTutorialHand() { return IsAtOpenLevel(); }
  virtual bool IsFeatureEnabled() { return _stateManager.State() == VanuFeatureState::Enabled; }
  virtual bool ShouldShowIntroScreenInFlow() { return IsAtOpenLevel(); }

 protected:
  virtual void OnLevelSuccessGather(Parameters&) {}
  virtual void OnLevelSuccessDistribute(Parameters& parameters) { ProcessLevelWin(parameters); }
  virtual void OnLevelFailGather(Parameters&) {}
  virtual void OnLevelFailDistribute(Parameters&) {}
  virtual void OnLevelQuitGather(Parameters&) {}
  virtual void OnLevelQuitDistribute(Parameters& parameters) { ProcessLevelLose(parameters); }
  virtual void OnEndGameOfferUsedGather(Parameters&) {}
  virtual void OnEndGameOfferUsedDistribute(Parameters&) { ProcessEgoUse(); }
  virtual void OnEndGameOfferRejectedGather(Parameters&) {}
  virtual void OnEndGameOfferRejectedDistribute(Parameters& parameters) { ProcessLevelLose(parameters); }
  virtual void OnGameOpenAfterInGameKill(GameType) {}

 private:
  void HandleRegisters();
  bool IsAtOpenLevel() const;

  VanuFeature _type;
  VanuFeatureStateManager _stateManager;
  Lifetime _lifetime;
};

struct EventConfigData {
  std::string Name;
  config::ConfigType ConfigType{};
  std::string Value;
};

struct FeatureCreateHelper {
  // The rows that a new feature adds to the local defaults: enabled, open level, start and end.
  static std::vector<EventConfigData> GetDefaultConfigAdditions(const std::string& eventName);
};

}  // namespace belay::live_events
