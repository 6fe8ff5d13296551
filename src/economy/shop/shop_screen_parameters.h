#pragma once

#include <string>

#include "framework/screens/base_screen.h"

namespace belay::economy {

struct ShopScreenParameters : BaseScreenParameters {
  // The purchase source of every product.
  std::string source;
  Action onPurchaseComplete;
  Action onScreenClosed;
  bool hideScreenAfterPurchase = false;
};

}  // namespace belay::economy
