#pragma once

#include <functional>

#include "engine/core/event.h"
#include "gameplay/boosters/booster_types.h"

namespace belay::gameplay {

class BoosterButton;

// What the rest of the game knows of the booster bar.
class BoosterController {
 public:
  static inline constinit Event<BoosterType, BoosterStateChange> OnBoosterStateChanged;
  static inline constinit Event<BoosterType> OnBoosterUsed;

  // Of the boosters that show as selected, the one selected last.
  static BoosterType ActiveBoosterType();

  static void RegisterBoosterButton(BoosterType type, BoosterButton& button);
  static void UnregisterBoosterButton(BoosterType type);
  // Null when none is registered.
  static BoosterButton* FindButton(BoosterType type);
  static void RefreshButtons();

  // Until the next scene load, a tap on `type` is ignored while `blockType` is playing.
  static void AddBoosterBlock(BoosterType type, BoosterType blockType);
  static bool IsBlocked(BoosterType type);
  static void SetAvailabilityCondition(BoosterType type, std::function<bool()> condition);
  static bool MeetsAvailabilityCondition(BoosterType type);

  static void TriggerOnBoosterUsed(BoosterType type);
  static void TriggerOnBoosterStateChanged(BoosterType type, BoosterStateChange change);
  // The booster's effect is over.
  static void PlayFinished(BoosterType type);
};

}  // namespace belay::gameplay
