#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace belay::gameplay {

// The debug entry to the challenge levels. While it is active, Space forgets their attempts.
class ChallengeModeDummyButton final : public Component {
 public:
  // Starts the level whose number was typed. Anything but a whole number from 1 up is refused.
  static bool OnClick(std::string_view levelInput);

 protected:
  void OnUpdate() override;
};

}  // namespace belay::gameplay
