/*
 * Defines what the start-up pipeline works on: an item's type, the types it waits for, its work,
 * and whether it keeps the loading screen up.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/enum.h"

namespace belay::inline framework {

BELAY_ENUM(InitializableType, None, AnalyticsCore, AnalyticsService, SecondaryAnalytics, RemoteConfig,
           RemoteConfigFetch, ABTesting, InAppAdvertisement, InAppPurchasing, Retention, PlaytimeCounter, VersionHelper,
           LocalNotification, InGameAppKillChecker, Config, Attribution, AdManagerExternalNetworksAdapter, ForceUpdate,
           eCPMManager, MemoryTracker, LifeSystem, FpsCountHelper, LoginHelper, ProgressHelper, ServerAnalytics,
           RemoteContent);
BELAY_ENUM(InitializationMode, HoldLoadingScreen, UnHoldLoadingScreen);
// An item is set to InProgress just before its work is called, so even work that calls back at
// once passes through it.
BELAY_ENUM(InitializationStatus, NotStarted, InProgress, Completed);

using InitializeCallback = std::function<void(InitializableType)>;

// A module's start-up work. It calls back once with its own type, at once or later.
using IInitializable = std::function<void(InitializeCallback callback)>;

struct InitializableItem {
  InitializableType SelfType;
  // The pipeline removes types from this list as they complete, and starts the item when it is
  // empty.
  std::vector<InitializableType> AwaitedTypes;
  IInitializable Initializable;
  InitializationMode Mode = InitializationMode::HoldLoadingScreen;
};

}  // namespace belay::inline framework
