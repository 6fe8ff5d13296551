#include "app/scenes/scenes.h"
#include "competitions/level_race/level_race_views.h"
#include "competitions/ui/tournament_button.h"
#include "economy/ads/ad_widgets.h"
#include "economy/lives/life_widgets.h"
#include "economy/shop/shop_button.h"
#include "economy/shop/shop_widgets.h"
#include "framework/screens/screen_manager.h"
#include "live_events/hypercharge/hyper_charge_views.h"
#include "live_events/limited_time_offer/limited_time_offer_menu.h"
#include "live_events/multipliers/win_streak_multiplier_bar.h"
#include "live_events/multipliers/win_streak_multiplier_manager.h"
#include "live_events/multipliers/x2_multiplier_button.h"
#include "live_events/seasonal_event/seasonal_event_views.h"
#include "live_events/win_streak_event/win_streak_event_views.h"
#include "meta/map/menu_play_button.h"
#include "meta/map/saga_controller.h"
#include "meta/profile/profile_widgets.h"
#include "meta/settings/settings_screen_parameters.h"
#include "meta/widgets/coin_bar.h"
#include "ui_kit/kit.h"
#include "ui_kit/scenery.h"
#include "views/banner_safe_area.h"
#include "views/settings_button.h"

namespace belay::app {
namespace {

constexpr float kBarY = -130;
// Above the ad banner.
constexpr float kStreakBarY = 90;
constexpr float kPlayY = 180;
constexpr float kPlayYOverStreakBar = 320;
// The play button with a gauge on each side, and a calm margin beyond them; a narrower display shrinks the row.
constexpr float kGroundWidth = 1220;

void AddTopBar(Node& area) {
  Node& bar = AddRow(area, 44).Named("TopBar").At(kTop, 0, kBarY);
  meta::AddProfileButton(bar, 170);
  economy::AddLifeButton(bar);
  VanuButton& coins = meta::AddCoinBar(bar, {340, 96});
  coins.GetNode().Add<economy::ShopButtonHUD>("coin", coins);
  views::AddSettingsButton(bar, [] { meta::ShowSettingsScreen(meta::SettingsScreenOpenSource::Menu); });
}

// Features' buttons hang down each side; one that is inactive takes no room.
Node& AddSideColumn(Node& area, std::string name, Vec2 corner) {
  return AddColumn(area, 56).Named(std::move(name)).Docked(corner, corner.x == 0 ? 36 : -36, -300);
}

void AddLeftButtons(Node& column) {
  competitions::AddTournamentButton(column);
  competitions::AddLevelRaceButton(column);
  live_events::AddWinStreakEventButton(column);
  live_events::AddHyperChargeButton(column);
}

void AddRightButtons(Node& column) {
  economy::AddShopButton(column);
  economy::AddNoAdsButton(AddColumn(column));
  live_events::AddLimitedTimeOfferButton(column);
  live_events::AddSeasonalEventButton(column);
}

void AddMultipliers(Node& area, float playY) {
  constexpr float kBesidePlay = 458;
  live_events::AddMapGage(area).At(kBottom, -kBesidePlay, playY);
  live_events::AddX2Button(area).At(kBottom, kBesidePlay, playY);
  live_events::AddWinStreakBar(area, ui_kit::kContentWidth).GetNode().At(kBottom, 0, kStreakBarY);
}

}  // namespace

void BuildMenuScene(Node& root) {
  ui_kit::AddMountainScenery(root.AddCanvas("Scenery", SortingLayer::Background));
  // Below the flow's input blocker.
  Node& canvas = root.AddCanvas("MainCanvas", SortingLayer::Default);
  canvas.tag = kMainCanvasTag;
  Node& area = AddSafeArea(canvas);

  // The map and what stands at its foot keep clear of the ad banner, whose height follows the window's shape.
  const float playY = live_events::WinStreakMultiplierManager::IsOpen() ? kPlayYOverStreakBar : kPlayY;
  meta::SagaController& map = meta::AddLevelMap(views::AddBannerSafeArea(area), 300, playY);
  AddTopBar(area);
  AddLeftButtons(AddSideColumn(area, "MenuLeft", kTopLeft));
  AddRightButtons(AddSideColumn(area, "MenuRight", kTopRight));
  Node& ground = views::AddBannerSafeArea(area, 0, kGroundWidth);
  AddMultipliers(ground, playY);
  // Last: it is the target of every reward that nothing before it has claimed.
  map.playButton = meta::AddPlayButton(ground);
  map.playButton->GetNode().At(kBottom, 0, playY);
  live_events::AddHyperChargeEffects(map.playButton->GetNode());
}

}  // namespace belay::app
