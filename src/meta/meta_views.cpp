/*
 * Registers the builder function of the profile, settings, quit, rate-us and reward screens, which
 * has to happen before one of them is first shown.
 */
#include "meta/meta_views.h"

#include "framework/screens/screen_manager.h"
#include "meta/presentation/reward_screen.h"
#include "meta/profile/profile_screen.h"
#include "meta/settings/rate_us.h"
#include "meta/settings/settings_screen.h"

namespace belay::meta {

void RegisterMetaViews() {
  RegisterScreen(ScreenType::ProfileScreen, BuildProfileScreen);
  RegisterScreen(ScreenType::SettingsScreen, BuildSettingsScreen);
  RegisterScreen(ScreenType::QuitScreen, BuildQuitScreen);
  RegisterScreen(ScreenType::RateUsScreen, BuildRateUsScreen);
  RegisterScreen(ScreenType::RewardScreen, BuildRewardScreen);
}

}  // namespace belay::meta
