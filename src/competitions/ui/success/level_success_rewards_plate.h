#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/parameters.h"
#include "engine/render/image.h"
#include "engine/render/particles.h"
#include "engine/text/text.h"
#include "meta/presentation/collectible_data.h"

namespace belay::competitions {

// One thing that the level earned.
class LevelSuccessReward : public Component {
 public:
  Handle<Image> icon;
  Handle<Image> back;
  Handle<Text> amountText;
  Handle<Particles> multiplierParticle;
  Handle<Animator> animator;

  // Shows the amount as it was before that multiplier.
  void ShowAmount(int amount, float multiplierAmount = 1);
  void Prepare(const meta::CollectibleData& collectible, float multiplierAmount, const Parameters& levelSuccess);
  // Nothing happens to an amount that the multiplier left alone.
  void ReceiveMultiplier();
  // The clips call this when the multiplier hits.
  void MultiplyAmount() { ShowAmount(_amount); }

 private:
  void PrepareSeasonal(const Parameters& levelSuccess);

  int _amount = 0;
  const char* _multiplierClip = nullptr;
};

class LevelSuccessRewardsPlate : public Component {
 public:
  // The first is the coins'.
  std::vector<Handle<LevelSuccessReward>> cells;

  void Prepare(int coins, std::vector<meta::CollectibleData> collectibles, float multiplierAmount,
               const Parameters& levelSuccess);
  void MultiplyCollectibles();
  // What was paid, at once: for a player who leaves before the multiplier has hit.
  void ShowPaidAmounts();

  LevelSuccessReward& CoinCell() const { return *cells.front(); }
  Node& GetCoinRewardRect() const { return CoinCell().icon->GetNode(); }
  // Null when the level earned none.
  Node* GetTrophyRewardRect() const { return _trophyRect.Get(); }

 private:
  Handle<Node> _trophyRect;
};

LevelSuccessRewardsPlate& AddRewardsPlate(Node& parent);

}  // namespace belay::competitions
