/*
 * Builds the ordered list of steps for the menu, from reward screens and event pop-ups to the
 * map's animations and the return of input. GetFlowItems makes the list, in which EventGroup and
 * MapAnimations each fold several items into one step. The order and delays inside those two
 * depend on the level index, token count and win streak at the moment of building, so a list keeps
 * its choices even if these change later. Install hands the function to the menu's flow manager
 * and gives the dynamic flow system separate items for three events.
 */
#include "app/flow_item_inventory.h"

#include "competitions/level_race/level_race_flow_items.h"
#include "competitions/tournament/tournament_flow_item.h"
#include "economy/purchases/subscription_screen.h"
#include "economy/rewards/daily_reward_screen.h"
#include "economy/rewards/saga_chest_screen.h"
#include "economy/shop/free_chest_screens.h"
#include "economy/shop/special_offer_screen.h"
#include "gameplay/progress/level_helper.h"
#include "live_events/hypercharge/hyper_charge_flow_item.h"
#include "live_events/limited_time_offer/limited_time_offer_menu.h"
#include "live_events/multipliers/multiplier_manager.h"
#include "live_events/multipliers/multiplier_screens.h"
#include "live_events/multipliers/win_streak_multiplier_bar.h"
#include "live_events/multipliers/win_streak_multiplier_manager.h"
#include "live_events/seasonal_event/seasonal_event_screen.h"
#include "live_events/win_streak_event/win_streak_event_flow_item.h"
#include "meta/flow/composite_flow_items.h"
#include "meta/flow/menu_flow_manager_base.h"
#include "meta/map/saga_controller.h"
#include "meta/presentation/collectibles.h"
#include "meta/presentation/reward_screen_helper.h"
#include "meta/settings/rate_us.h"

namespace belay::app {
namespace {

using namespace meta;
using std::make_shared;

// At most one of the level race's pop-ups and the x2 offer. The intro and the offer take turns every six levels.
FlowItem EventGroup(bool isAfterWin) {
  const FlowItem race = make_shared<competitions::LevelRaceFlowItem>(isAfterWin);
  const FlowItem raceIntro = make_shared<competitions::LevelRaceFlowItemWithSegmentation>(isAfterWin);

  // The two offers differ only in their last flag. The second stays out of the ordered list and
  // goes to ProcessFirstFlowItem as an argument of its own.
  const FlowItem offer = make_shared<live_events::MultiplierIntroFlowItemAfterSegmentation>(isAfterWin, false);
  const FlowItem finalOffer = make_shared<live_events::MultiplierIntroFlowItemAfterSegmentation>(isAfterWin, true);

  // Levels 17 to 22 give 0, so the intro goes first; 23 to 28 give 1, so the offer does; 29 to 34
  // give 2, and the intro is back. Integer division rounds toward zero, so levels 12 to 16 give 0
  // as well. Levels 6 to 11 give -1, whose remainder is also -1: comparing with 0 and not with 1
  // is what puts the offer first there.
  const bool offerFirst = (gameplay::LevelHelper::GetLevelIndex() - 17) / 6 % 2 != 0;
  return make_shared<ProcessFirstFlowItem>(
      isAfterWin, offerFirst ? FlowItems{race, offer, raceIntro} : FlowItems{race, raceIntro, offer}, finalOffer);
}

// What moves on the map, all at once.
FlowItem MapAnimations(bool isAfterWin) {
  const bool hasTokens = live_events::MultiplierManager::GetCollectibleCount() > 0;
  const bool hasStreak = live_events::WinStreakMultiplierManager::GetWinStreak() != 0;
  // The multiplier and streak items start 0.3 late only when there are tokens or a streak;
  // otherwise their delay is 0. Map progress starts at once after a win, and 0.2 late in other
  // cases.
  return make_shared<MultipleFlowItem>(FlowItems{
      make_shared<CollectibleFlowItem>(),
      make_shared<DelayedFlowItem>(make_shared<live_events::MultiplierFlowItem>(isAfterWin), hasTokens ? 0.3f : 0),
      make_shared<DelayedFlowItem>(make_shared<live_events::WinStreakMultiplierFlowItem>(isAfterWin),
                                   hasStreak ? 0.3f : 0),

      make_shared<DelayedFlowItem>(make_shared<SagaProgressFlowItem>(), isAfterWin ? 0 : 0.2f),
  });
}

}  // namespace

FlowItems FlowItemInventory::GetFlowItems(bool isAfterWin) {
  // The order is the order of play. EnableInputFlowItem stands last, so a step added below it
  // would come after input is given back.
  return {
      make_shared<RewardScreenFlowItem>(RewardScreenType::SubscriptionWeeklyRewards),
      make_shared<economy::DailyRewardFlowItem>(),
      EventGroup(isAfterWin),
      make_shared<live_events::WinStreakEventFlowItem>(isAfterWin),
      make_shared<live_events::MultiplierIntroFlowItem>(),
      make_shared<competitions::TournamentFlowItem>(),
      make_shared<economy::SpecialOfferFlowItem>(isAfterWin),
      make_shared<live_events::LimitedTimeOfferFlowItem>(isAfterWin),
      make_shared<RateUsFlowItem>(),
      make_shared<economy::SagaChestFlowItem>(isAfterWin),
      MapAnimations(isAfterWin),
      make_shared<RewardScreenFlowItem>(RewardScreenType::StarCollection),
      make_shared<live_events::HyperChargeFlowItem>(isAfterWin),
      make_shared<live_events::SeasonalEventFlowItem>(isAfterWin),
      make_shared<economy::SubscriptionFlowItem>(isAfterWin),
      make_shared<economy::FreeChestFlowItem>(),
      make_shared<EnableInputFlowItem>(),
  };
}

void FlowItemInventory::Install() {
  // Stores the function, not a list, so each call builds fresh items from the state of that
  // moment.
  MenuFlowManagerBase::GetFlowItems = GetFlowItems;
  // These items are made once, here, and are not the objects that GetFlowItems returns. The race
  // and win streak items are built with isAfterWin true, whatever the last level's result was.
  DynamicFlowSystem::SetFlowItem(DynamicFlowEvent::Tournament, make_shared<competitions::TournamentFlowItem>());
  DynamicFlowSystem::SetFlowItem(DynamicFlowEvent::LevelRace, make_shared<competitions::LevelRaceFlowItem>(true));
  DynamicFlowSystem::SetFlowItem(DynamicFlowEvent::WinStreak, make_shared<live_events::WinStreakEventFlowItem>(true));
}

}  // namespace belay::app
