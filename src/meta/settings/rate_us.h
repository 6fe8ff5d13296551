#pragma once

#include "framework/screens/base_screen.h"
#include "framework/ui/vanu_button.h"
#include "meta/flow/flow_item.h"

namespace belay::meta {

// Lives on a persistent object, so that a review the menu asked for outlives the menu.
class RateUsManager : public Component {
 public:
  // Makes the persistent object, once.
  static void Init();
  static Handle<RateUsManager> Instance();

  // At level 7 and every 30 levels on, until the player has been to the store's review.
  static bool ShouldShowRateUs();
  // Completes whether the store answers, refuses or stays silent.
  static void RequestStoreReview(Action onComplete);
};

class RateUsFlowItem : public IFlowItem {
 public:
  void Process(Action onComplete) override;
};

// Four stars or more lead on to the store; fewer are thanked.
class RateUsScreen : public OnCompleteScreen {
 public:
  struct Star {
    Handle<VanuButton> button;
    Handle<Node> filled;
  };

  Handle<VanuButton> cancelButton;
  std::vector<Star> activeStars;
  // The stars and their texts, which give way to the thanks.
  Handle<Node> question;
  Handle<Node> thankYouText;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;

 private:
  void OnStarTapped(size_t count);
  void Decide(bool isOkForStoreReview);
  void Close();
};

void BuildRateUsScreen(Node& root);

}  // namespace belay::meta
