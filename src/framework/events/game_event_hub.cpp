/*
 * Keeps, for each type of level event, the subscribers that gather parameters, react to them and
 * name analytics keys. Register ranks the first two kinds by the list given to SetOrder, and
 * TriggerEvent raises them over one parameter map before it reports the event. The order and the
 * subscribers are static and so shared by the whole program. SetOrder has to come first, because a
 * rank is fixed at registration.
 */
#include "framework/events/game_event_hub.h"

#include <algorithm>
#include <map>

#include "analytics/analytics_manager.h"

namespace belay::inline framework {
namespace {

using Keys = std::vector<std::string>;

struct GameEventParameters {
  Event<Parameters&> GatherParameters;
  Event<Parameters&> DistributeParameters;
  // Each registration appends its keys, so that they go with its owner.
  Event<Keys&> AnalyticsKeys;
};

std::vector<const LevelEventHandlerName*>& Order() {
  static std::vector<const LevelEventHandlerName*> names;
  return names;
}

int RankOf(const LevelEventHandlerName* name) {
  if (!name) return Event<>::kLastRank;
  const auto place = std::ranges::find(Order(), name);
  // The index is the rank: the first name in the list gets 0 and the third gets 2.
  if (place != Order().end()) return static_cast<int>(place - Order().begin());
  // Logged only when an order has been given. Without one, every named handler gets the last rank
  // silently.
  if (!Order().empty()) Log::Error("The level event handlers of {} have no place in the order", name->text);
  return Event<>::kLastRank;
}

GameEventParameters& EventOf(GameEventType type) {
  // A map does not move its entries, so a reference handed out here stays valid when another type
  // is added. An entry is made on first use.
  static std::map<GameEventType, GameEventParameters> events;
  return events[type];
}

Parameters Payload(GameEventType type, const Parameters& parameters, const Keys& callerKeys) {
  Keys keys;
  EventOf(type).AnalyticsKeys.Raise(keys);
  keys.insert(keys.end(), callerKeys.begin(), callerKeys.end());

  Parameters payload;
  for (const std::string& key : keys) {
    // A key that is not in the map is left out. A key listed twice finds the same value both
    // times.
    if (const Value* value = parameters.Find(key)) payload.TryAdd(key, *value);
  }
  return payload;
}

}  // namespace

const char* ToAnalyticsName(GameEventType type) {
  switch (type) {
    case GameEventType::LevelStart: return "level_start";
    case GameEventType::LevelSuccess: return "level_success";
    case GameEventType::LevelFail: return "level_fail";
    case GameEventType::LevelStageStart: return "level_stage_start";
    case GameEventType::LevelStageSuccess: return "level_stage_success";
    case GameEventType::LevelStageFail: return "level_stage_fail";
    case GameEventType::EndGameOfferUsed: return "ego_use";
    case GameEventType::Quit: return "level_quit";
    default: return nullptr;
  }
}

void GameEventHubHelper::SetOrder(std::vector<const LevelEventHandlerName*> names) { Order() = std::move(names); }

void GameEventHubHelper::Register(Owner owner, GameEventType type, GameEventHandlers handlers) {
  GameEventParameters& event = EventOf(type);
  const int rank = RankOf(handlers.name);
  if (handlers.gather) event.GatherParameters.Subscribe(owner, std::move(handlers.gather), rank);
  if (handlers.distribute) event.DistributeParameters.Subscribe(owner, std::move(handlers.distribute), rank);
  if (handlers.analyticsKeys.empty()) return;
  event.AnalyticsKeys.Subscribe(owner, [own = std::move(handlers.analyticsKeys)](Keys& keys) {
    keys.insert(keys.end(), own.begin(), own.end());
  });
}

void GameEventHubHelper::Register(Owner owner, std::initializer_list<GameEventType> types,
                                  const GameEventHandlers& handlers) {
  // Each call gets its own copy of the handlers, so the moves inside it leave them whole for the
  // next type.
  for (GameEventType type : types) Register(owner, type, handlers);
}

void GameEventHubHelper::Unregister(Owner owner, GameEventType type) {
  EventOf(type).GatherParameters.Unsubscribe(owner);
  EventOf(type).DistributeParameters.Unsubscribe(owner);
  EventOf(type).AnalyticsKeys.Unsubscribe(owner);
}

Parameters GameEventHubHelper::TriggerEvent(GameEventType type, Parameters parameters,
                                            const std::optional<Keys>& analyticsKeys, Parameters customParameters,
                                            bool sendAnalytics) {
  EventOf(type).GatherParameters.Raise(parameters);
  // These handlers can write to the map too, and what they write reaches both the analytics
  // payload and the caller.
  EventOf(type).DistributeParameters.Raise(parameters);
  if (const char* name = ToAnalyticsName(type); name && sendAnalytics) {
    // An empty key list still lets the registered keys in, while no list at all gives an empty
    // payload. The custom parameters go along in both cases.
    AnalyticsManager::SendEvent(name, analyticsKeys ? Payload(type, parameters, *analyticsKeys) : Parameters(),
                                std::move(customParameters));
  }
  return parameters;
}

}  // namespace belay::inline framework
