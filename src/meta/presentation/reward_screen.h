#pragma once

#include "engine/render/particles.h"
#include "engine/text/text.h"
#include "framework/ui/vanu_button.h"
#include "meta/presentation/reward_screen_helper.h"
#include "meta/presentation/reward_screen_item.h"

namespace belay::meta {

// Presents a deposited bundle. Whatever happens, each show completes once and releases all that was held back.
class RewardScreen : public BaseScreen {
 public:
  Handle<Text> title;
  // The items go in here, and a chest lands on the origin.
  Handle<Node> slots;
  Handle<Node> origin;
  Handle<Particles> confetti;
  Handle<VanuButton> button;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;
  void HideScreen(const std::string& source = {}) override;

 private:
  class Handover;

  void FlyIn(views::CurvedCollectParameters flight, const std::vector<RewardData>& rewards);
  void LayOut(const std::vector<RewardData>& rewards, bool withTransition);
  void SetCollecting(bool canCollect);
  void OnCollect();

  std::shared_ptr<Handover> _handover;
  Action _onClaimClick;
  std::vector<Handle<RewardScreenItem>> _createdItems;
  Handle<Node> _chest;
};

void BuildRewardScreen(Node& root);

}  // namespace belay::meta
