/*
 * Maps the game's haptic types to the device's kinds and plays one if the device supports haptics
 * and the stored setting is on.
 */
#include "framework/services/haptic_manager.h"

#include "engine/platform/device.h"

namespace belay::inline framework {
namespace {

HapticKind KindOf(HapticType type) {
  switch (type) {
    case HapticType::None: return HapticKind::None;
    case HapticType::High_Intensity: return HapticKind::HeavyImpact;
    case HapticType::Medium_Intensity: return HapticKind::MediumImpact;
    case HapticType::Selection: return HapticKind::Selection;
    case HapticType::Success: return HapticKind::Success;
    case HapticType::Warning: return HapticKind::Warning;
    case HapticType::Failure: return HapticKind::Failure;
    case HapticType::Rigid: return HapticKind::RigidImpact;
    case HapticType::Soft: return HapticKind::SoftImpact;
    // Low_Intensity has no case of its own and lands here, as would a type added to the enum
    // without one.
    default: return HapticKind::LightImpact;
  }
}

}  // namespace

bool HapticManager::IsSupported() { return Device::SupportsHaptics(); }

void HapticManager::Play(HapticType type) {
  // Support is tested first, so the setting isn't read on a device without haptics.
  if (IsSupported() && PersistenceManager::Get(PersistedTypes::HapticsEnabled)) Device::PlayHaptic(KindOf(type));
}

}  // namespace belay::inline framework
