/*
 * Fills in and closes the two purchase result screens. A restore message replaces the usual text
 * on either of them, recognised by the type of the parameters.
 */
#include "economy/shop/purchase_result_screens.h"

namespace belay::economy {

void PurchaseSuccessScreen::Prepare(const BaseScreenParameters& parameters) {
  const auto* restore = dynamic_cast<const PurchaseRestoreScreenMessageParameters*>(&parameters);
  // The restore parameters carry no completion and are not of the type the base screen takes, so
  // it is given empty ones instead.
  restore ? OnCompleteScreen::Prepare(OnCompleteScreenParameters()) : OnCompleteScreen::Prepare(parameters);
  textPurchase->SetText(restore ? restore->Message : "Your purchase is successful!");
}

void PurchaseSuccessScreen::Continue() {
  HideScreen();
  TriggerOnComplete();
}

void PurchaseFailedScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  const auto* own = dynamic_cast<const PurchaseFailedScreenParameters*>(&parameters);
  const auto* restore = dynamic_cast<const PurchaseRestoreScreenMessageParameters*>(&parameters);
  // Set on every showing, so an action left over from an earlier failure is dropped when the new
  // parameters have none.
  _onClose = own ? own->onClose : nullptr;
  textPurchase->SetText(restore ? restore->Message : "Your purchase has failed!");
}

void PurchaseFailedScreen::Confirm() {
  HideScreen();
  InvokeOnce(_onClose);
}

}  // namespace belay::economy
