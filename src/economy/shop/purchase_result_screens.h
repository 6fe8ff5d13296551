#pragma once

#include "engine/text/text.h"
#include "framework/screens/base_screen.h"
#include "framework/ui/vanu_button.h"

namespace belay::economy {

// Either result screen shows this message in place of its own.
struct PurchaseRestoreScreenMessageParameters : BaseScreenParameters {
  std::string Message;
};

struct PurchaseFailedScreenParameters : BaseScreenParameters {
  Action onClose;

  void OnNotShown() const override { Invoke(onClose); }
};

class PurchaseSuccessScreen : public OnCompleteScreen {
 public:
  Handle<Text> textPurchase;

  void Prepare(const BaseScreenParameters& parameters) override;
  void Continue();
};

// Runs a close action from its own parameters only: a failure must never run a purchase's completion.
class PurchaseFailedScreen : public BaseScreen {
 public:
  Handle<Text> textPurchase;

  void Prepare(const BaseScreenParameters& parameters) override;
  void Confirm();

 private:
  Action _onClose;
};

}  // namespace belay::economy
