/*
 * Declares the event's screen, its stage items, the parameters it opens with and the flow item
 * that opens it. The view code fills the public handles while it builds the nodes. The screen then
 * prepares each stage item and unlocks it during the fill, while the item looks after its own
 * clips and taps.
 */
#pragma once

#include "economy/shop/shop_item_button.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "framework/screens/base_screen.h"
#include "framework/ui/vanu_button.h"
#include "meta/flow/flow_item.h"
#include "meta/presentation/sprite_updater.h"
#include "views/shop_text_item.h"

namespace belay::live_events {

struct SeasonalEventScreenParameters : BaseScreenParameters {
  // Also fills the bar from empty.
  bool IsFromFlow = false;
  // Runs when the screen closes or, after a purchase shown on it, when the reward screen is done.
  Action OnComplete;

  // Without a screen there is no HideScreen to run the callback, so whoever waits for it is
  // released here.
  void OnNotShown() const override { Invoke(OnComplete); }
};

// A stage's rewards, hung on the bar at its points.
class SeasonalEventScreenItem final : public Component {
 public:
  // UnlockedLast is the highest stage reached.
  enum class State { Locked, UnlockedLast, UnlockedPrev };

  // Runs parallel to shopTextItems: Prepare uses one index for both, so they need the same length
  // and order.
  std::vector<Handle<meta::SpriteUpdater>> spriteUpdaters;
  std::vector<Handle<views::ShopTextItem>> shopTextItems;
  Handle<Text> scoreText;
  Handle<Animator> animator;
  // Separate from animator, so the chest can move while the plate holds its pose.
  Handle<Animator> chestAnimator;
  Handle<Node> chest;
  Handle<Node> tooltip;

  void Prepare(const std::vector<RewardData>& rewards, int neededScore, State state, bool shouldPlayAnimations);
  void OnClick();
  void UnlockTheItem();
  Node& GetChestForRewardScreen();

 private:
  State _state = State::Locked;
};

class SeasonalEventScreen final : public BaseScreen {
 public:
  // Its height is the bar's length.
  Handle<Image> progressFillImage;
  Handle<Text> progressText;
  Handle<VanuButton> closeButton;
  Handle<economy::ShopItemButton> shopItemButton;
  // Takes its place until a stage is reached.
  Handle<economy::ShopItemButton> shopItemButtonDisabled;
  // In stage order from the lowest: Items[0] is phase 1. UpdateVisuals needs one for each phase
  // above 0 and does not check the size.
  std::vector<Handle<SeasonalEventScreenItem>> Items;
  // In the same order as Items, and no longer than the list of tooltips in the wording.
  std::vector<Handle<Text>> tooltipTexts;
  Handle<Text> infoText;
  std::string atLeastHexCode;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;
  void HideScreen(const std::string& source = {}) override;

 private:
  void UpdateVisuals(bool shouldPlayAnimations);
  void Fill(int progress);
  void ShowProgress(float shown, int progress);
  void IAPClick();
  void ShowRewards(int phase, std::vector<RewardData> rewards);

  // Empty once it has been invoked or handed to the reward screen.
  Action _onComplete;
};

class SeasonalEventFlowItem final : public meta::IFlowItem {
 public:
  explicit SeasonalEventFlowItem(bool afterWin) : _isAfterWin(afterWin) {}

  void Process(Action onComplete) override;

 private:
  bool _isAfterWin;
};

}  // namespace belay::live_events
