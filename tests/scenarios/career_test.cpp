#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/progress/level_helper.h"
#include "support/keen_player.h"

namespace belay::test {
namespace {

constexpr int kHour = 3600;
constexpr int kSittings = 15, kLevelsPerSitting = 7;
// Until the next sitting, in turn: about four weeks in all, at changing times of day.
constexpr int kHoursAway[] = {22, 3, 45, 27, 125};
// The screens that the career must have opened, and a special offer among the shop's rows.
constexpr std::string_view kMet =
    "ConsentScreen Booster1InfoScreen Booster2InfoScreen SagaChestScreen DailyRewardScreen RateUsScreen "
    "SubscriptionScreen FreeChestIntroScreen MultiplierIntroScreen MultiplierPopUp LevelRaceLeaderboardEndScreen "
    "WinStreakEventIntroScreen WinStreakEventRewardScreen WinStreakEventRewardScreenNight HyperChargeInGameScreen "
    "LeagueResultScreen_Starter LeagueResultScreen_Rookie LeagueResultScreen_Trophy SeasonalEventScreenChristmas "
    "SeasonalEventScreenValentine LimitedTimeOfferScreen ShopScreen FreeChestScreen SpecialOfferRow";

// A player who spends nothing and never loses, on the shipped defaults, and who looks into the shop after each sitting.
TEST(CareerScenario, AFreshInstallPlaysIntoTheLoopAndMeetsTheFeatures) {
  Scenario player;
  const std::filesystem::path diary = player.options.dataFolder / "screens_met";

  for (int sitting = 0; sitting < kSittings; ++sitting) {
    SCOPED_TRACE(fmt::format("sitting {}", sitting));
    const auto play = [&](Driver& game) {
      std::string met = ReadFile(diary).value_or("");
      const Subscription watching = ScreenManager::OnScreenOpened.Subscribe(kForever, [&](ScreenType type) {
        if (met.find(EnumName(type) + " ") == std::string::npos) met += EnumName(type) + " ";
      });
      PlayKeenly(game, kLevelsPerSitting);
      EXPECT_EQ(gameplay::LevelHelper::GetLevelIndex(), (sitting + 1) * kLevelsPerSitting + 1);
      driver::PressOnUntil(game, "the menu", driver::IsMenuQuiet);
      if (VisitShop(game)) met += "SpecialOfferRow ";
      ScreenManager::OnScreenOpened.Unsubscribe(watching);
      WriteFile(diary, met);
    };
    sitting % 3 == 2 ? player.LaunchAndKill(play) : player.Launch(play);
    player.options.clock += kHoursAway[sitting % std::size(kHoursAway)] * kHour;
  }

  const std::string met = ReadFile(diary).value_or("");
  for (const std::string_view screen : Split(kMet, ' ')) {
    EXPECT_THAT(met, testing::HasSubstr(std::string(screen) + " "));
  }
}

}  // namespace
}  // namespace belay::test
