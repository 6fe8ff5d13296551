#pragma once

#include "framework/ui/vanu_button.h"

namespace belay::economy {

// A blue button that asks for a rewarded ad. While the player holds a ticket it shows that in place of the ad icon,
// and tears it when tapped.
VanuButton& AddAdButton(Node& parent, std::string name, std::string text, Vec2 size = {760, 210});

// The menu's way to the no-ads offer. It hides its parent once there is nothing to offer.
VanuButton& AddNoAdsButton(Node& parent);

// The shop's row with the one free ticket.
void BuildFreeSkipAdRow(Node& root);

}  // namespace belay::economy
