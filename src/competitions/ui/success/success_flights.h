#pragma once

#include "meta/presentation/curved_collect.h"
#include "meta/presentation/curved_collect2.h"

// What flies on the level-complete screen. Each is ready to be given its callbacks and played.
namespace belay::competitions {

inline constexpr int kFlyingCoinCount = 10;

meta::CurvedCollectData CoinFlight(Node& from, Node& to);
meta::CurvedCollectData TrophyFlight(Node& from, Node& to);
meta::CurvedCollect2Bucket GiftFlight(Node& from, Node& to);

}  // namespace belay::competitions
