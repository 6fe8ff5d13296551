#pragma once

#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "framework/inventory/reward_data.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/screens/base_screen.h"
#include "framework/ui/vanu_button.h"
#include "meta/flow/flow_item.h"

namespace belay::economy {

// The chest on the chest screen. It can show two of its rewards rising out of it.
class SagaChest2 : public Component {
 public:
  // "Collect" lifts the first reward out, "Collect2" the first two.
  Handle<Animator> chestAnimator;
  Handle<Text> rewardText;
  Handle<Image> rewardImage;
  Handle<Text> reward2Text;
  Handle<Image> reward2Image;

  // A chest of more than two rewards stays shut with the first one's amount on show.
  void PlayCollectAnim(const std::vector<RewardData>& rewards);
};

struct SagaChestScreenParameters : OnCompleteScreenParameters {
  std::vector<RewardData> freeRewards;
  std::vector<RewardData> adRewards;
};

// Opens the chest of the level just won, then offers a gift box for an ad.
class SagaChestScreen : public OnCompleteScreen {
 public:
  static constexpr float kAppearWaitDuration = 0.9f;
  static constexpr float kCollectWaitDuration = 1.7f;

  struct PersistedTypes {
    // The key's name has nothing to do with it, but saves hold it.
    static constexpr PersistedItem<int> LastClaimedJourneyGift{"is_device_info_sent", -1};
  };

  Handle<Node> freeStep;
  Handle<Node> adStep;
  Handle<SagaChest2> chest;
  // The gift box of the ad step: "ClaimGiftBoxScreenIdle" while it is offered, then "ClaimGiftBoxScreen", or
  // "ClaimLifeGiftBoxScreen" for a gift of lives, which end by calling OnClaimEnd.
  Handle<Animator> chestAnimator2;
  // What the gift box holds, each with its amount.
  Handle<Node> adRewardRow;
  Handle<VanuButton> adClaimButton;
  Handle<VanuButton> noThanksButton;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;
  void OnClaimEnd();

 private:
  void PrepareForAd();
  void ClaimForAd();
  void Close();

  SagaChestScreenParameters _parameters;
};

class SagaChestFlowItem : public meta::IFlowItem {
 public:
  explicit SagaChestFlowItem(bool isAfterWin) : _isAfterWin(isAfterWin) {}
  void Process(Action onComplete) override;

 private:
  bool _isAfterWin;
};

void BuildSagaChestScreen(Node& root);

}  // namespace belay::economy
