/*
 * Ties scene names, screen types and templates to the functions that build them. The scenes and
 * two of the screens are bound directly, the rest through one registration function for each group
 * of views, which keeps its builders to itself. Nothing is built at this point: builders are only
 * handed over, so this has to run before the first scene, screen or template is asked for.
 */
#include "app/scenes/scenes.h"
#include "app/shell/shell_views.h"
#include "app/tables.h"
#include "competitions/level_race/level_race_views.h"
#include "competitions/ui/league_views.h"
#include "economy/endgame/end_game_offer_screen.h"
#include "economy/lives/life_screen.h"
#include "economy/preboosters/pre_booster_screen.h"
#include "economy/rewards/daily_reward_screen.h"
#include "economy/rewards/saga_chest_screen.h"
#include "economy/shop/shop_views.h"
#include "engine/scene/scenes.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/board/board_views.h"
#include "gameplay/first_generation/first_generation_views.h"
#include "gameplay/screens/level_screen_views.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "live_events/hypercharge/hyper_charge_views.h"
#include "live_events/limited_time_offer/limited_time_offer_menu.h"
#include "live_events/multipliers/multiplier_screens.h"
#include "live_events/seasonal_event/seasonal_event_views.h"
#include "live_events/win_streak_event/win_streak_event_views.h"
#include "live_events/win_streak_prebooster/win_streak_pre_booster_views.h"
#include "meta/meta_views.h"

namespace belay::app {

void RegisterViews() {
  // Scenes go by these strings, so code that loads one has to spell its name the same way; the
  // compiler does not check it.
  Scenes::Register("Initial", BuildInitialScene);
  Scenes::Register("Menu", BuildMenuScene);
  Scenes::Register("Game", BuildGameScene);

  RegisterLoadingViews();
  RegisterConsentViews();
  RegisterOverlayViews();
  competitions::RegisterLeagueViews();
  competitions::RegisterLevelRaceViews();
  live_events::RegisterWinStreakEventViews();
  live_events::RegisterHyperChargeViews();
  live_events::RegisterLimitedTimeOfferViews();
  live_events::RegisterSeasonalEventViews();
  economy::RegisterShopViews();
  gameplay::RegisterBoardViews();
  gameplay::RegisterFirstGenerationViews();
  gameplay::RegisterTutorialViews();
  gameplay::RegisterLevelScreenViews();
  economy::RegisterLifeViews();
  economy::RegisterEndGameViews();
  economy::RegisterPreBoosterViews();
  live_events::RegisterWinStreakPreBoosterViews();
  // These two screens come with a bare build function and no registration function of their own,
  // so their screen types are bound here.
  RegisterScreen(ScreenType::DailyRewardScreen, economy::BuildDailyRewardScreen);
  RegisterScreen(ScreenType::SagaChestScreen, economy::BuildSagaChestScreen);
  live_events::RegisterMultiplierViews();
  meta::RegisterMetaViews();
}

}  // namespace belay::app
