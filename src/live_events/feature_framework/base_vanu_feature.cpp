/*
 * Decides from four tunables whether a live feature is open and forwards level events to its
 * virtual hooks. The state manager reads the tunables and the level index when ProcessFeatureState
 * is called, and calls back into the feature to end it or reset its data. Between those calls,
 * State returns the last result, so a changed tunable has no effect until the next evaluation.
 */
#include "live_events/feature_framework/base_vanu_feature.h"

#include <stdexcept>

#include "framework/engagement/in_game_app_kill_checker.h"
#include "framework/events/game_event_hub.h"
#include "framework/time/date_time_utils.h"
#include "gameplay/progress/level_helper.h"

namespace belay::live_events {

using gameplay::LevelHelper;

VanuFeatureStateManager::VanuFeatureStateManager(BaseVanuFeature& feature, VanuFeature type)
    : _configKeyData(ParseConfigData(type)), _vanuFeature(feature) {}

// The keys are matched by position: the rows of GetDefaultConfigAdditions must stay in the order
// of the fields of ConfigKeyData. For FortuneWheel the first row is FortuneWheel_IsEnabled, which
// must also be a ConfigKey.
VanuFeatureStateManager::ConfigKeyData VanuFeatureStateManager::ParseConfigData(VanuFeature type) {
  std::vector<ConfigKey> keys;
  for (const EventConfigData& row : FeatureCreateHelper::GetDefaultConfigAdditions(EnumName(type))) {
    const std::optional<ConfigKey> key = ParseEnum<ConfigKey>(row.Name);
    if (!key) throw std::logic_error("A live feature lacks the tunable " + row.Name);
    keys.push_back(*key);
  }
  return {keys[0], keys[1], keys[2], keys[3]};
}

VanuFeatureState VanuFeatureStateManager::ProcessFeatureState() {
  constexpr int kNoEnd = -1;
  if (ConfigSystem::GetBool(_configKeyData.FeatureEnabledKey) && LevelHelper::GetLevelIndex() >= GetOpenLevel()) {
    _state = VanuFeatureState::Enabled;
    const int64_t now = DateTimeUtils::GetSecondsSinceEpochUTC();
    const int64_t end = ConfigSystem::GetInt64(_configKeyData.FeatureEndTimeKey);
    // Both bounds belong to the window: with start 100 and end 200, a time of 200 is inside and
    // 201 calls EndFeature. The call comes at each evaluation outside the window, before the start
    // as well.
    if (now < ConfigSystem::GetInt64(_configKeyData.FeatureStartTimeKey) || (end != kNoEnd && end < now)) {
      _vanuFeature.EndFeature();
    }
  } else if (_vanuFeature.IsUserInFeature()) {
    // Lasts until the next evaluation, which gives Disabled if ResetData has made IsUserInFeature
    // false.
    _state = VanuFeatureState::ForceEnded;
    _vanuFeature.ResetData();
  } else {
    _state = VanuFeatureState::Disabled;
  }
  return _state;
}

// The derived class isn't built yet at this point, so the state manager just stores the reference,
// and the hooks are registered without being called.
BaseVanuFeature::BaseVanuFeature(VanuFeature type) : _type(type), _stateManager(*this, type) { HandleRegisters(); }

void BaseVanuFeature::HandleRegisters() {
  using Self = BaseVanuFeature;
  using Hook = void (Self::*)(Parameters&);
  // The pointers name virtual methods, so an event reaches the override of the derived class.
  const auto add = [this](GameEventType type, Hook gather, Hook distribute) {
    GameEventHubHelper::Register(
        _lifetime, type, {.gather = std::bind_front(gather, this), .distribute = std::bind_front(distribute, this)});
  };
  using enum GameEventType;
  add(LevelSuccess, &Self::OnLevelSuccessGather, &Self::OnLevelSuccessDistribute);
  add(LevelFail, &Self::OnLevelFailGather, &Self::OnLevelFailDistribute);
  add(Quit, &Self::OnLevelQuitGather, &Self::OnLevelQuitDistribute);
  add(EndGameOfferUsed, &Self::OnEndGameOfferUsedGather, &Self::OnEndGameOfferUsedDistribute);
  add(EndGameOfferRejected, &Self::OnEndGameOfferRejectedGather, &Self::OnEndGameOfferRejectedDistribute);
  InGameAppKillChecker::OnGameOpenAfterInGameKill.Subscribe(
      _lifetime, [this](GameType source) { OnGameOpenAfterInGameKill(source); });
}

// An exact match, so the defaults that use it offer the intro and the hand at that one level and
// not later.
bool BaseVanuFeature::IsAtOpenLevel() const { return LevelHelper::GetLevelIndex() == _stateManager.GetOpenLevel(); }

std::vector<EventConfigData> FeatureCreateHelper::GetDefaultConfigAdditions(const std::string& eventName) {
  // The defaults describe a feature that is switched off, open from level 1 and without an end, as
  // -1 is the kNoEnd of ProcessFeatureState.
  return {{eventName + "_IsEnabled", ConfigType::Bool, "false"},
          {eventName + "_OpenLevel", ConfigType::Int, "1"},
          {eventName + "_StartTime", ConfigType::Int, "0"},
          {eventName + "_EndTime", ConfigType::Int, "-1"}};
}

}  // namespace belay::live_events
