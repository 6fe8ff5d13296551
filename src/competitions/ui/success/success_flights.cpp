/*
 * Sets up the flights of coins and trophies between two nodes. Coins and trophies from the rewards
 * share one stream and differ in flyer, count and spacing, while the gift's flight fills a bucket
 * with its own timing.
 */
#include "competitions/ui/success/success_flights.h"

#include "competitions/ui/league_look.h"
#include "engine/render/image.h"
#include "ui_kit/clips.h"

namespace belay::competitions {

using namespace views;
namespace {

constexpr int kFlyingTrophyCount = 5;
constexpr Vec2 kFlyerSize{130, 130};

void BuildCoin(Node& coin) {
  Node& face = AddImage(coin.Sized(kFlyerSize), "items/currency_1").GetNode().Stretched();
  // The spin squeezes a child, so the flyer's own node is left to the flight.
  ui_kit::Animate(face, Clip("CoinRotate").ScaleX(face, {{0, 1}, {0.2f, 0.35f}, {0.4f, 1}}).Looping());
}

void BuildTrophy(Node& trophy) { trophy.Sized(kFlyerSize).Add<Image>(ActiveTrophySprite()); }

meta::CurvedCollectData Stream(Node& from, Node& to, Node::Builder flyer, int count, float cooldown) {
  return meta::CurvedCollect::NewCollect(from, to, 0.55f)
      .SetMultipleMove(std::move(flyer), cooldown, count)
      .SetMovementCurve(Curve::Eased(Ease::InBack))
      .SetMovementRandom(0.25f)
      .SetDestroyOnComplete(true);
}

}  // namespace

meta::CurvedCollectData CoinFlight(Node& from, Node& to) {
  // OnCoinArrived splits the reward by this same count, so the two must stay equal.
  return Stream(from, to, BuildCoin, kFlyingCoinCount, 0.04f);
}

meta::CurvedCollectData TrophyFlight(Node& from, Node& to) {
  return Stream(from, to, BuildTrophy, kFlyingTrophyCount, 0.09f);
}

meta::CurvedCollect2Bucket GiftFlight(Node& from, Node& to) {
  meta::CurvedCollect2Bucket flight;
  flight.startingFrom = from;
  flight.goingTo = to;
  flight.movementTemplate = BuildTrophy;
  flight.spawnInstance = flight.autoDestroyOnComplete = flight.preMovementEnabled = true;
  flight.preScaleCurve = {{0, 0}, {0.3f, 2, Ease::OutBack}};
  flight.movementDuration = 0.45f;
  return flight;
}

}  // namespace belay::competitions
