/*
 * Numbers the sprites and names the styles they come in. Other code casts item kinds to the first
 * numbers, adds a league to BronzeTrophy and tests boosters by range, so a new name belongs in a
 * gap after a group, not inside it. The group from 110 ends at 117, for example, which leaves 118
 * and 119.
 */
#pragma once

#include "engine/core/enum.h"

namespace belay::meta {

// The numbers are fixed.
BELAY_ENUM(SpriteType, Currency1, Booster1, Booster1Timed, Booster2, Booster2Timed, Booster3, Booster3Timed, NoAds,
           X2Multiplier, Life, UnlimitedLifeTimed, StarCollection, SkipAdClicked, StarCollectionChestSmall = 50,
           StarCollectionChestMedium, StarCollectionChestBig, BronzeTrophy = 60, SilverTrophy, GoldTrophy,
           PlatinumTrophy, RubyTrophy, LegendTrophy, Currency1Ribbon = 80, Booster1Ribbon, Booster2Ribbon,
           Booster3Ribbon, Booster1WhiteBackground = 90, Booster2WhiteBackground, Booster3WhiteBackground,
           CurrencyPack1 = 100, CurrencyPack2, CurrencyPack3, CurrencyPack4, CurrencyPack5, CurrencyPack6,
           SkipAdTicketPack, CurrencyChest1 = 110, CurrencyChest2, CurrencyChest3, CurrencyChest4, CurrencyChest5,
           CurrencyChest6, CurrencyChest7, CurrencyChest8, Booster1Offset = 120, Booster2Offset, Booster3Offset,
           WheelSpinTicket = 130, PreBooster1 = 140, PreBooster2, PreBooster3, Booster4 = 150, Booster4Timed);

// A style's name is also its resource's name, so Ribbon is read from "SpriteLibrary/Ribbon" and
// renaming one means renaming the other.
BELAY_ENUM(SpriteStyle, Default, Ribbon, WhiteBackground, Shine);

}  // namespace belay::meta
