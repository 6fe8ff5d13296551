#pragma once

#include "engine/core/enum.h"

namespace belay::inline framework {

// A screen's template is "Screens/" and its name here, which is also what analytics calls it.
BELAY_ENUM(ScreenType, None, ProfileScreen, MultiplierPopUp, LeagueLeaderboardScreen, LevelRaceClaimScreen,
           LeagueRankScreen, LevelRaceLeaderboardScreen, LevelRaceIntroScreen, EndGameOfferScreen, SettingsScreen,
           PurchaseSuccess, PurchaseFail, ShopScreen, ConnectionProblems, SpecialOffer1, SpecialOffer2, SpecialOffer3,
           SpecialOffer4, SpecialOffer5, SpecialOffer6, SpecialOffer7, RateUsScreen, RewardScreen, WinStreakEventScreen,
           WinStreakEventScreenNight, WinStreakEventIntroScreen, WinStreakEventIntroScreenNight,
           WinStreakEventRewardScreen, WinStreakEventRewardScreenNight, WinStreakEventStartScreen,
           WinStreakEventStartScreenNight, QuitScreen, LevelIntroScreen_Hard, LevelIntroScreen_SuperHard, LifeScreen,
           DailyRewardScreen, StarCollectionIntroScreen, StarCollectionScreen, HyperChargeScreen,
           HyperChargeActivationScreen, HyperChargeInGameScreen, DailyQuestScreen, DailyQuestReminderScreen,
           ConnectionProblemsScreenInitial, FreeChestScreen, FreeChestIntroScreen, SkipAdFreeIntroScreen,
           TournamentIntroScreen, LeagueLeaderboardScreen_Rookie, LeagueLeaderboardScreen_Starter,
           LeagueLeaderboardScreen_Trophy, LeagueLeaderboardCompleteScreen_Empty,
           LeagueLeaderboardCompleteScreen_Rookie, LeagueLeaderboardCompleteScreen_Starter,
           LeagueLeaderboardCompleteScreen_Trophy, LevelRaceLeaderboardEndScreen, LeagueResultScreen_Rookie,
           LeagueResultScreen_Starter, LeagueResultScreen_Trophy, TournamentParticipatingScreen_Rookie,
           TournamentParticipatingScreen_Starter, TournamentParticipatingScreen_Trophy, SagaChestScreen,
           PreBoosterScreen, PreBoosterPurchaseScreen, WinStreakPreBoosterInfoScreen, SeasonalEventScreenChristmas,
           SeasonalEventScreenValentine, SubscriptionScreen, LimitedTimeOfferScreen, HyperstrikeScreen,
           HyperstrikeActivationScreen, HyperstrikeIngameScreen, HyperstrikeTooltipScreen, ConsentScreen,
           PrivacySettingsScreen, DoNotSellScreen, FortuneWheelScreen, FortuneWheelIntroScreen, MultiplierIntroScreen,
           DefaultSuccessScreen, DefaultFailScreen, DefaultInfoScreen, DefaultSettingsScreen, Booster1InfoScreen,
           Booster2InfoScreen);

}  // namespace belay::inline framework
