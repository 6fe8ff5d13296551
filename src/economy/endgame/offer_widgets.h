#pragma once

#include "engine/text/text.h"
#include "framework/ui/vanu_button.h"

namespace belay::economy {

// A green button with what it gives on the left and its price in coins on the right.
struct CoinButton {
  VanuButton& button;
  Text& offer;
  Text& price;
};
CoinButton AddCoinButton(Node& parent, std::string name, Vec2 size);

// The player's coins, in the top left corner of a screen that asks for some. The menu shows its own.
void AddCoinBalance(Node& screen);

}  // namespace belay::economy
