#pragma once

#include "engine/core/enum.h"

namespace belay::inline framework {

// Every sound and music track. The numbers are fixed.
BELAY_ENUM(AudioType, None, Button, x2Fly, StarCollectionItemFlow, CoinCollect, RewardCoinHitToBar, RewardScreenOpen,
           RewardScreenItemFlow, RewardBoostersHitToButton, DailyRewardClaim, LevelRaceWin, WinStreakEventBalloonBurst1,
           WinStreakEventBalloonBurst2, WinStreakEventBalloonFall, WinStreakEventBigWin, WinStreakEventSmallWin,
           WinStreakEventSadFail, WinStreakEventStageRiseFinish, WinStreakEventStageRise, WinStreakEventOtherPlayerJoin,
           LeagueSuccessScreenOpen, x2Sticker, LeagueRankUp, LeagueRankDown, StarCollectionBarProgress,
           StarCollectionBarSuccess, ItemLocked, SagaChestClaim, FreeChestClaim, x2CoinReward, HyperchargeAddProgress,
           HyperchargeInGameScreenOpen, HyperchargeLose, HyperchargeActivationScreenOpen, GrandPrize,
           DailyQuestGiftOpen = 40, FortuneWheelClaim = 45, FortuneWheelSpin, TournamentParticipating = 50,
           TournamentBadgeFly, TournamentIntroFill, TournamentReward, TournamentIntroShine, SuccessHit, Confetti = 60,
           SkipAdTicketTear, SeasonalEventSliderFill = 70, SeasonalEventStageUnlock, SeasonalEventMusic,
           SeasonalEventLights, SeasonalEventButtonUnlock, SeasonalEventBarComplete, TimeFailedMissed, InLevelCountDown,
           InLevelTimerStart, LimitedTimeOfferCardTap = 80, LimitedTimeOfferCardGlow, LimitedTimeOfferCardDeal,
           LimitedTimeOfferMusic, LimitedTimeOfferCardTurnAll, LimitedTimeOfferCardGlowLegendary, HeartIncrease = 106,
           HighComboSwipe, TimeBarProgress, UpperRightHeartComing, ValentineThemeMusic, ComboLost, HighestCombo,
           ComboOne = 121, ComboTwo, ComboThree, ComboFour, ComboFive, ComboSix, ComboSeven, ComboEight, ComboNine,
           ComboTen, ClimbCorrect = 1000, Crash, LevelSuccess, ClimberDisappear, LevelFail, ClimberPick = 10005,
           ClimberDrop = 1006, FreezeBooster, CutBooster);

}  // namespace belay::inline framework
