#pragma once

#include "engine/core/event.h"
#include "framework/startup/initializable.h"

namespace belay::inline framework {

// The start-up pipeline: starts each item once the types it awaits have completed. Nothing in it times out.
class Initializer {
 public:
  // Before Initialize, and once per type.
  static void AddToInitializables(InitializableItem item);

  // The callback runs when every item has completed, unless the last to do so holds the loading screen.
  static void Initialize(Action callback);
  // Runs when every item that holds the loading screen has completed.
  static void RegisterHolderInitializationComplete(Action callback);
  // Never runs if the type has completed already.
  static void RegisterInitializationCompleteCallback(InitializableType type, Action callback);

  static InitializationStatus GetInitializationStatus(InitializableType type);
  static bool IsInitCompleted(InitializableType type);

  // For the items that hold the loading screen only once the install's attribution is known.
  static InitializationMode GetInitializationModeForDynamics();
  static InitializationMode GetInitializationModeForType(InitializableType type);
  static std::vector<InitializableType> GetAllAwaitedTypes(InitializableType type);
  // Stops an item from holding the loading screen when something that it awaits does not.
  static void AssignNonWaitedInitializables();

  static void DebugInitTree();
  static void DebugInitializerStatuses();

  // The share of the screen-holding items that have started.
  static inline constinit Event<float> OnInitializerProgress;
};

}  // namespace belay::inline framework
