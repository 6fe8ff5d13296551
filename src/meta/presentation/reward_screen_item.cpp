/*
 * Builds the node for one reward and later flies it to the active target for its kind.
 * AddRewardScreenItem prepares the node with an idle clip and two leaving clips, and Move picks
 * one of these by name, so the names must match in both places. Currency bursts into coins that
 * each bring a share of the amount, while any other kind flies as itself and brings it all at
 * once. Set startDelay before calling Move, which reads it while setting up the flight.
 */
#include "meta/presentation/reward_screen_item.h"

#include "engine/core/random.h"
#include "framework/audio/audio_manager.h"
#include "meta/presentation/curved_collect.h"
#include "meta/presentation/reward_target.h"
#include "meta/presentation/sprite_library_helper.h"
#include "ui_kit/kit.h"

namespace belay::meta {
namespace {

using namespace ui_kit;

constexpr float kFlightSeconds = 0.6f;
constexpr int kCoinCount = 10;
constexpr float kCoinCooldown = 0.05f;
constexpr float kCoinSizeMultiply = 1.5f;
// In units of scale per second; the pulse divides the distance it has to cover by this to get its
// duration.
constexpr float kPulseSpeed = 10;

void BuildCoin(Node& flyer) {
  Node& coin = AddImage(flyer.Sized(Vec2(130)), "items/currency_1", Vec2(130)).GetNode();
  // The spin is faked by narrowing the width to 0.3 and back within 0.3 seconds while the height
  // stays at 1.
  flyer.Add<Animator>()
      .AddDefault(PopIn(coin, 0.15f).Named("CoinAppear"))
      .Add(Clip("CoinRotate").ScaleY(coin, {{0, 1}}).ScaleX(coin, {{0, 1}, {0.15f, 0.3f}, {0.3f, 1}}).Looping());
}

void FlyAsCoins(const CurvedCollectData& flight, int amount, FoundRewardTarget found,
                std::function<void(int)> onLanded) {
  // One closure serves all the landings, so the count and the running pulse carry over from coin
  // to coin. The resting scale is taken before the first coin lands, so that overlapping pulses
  // can't make the target grow for good.
  const auto land = [=, base = found.rect->scale, landings = 0, pulse = Tween()]() mutable {
    // Tested before the count goes up, so the sound plays for the first, third, fifth coin and so
    // on, five times in ten.
    if (landings % 2 == 0) AudioManager::PlayAudio(AudioType::RewardCoinHitToBar);
    const int step = amount / kCoinCount;
    // The last coin also brings what the division left over. For 25, nine coins bring 2 each and
    // the tenth brings 7; for 7, nine bring 0 and the tenth brings 7.
    onLanded(++landings == kCoinCount ? amount - (kCoinCount - 1) * step : step);
    found.target->OnSingleComplete(InventoryItemType::Currency1);
    const Vec2 swollen = base * kCoinSizeMultiply;
    // The earlier pulse has to stop first, or two tweens would set the same scale. The new one
    // starts from the current scale, so a half-swollen target needs less time to reach its peak.
    pulse.Kill();
    pulse = Sequence(found.rect)
                .Append(TweenScale(*found.rect, swollen, glm::length(swollen - found.rect->scale) / kPulseSpeed))
                .Append(TweenScale(*found.rect, base, 1 / kPulseSpeed));
  };
  // The curve dips to -0.1 first, so the coins draw back a little before they head for the target.
  flight.SetMultipleMove(BuildCoin, kCoinCooldown, kCoinCount)
      .SetMovementCurve({{0, 0}, {0.3f, -0.1f, Ease::OutQuad}, {1, 1, Ease::InQuad}})
      .SetMovementRandom(0.08f)
      .SetOnFirstMoveStart([](Node&) { AudioManager::PlayAudio(AudioType::CoinCollect); })
      .SetOnSingleMoveStart([](Node& coin) { coin.Get<Animator>()->Play("CoinRotate"); })
      .SetOnSingleComplete(land);
}

}  // namespace

void RewardScreenItem::Move(std::function<void(int)> onLanded, Action onComplete) {
  const FoundRewardTarget found = RewardTargetHelper::TryGetTarget(rewardData.Type);
  Node& node = GetNode();
  // Nothing lands here, so onLanded is not called; a caller that counts shares must settle the
  // amount in onComplete.
  if (!found.target) return node.Destroy(), onComplete();

  const CurvedCollectData flight = CurvedCollect::NewCollect(node, found.rect, kFlightSeconds)
                                       .SetSizeCurve(Curve::Constant(1), views::SizeCurveType::Dependent)
                                       .SetSpawnDelay(startDelay)
                                       .SetDestroyOnComplete(true);
  if (rewardData.Type == InventoryItemType::Currency1) {
    node.Get<Animator>()->Play("CoinDisappear");
    FlyAsCoins(flight, rewardData.Amount, found, std::move(onLanded));
    // The coins fly in nodes of their own, so the item's node has to be removed separately when
    // they are done.
    flight.SetOnSequenceComplete([&node] { node.Destroy(); });
  } else {
    node.Get<Animator>()->Play("Leave");
    flight.SetMovementCurve(Curve::Eased(Ease::InBack))
        .SetOnFirstMoveStart([](Node&) { AudioManager::PlayAudio(AudioType::RewardScreenItemFlow); })
        .SetOnSingleComplete([onLanded, amount = rewardData.Amount] {
          AudioManager::PlayAudio(AudioType::RewardBoostersHitToButton);
          onLanded(amount);
        });
  }
  flight.SetOnSequenceComplete(std::move(onComplete))
      .SetOnSequenceComplete([target = found.target, kind = rewardData.Type] {
        // The target can disappear during the flight, so the handle is tested again at the end.
        if (target) target->OnSequenceComplete(kind);
      })
      .Play();
}

RewardScreenItem& AddRewardScreenItem(Node& parent, const RewardData& reward, float size) {
  Node& node = parent.AddChild("Reward").Sized(Vec2(size));
  Node& shine = AddShine(node, size * 1.6f);
  Node& item = PlateOf(AddItem(node, SpriteLibraryHelper::GetSprite(reward.Type, SpriteStyle::Shine),
                               RewardDataExtensions::GetText(reward), size));
  Animate(item, PopIn(item));
  // "Leave" fades only the shine, since the item itself is still to be seen flying;
  // "CoinDisappear" also pops the item out, because the coins take its place.
  node.Add<Animator>()
      .Add(Bob(item).Named("GenericRewardIdle"))
      .Add(FadeOut(shine).Named("Leave"))
      .Add(FadeOut(shine).With(PopOut(item, 0.35f)).Named("CoinDisappear"))
      // Out of step with its neighbours.
      .Play("GenericRewardIdle", 0.02f * static_cast<float>(Random::Cosmetic().Range(0, 6)));
  return node.Add<RewardScreenItem>(reward);
}

}  // namespace belay::meta
