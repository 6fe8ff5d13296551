#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/parameters.h"
#include "framework/events/level_event_handler_name.h"

namespace belay::inline framework {

BELAY_ENUM(GameEventType, LevelStart, LevelSuccess, LevelFail, LevelStageStart, LevelStageSuccess, LevelStageFail,
           MoveCountUpdate, LevelSuccessFlowComplete, EndGameOfferUsed, EndGameOfferRejected, LevelSkip, LevelRetry,
           ReturnHome, Quit, OnFirstMove, MoveSuccess, OnUnpredictedMoveFail, OnMoveMade, OnSurvivorStageSuccess,
           OnSurvivorTimeEnd);

// Null for an event that is not reported.
const char* ToAnalyticsName(GameEventType type);

// What one module does on an event; any part may be left out.
struct GameEventHandlers {
  // Adds keys. Every gather handler runs before any distribute handler.
  std::function<void(Parameters&)> gather;
  // Reacts.
  std::function<void(Parameters&)> distribute;
  // Keys that the module wants in the event's analytics payload.
  std::vector<std::string> analyticsKeys;
  // A service's place in the order of handlers; a level's own components leave it out.
  const LevelEventHandlerName* name = nullptr;
};

// The level events. Handlers run inside the trigger, on one shared map: the named ones in the order of their names,
// then the others in the order of their registration.
class GameEventHubHelper {
 public:
  // The same on every event. Given once, before the first registration.
  static void SetOrder(std::vector<const LevelEventHandlerName*> names);
  static void Register(Owner owner, GameEventType type, GameEventHandlers handlers);
  static void Register(Owner owner, std::initializer_list<GameEventType> types, const GameEventHandlers& handlers);
  static void Unregister(Owner owner, GameEventType type);

  // Without analytics keys the payload is empty. Returns the map as the handlers left it.
  static Parameters TriggerEvent(GameEventType type, Parameters parameters = {},
                                 const std::optional<std::vector<std::string>>& analyticsKeys = std::nullopt,
                                 Parameters customParameters = {}, bool sendAnalytics = true);
};

}  // namespace belay::inline framework
