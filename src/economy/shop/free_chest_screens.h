#pragma once

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "framework/inventory/reward_data.h"
#include "framework/screens/base_screen.h"
#include "meta/flow/flow_item.h"
#include "meta/presentation/curved_collect2.h"

namespace belay::economy {

struct FreeChestScreenParameters : BaseScreenParameters {
  std::vector<RewardData> rewards;
  Action onComplete;

  void OnNotShown() const override { Invoke(onComplete); }
};

// Shows a chest's first two rewards, and releases the held display of them all when it is closed.
class FreeChestScreen : public BaseScreen {
 public:
  struct Slot {
    Handle<Image> image;
    Handle<Text> text;
  };

  std::vector<Slot> slots;

  void Prepare(const BaseScreenParameters& parameters) override;
  void CloseScreen();
  void PlaySound();

 private:
  void OnDisable() override { ReleaseRewards(); }
  void ReleaseRewards();

  FreeChestScreenParameters _parameters;
};

// Shown once. However it is closed, its chest flies to the shop button, and then it completes.
class FreeChestIntroScreen : public OnCompleteScreen {
 public:
  meta::CurvedCollect2Bucket cc2parameters;

  void HideScreen(const std::string& source = {}) override;

 private:
  void PlaySagaItemFlyAnimation(Action onComplete);
};

class FreeChestFlowItem : public meta::IFlowItem {
 public:
  void Process(Action onComplete) override;
};

}  // namespace belay::economy
