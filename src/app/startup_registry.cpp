/*
 * Starts the program's services from one table, in which each row pairs a function with the phase
 * it belongs to, and Run calls the rows of the phase it is given. Ahead of the first phase's rows
 * it also hands over the order of the level event handlers and the orders of the fail and quit
 * warnings. The place of an entry in these arrays therefore decides behaviour, and moving one is a
 * change of logic. A service's row and its hub name are separate entries: the row makes it
 * register, the name gives its handlers their place.
 */
#include "app/startup_registry.h"

#include "analytics/analytics.h"
#include "analytics/analytics_service_platform.h"
#include "analytics/attribution_helper.h"
#include "analytics/segmentation/segmentation_helper.h"
#include "analytics/server_analytics_platform.h"
#include "app/debug/debug_panel.h"
#include "app/migration_checker.h"
#include "competitions/league/league_helper.h"
#include "competitions/level_race/level_race_helper.h"
#include "competitions/tournament/tournament_screen_helper.h"
#include "competitions/ui/success/league_level_success_screen.h"
#include "config/ab_tests/ab_helper.h"
#include "config/config_system.h"
#include "config/remote/remote_config_fetcher.h"
#include "config/remote/remote_config_helper.h"
#include "economy/ads/ad_manager.h"
#include "economy/ads/bid_floor_manager.h"
#include "economy/ads/external_networks_adapter.h"
#include "economy/ads/header_bidding_ad_manager.h"
#include "economy/ads/interstitial_ad_helper.h"
#include "economy/ads/skip_ad_ticket_adapter.h"
#include "economy/endgame/fail_warning_helper.h"
#include "economy/lives/life_system_helper.h"
#include "economy/purchases/base_iap_platform.h"
#include "economy/purchases/ltv_tracker.h"
#include "economy/rewards/daily_reward_helper.h"
#include "economy/shop/special_offer_helper.h"
#include "framework/audio/audio_manager.h"
#include "framework/backend/backend_helper.h"
#include "framework/content/remote_content_system.h"
#include "framework/diagnostics/memory_tracker.h"
#include "framework/engagement/in_game_app_kill_checker.h"
#include "framework/engagement/playtime_counter.h"
#include "framework/engagement/retention_helper.h"
#include "framework/events/game_event_hub.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/launch/splash_controller.h"
#include "framework/launch/vanu_log_handler.h"
#include "framework/notifications/daily_reminder_helper.h"
#include "framework/scenes/scene_handler.h"
#include "framework/screens/screen_manager.h"
#include "framework/sdk_keys/sdk_key_manager.h"
#include "framework/services/focus_helper.h"
#include "framework/services/routine_helper.h"
#include "framework/services/timer_helper.h"
#include "framework/version/force_update.h"
#include "framework/version/version_helper.h"
#include "gameplay/progress/challenge_mode_adapter.h"
#include "gameplay/progress/level_content_helper.h"
#include "gameplay/progress/level_helper.h"
#include "gameplay/progress/level_success_streak_counter.h"
#include "live_events/hypercharge/hyper_charge_helper.h"
#include "live_events/limited_time_offer/limited_time_offer_helper.h"
#include "live_events/multipliers/multiplier_manager.h"
#include "live_events/multipliers/win_streak_multiplier_manager.h"
#include "live_events/seasonal_event/seasonal_event_helper.h"
#include "live_events/win_streak_event/win_streak_event_helper.h"
#include "live_events/win_streak_prebooster/win_streak_pre_booster_helper.h"
#include "meta/flow/dynamic_flow_item.h"
#include "meta/flow/menu_flow_manager_base.h"
#include "meta/map/enter_gameplay_helper.h"
#include "meta/presentation/curved_collect2.h"
#include "meta/settings/rate_us.h"

namespace belay::app {
namespace {

// Holds a plain function pointer, which lets the whole table be constexpr. A registration function
// takes no arguments and returns nothing, so whatever it needs it must find for itself, and it has
// no way to tell the loop in Run how it went.
struct Row {
  void (*registration)();
  // A row that names no phase runs before the first scene. Only work that has to wait for that
  // scene names AfterFirstScene. A service with work in both phases takes two rows, as
  // LimitedTimeOfferHelper does with Init and LateInit.
  StartupPhase phase = StartupPhase::BeforeFirstScene;
};

// Handlers of one event run in the order of these rows, and so do start-up items that become ready together. A row
// whose place matters says why.
constexpr Row kRows[] = {
    // First, as the version check's migration reads tunables.
    {ConfigSystem::AddToInitializer},
    {MigrationChecker::Init},
    {gameplay::ChallengeModeAdapter::Initialize},
    {DebugPanelOptionContainer::OnStartup, StartupPhase::AfterFirstScene},
    {VanuLogHandler::Init},
    {DebugPanelStarter::InitIfNeeded, StartupPhase::AfterFirstScene},
    {competitions::LeagueHelper::RegisterToGameEventHub},
    {competitions::LeagueLevelSuccessScreen::RegisterToGameEventHub},
    {competitions::LevelRaceHelper::Init},
    {VersionHelper::AddToInitializables},
    {TimerHelper::Init, StartupPhase::AfterFirstScene},
    {SDKKeyManager::CheckForData},
    {RetentionInitializer::AddSelf},
    {RemoteContentSystem::AddToInitializer},
    {MemoryTracker::Init},
    {SceneMemoryTracker::Init},
    {NotificationHelper::AddSelf},
    {NotificationScheduler::Setup},
    {gameplay::LevelContentHelper::AddToInitializer},
    {gameplay::LevelHelper::Initialize},
    {gameplay::LevelSuccessStreakCounter::Init},
    {InventoryHelper::Init},
    {ForceUpdateInitializer::AddToInitializer},
    {FocusHelper::Init},
    {meta::DynamicFlowItem::Init},
    {meta::MenuFlowManagerBase::Initialize},
    {DailyReminderHelper::Init, StartupPhase::AfterFirstScene},
    {RemoteConfigFetcher::AddSelf},
    {RemoteConfigHelper::InitBeforeLoad},
    // Before the live events, so that their scene-unload handlers read the tunables afresh.
    {ConfigCacheSystem::Initialize},
    // Before the splash, which starts the country lookup.
    {BackendHelper::Init},
    {ABHelper::InitBeforeLoad},
    {SceneHandler::Init},
    {SplashController::Init},
    {competitions::TournamentScreenHelper::Init},
    {economy::SkipAdTicketAdapter::RegisterToIAPHelper},
    {economy::SpecialOfferHelper::Init},
    {ScreenManager::Init},
    {meta::EnterGameplayHelper::Init},
    {meta::RateUsManager::Init},
    {economy::LTVTracker::RegisterToEvents},
    {economy::BaseIAPPlatform::Init},
    {economy::AdManagerExternalNetworksAdapter::AddSelf},
    {economy::AdManager::AddSelf},
    {economy::BidFloorManager::AddSelf},
    {economy::HeaderBiddingAdManager::AddSelf},
    {AudioManager::Init},
    {meta::CurvedCollect2Manager::Init},
    {AnalyticsServicePlatform::AddSelf},
    {Analytics::InitInternal},
    {AttributionHelper::Init},
    {ServerAnalyticsPlatform::AddSelf},
    {SegmentationHelper::RegisterToGameEventHub},
    {PlaytimeCounter::AddSelf},
    {VANUMainThreadDispatcher::Initialize},
    {InGameAppKillChecker::Init},
    {live_events::MultiplierManager::Init},
    {live_events::WinStreakPreBoosterHelper::Init},
    {live_events::WinStreakMultiplierManager::Init},
    {live_events::WinStreakEventHelper::Init},
    {live_events::SeasonalEventHelper::Initialize},
    {live_events::LimitedTimeOfferHelper::Init},
    {live_events::LimitedTimeOfferHelper::LateInit, StartupPhase::AfterFirstScene},
    {economy::LifeSystemHelper::AddToInitializer},
    {economy::DailyRewardHelper::Init},
    {live_events::HyperChargeHelper::Initialize},
};

// Every level event runs its services' handlers in this order, all gathers before any distribute, and after them the
// handlers of the level's own components in the order in which they came.
constexpr const LevelEventHandlerName* kLevelEventHandlers[] = {
    &gameplay::ChallengeModeAdapter::kHubName,
    &competitions::LeagueHelper::kHubName,
    &competitions::LeagueLevelSuccessScreen::kHubName,
    &competitions::LevelRaceHelper::kHubName,
    // Moves the level on before the pre-booster track counts the win, so that a win reaching its open level counts.
    &gameplay::LevelHelper::kHubName,
    &gameplay::LevelSuccessStreakCounter::kHubName,
    &AudioManager::kHubName,
    &AttributionHelper::kHubName,
    &InGameAppKillChecker::kHubName,
    &live_events::MultiplierManager::kHubName,
    &live_events::WinStreakPreBoosterHelper::kHubName,
    &live_events::WinStreakMultiplierManager::kHubName,
    &live_events::WinStreakEventHelper::kHubName,
    &live_events::SeasonalEventHelper::kHubName,
    &live_events::HyperChargeHelper::kHubName,
    &economy::LifeSystemHelper::kHubName,
    &economy::InterstitialAdHelper::kHubName,
};

// What the player stands to lose, by type, in the order shown. The fail screen shows one warning for each
// "No Thanks"; the quit screen names them all in one sentence and joins the last with "and".
constexpr const char* kFailWarnings[] = {"WinStreakMultiplier", "WinStreakEvent", "LoseLife", "HyperCharge",
                                         "WinStreakPrebooster"};
// The same five names as in the fail list, in another order. LoseLife stands last, so when a life
// is at stake along with something else, it is the part joined with "and". A player about to lose
// a life and HyperCharge reads HyperCharge first here, while the fail screen warns of the life
// first.
constexpr const char* kQuitWarnings[] = {"WinStreakPrebooster", "WinStreakEvent", "WinStreakMultiplier", "HyperCharge",
                                         "LoseLife"};

// Passes each array on as a pair of iterators, so the length follows from the array itself and a
// name added above needs no change here.
void SetOrders() {
  // The entries are addresses of the services' kHubName. LeagueHelper, for one, registers its
  // handler with that same address, which ties the handler to its place in this list.
  GameEventHubHelper::SetOrder({std::begin(kLevelEventHandlers), std::end(kLevelEventHandlers)});
  // The fail order goes first and the quit order second. Both arrays have the same element type,
  // so the compiler is no help in telling them apart.
  economy::FailWarningHelper::SetOrder({std::begin(kFailWarnings), std::end(kFailWarnings)},
                                       {std::begin(kQuitWarnings), std::end(kQuitWarnings)});
}

}  // namespace

// Walks the whole table for either phase and calls the matching rows, so the table's order holds
// within a phase but not across the two. The debug panel's options, for example, stand fourth in
// the table but run only in the second phase, after rows far below them. Nothing records that a
// phase has run: a second call with the same phase would call all its functions again, so the
// caller has to run each phase once.
void StartupRegistry::Run(StartupPhase phase) {
  // The orders go in before any row runs, so that they already stand when the first service
  // registers its handlers. They do not depend on the phase, and so setting them once is enough.
  if (phase == StartupPhase::BeforeFirstScene) SetOrders();
  for (const Row& row : kRows) {
    // Nothing comes back from the call. A later row can count on an earlier one of its phase
    // having been called, but not on its having succeeded.
    if (row.phase == phase) CallGuarded(row.registration);
  }
}

}  // namespace belay::app
