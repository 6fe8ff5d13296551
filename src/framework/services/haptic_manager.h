/*
 * Names the haptic effects that game code can ask for, and declares the on/off setting that Play
 * obeys.
 */
#pragma once

#include "engine/core/enum.h"
#include "framework/persistence/persistence_manager.h"

namespace belay::inline framework {

BELAY_ENUM(HapticType, None, Low_Intensity, High_Intensity, Medium_Intensity, Selection, Success, Warning, Failure,
           Rigid, Soft);

class HapticManager {
 public:
  struct PersistedTypes {
    // On until a value is stored.
    static constexpr PersistedItem<bool> HapticsEnabled{"HapticsEnabled", true};
  };

  static bool IsSupported();
  static void Play(HapticType type);
};

}  // namespace belay::inline framework
