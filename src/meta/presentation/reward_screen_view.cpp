/*
 * Assembles the reward screen's nodes under a given root and stores them in the handles that
 * RewardScreen declares.
 */
#include "meta/presentation/reward_screen.h"
#include "ui_kit/kit.h"

namespace belay::meta {

using namespace ui_kit;

void BuildRewardScreen(Node& root) {
  // Added first, so that each part can be stored in it as it is made.
  auto& screen = root.Add<RewardScreen>();
  Node& area = AddOverlay(root, 0.95f);
  screen.title = AddRibbon(area, "", Hue::Purple);
  PlateOf(*screen.title).At(0, 880);
  screen.origin = area.AddChild("Origin").Sized(Vec2(380)).At(0, -660);
  screen.confetti = AddConfetti(area);
  screen.slots = area.AddChild("Slots").At(0, 120);
  screen.button = AddTapAnywhere(area, "Claim", "Tap to collect");
}

}  // namespace belay::meta
