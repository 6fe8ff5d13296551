#pragma once

#include <string>

#include "engine/text/text.h"

namespace belay::views {

// A factor as the gage and its tokens write it: "x2", "x1.5".
std::string FactorText(float factor);

// A dial with a needle, and the factor under it.
class MultiplierGageVisual : public Component {
 public:
  Handle<Text> multiplierText;
  Handle<Node> gageImage;

  void UpdateVisuals(float targetMultiplier, bool shouldPlayAnimation);
};

// 230 wide and high.
MultiplierGageVisual& AddMultiplierGage(Node& parent);

}  // namespace belay::views
