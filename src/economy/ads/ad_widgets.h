#pragma once

#include "framework/ui/vanu_button.h"

namespace belay::economy {

// The menu's way to the no-ads offer. It hides its parent once there is nothing to offer.
VanuButton& AddNoAdsButton(Node& parent);

// The shop's row with the one free ticket.
void BuildFreeSkipAdRow(Node& root);

}  // namespace belay::economy
