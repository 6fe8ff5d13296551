#pragma once

#include "framework/ui/vanu_button.h"

namespace belay::views {

// How long a ticket takes to tear; the ad it stands for finishes only then.
inline constexpr float kTicketTearSeconds = 1.16f;

// A blue button that asks for a rewarded ad. While the player holds a ticket it shows that in place of the ad icon,
// and tears it when tapped.
VanuButton& AddAdButton(Node& parent, std::string name, std::string text, Vec2 size = {760, 210});

}  // namespace belay::views
