#pragma once

#include "engine/animation/easing.h"
#include "engine/core/routine.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"
#include "views/avatar_visual_updater.h"

namespace belay::views {

// A crowd that gathers around the player, face by face, while a counter fills.
class ProfilesBubble : public Component {
 public:
  // Back to front, so the last is the player's. Each has an animator with the state "AvatarAppear".
  std::vector<Handle<AvatarVisualUpdater>> avatars;
  Handle<Text> counterText;
  Handle<Slider> slider;
  float appearIntervalMin = 0.1f;
  float appearIntervalMax = 0.2f;
  float fillAnimationDuration = 2;
  Curve fillAnimationCurve = Curve::Eased(Ease::InOutSine);

  int GetBubblesCount() const { return static_cast<int>(avatars.size()); }
  // One icon and frame for each bubble; the first are ignored, as that bubble is the player's.
  void StartBubble(std::vector<int> iconIds, std::vector<int> frameIds, int participantCount, Action onComplete);

 protected:
  void OnEnable() override;

 private:
  Routine Reveal(std::vector<int> iconIds, std::vector<int> frameIds);
};

// 860 by 640, with the counter at its foot.
ProfilesBubble& AddProfilesBubble(Node& parent);

}  // namespace belay::views
