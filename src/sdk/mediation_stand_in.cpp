#include "sdk/mediation.h"
#include "sdk/services.h"

namespace belay::sdk {

void Mediation::SetHasUserConsent(bool hasConsent) { Journal(Service::ads, "user_consent", {{"value", hasConsent}}); }

void Mediation::SetDoNotSell(bool doNotSell) { Journal(Service::ads, "do_not_sell", {{"value", doNotSell}}); }

}  // namespace belay::sdk
