#pragma once

#include "engine/core/enum.h"

namespace belay::inline config {

// Every tunable. Defaults files and remote records name them as here.
BELAY_ENUM(ConfigKey, RewardedWSBEnabled, FirstInterLevel, InterstitialFrequency, X2AndLevelRaceAutoPopUpEnabled,
           EgoRewardedStartAttempt, SideSkipStartAttempt, FailSkipStartAttempt, StarCollectionDifficulty,
           WSBExtraBotDropEnabled, SpecialOfferAutoPopUpEnabled, MoveCountOverrides, LevelFolder, LevelTimeOverrides,
           HyperchargeEnabled, HyperchargeOpenLevel, WinStreakEventOpenLevel, WinStreakEventDayEnabled,
           WinStreakEventNightEnabled, WinStreakMultiplierOpenLevel, WinStreakMultiplierEnabled, BidFloorEnabled,
           PreBidAdsEnabled, Tournament1Enabled, Tournament2Enabled, LevelRaceOpenLevel, LevelRaceEnabled,
           Tournament1Difficulty, Tournament2Difficulty, Tournament3Difficulty, TournamentOpenLevel,
           EndGameSpecialOffer1Enabled, EndGameSpecialOffer2Enabled, EndGameSpecialOffer3Enabled,
           LevelSuccessCoinMultiplierEnabled, LevelSuccessCoinMultiplierOpenLevel, PreBoosterEnabled,
           PreBoosterOpenLevel, FreeChestEnabled, FreeChestOpenLevel, SagaChestEnabled, SagaChestOpenLevel, EgoEnabled,
           NoEgoSkipStartAttempt, ShopEnabled, InGameBoosterEnabled, InGameBoosterOpenLevel, SagaStartLevel,
           InGameRestartButtonEnabled, LevelTypeMultiplierEnabled, LevelTypeMultiplierOpenLevel, SeasonalEventEndTime,
           SeasonalEventDuration, SeasonalEventEnabled, SeasonalEventStage1Points, SeasonalEventStage2Points,
           SeasonalEventGamePlayDurations, SagaCoinIconsEnabled, SeasonalEventOpenLevel, WinStreakPreBoosterEnabled,
           WinStreakPreBoosterOpenLevel, WinStreakPreBoosterEventData, SagaChestAdStepEnabled,
           MaxInterCountAfterFailPerLevel, SubscriptionEnabled, LimitedTimeOfferEnabled, LimitedTimeOfferOpenLevel,
           LimitedTimeOfferStartTime, LimitedTimeOfferEndTime, MemoryAnalyticsEnabled, BannerEnabled,
           NoAdsStructureEnabled, SeasonalEventType, SeasonalEventConstantProgress, SeasonalEventLevelDuration,
           LimitedTimeOfferReward, LevelRaceJson, SagaChestJson, IAPDataJson, LifeEnabled, LifeOpenLevel,
           DailyRewardJson, IsPreBoosterTutorialForced, IsNoThanksButtonEnabled, LifeScreenUnlimitedLifeEnabled,
           LifeCoinCost, HyperstrikeEnabled, HyperstrikeOpenLevel, HyperstrikeTargetStreak, ChallengeModeEnabled,
           ChallengeModeEgoRewardedStartAttempt, ChallengeModeSideSkipStartAttempt, ChallengeModeFailSkipStartAttempt,
           ChallengeModeExtremeMoveCountOverrides, ChallengeModeNightmareMoveCountOverrides,
           ChallengeModeBoosterRewardedStartAttempt, StarCollectionEnabled, StarCollectionOpenLevel, CatalogVersion,
           FortuneWheel_IsEnabled, FortuneWheel_OpenLevel, FortuneWheel_StartTime, FortuneWheel_EndTime,
           X2Multiplier_IsEnabled, X2Multiplier_OpenLevel, X2Multiplier_StartTime, X2Multiplier_EndTime,
           DebugPanelEnabled, EgoRewardedTimeAmount, LeagueDifficulty);

}  // namespace belay::inline config
