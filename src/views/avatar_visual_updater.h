#pragma once

#include "engine/render/image.h"

namespace belay::views {

// The player's or an opponent's face in its frame. The pictures come from the hooks `avatarPictures` and
// `playerAvatar`.
class AvatarVisualUpdater : public Component {
 public:
  Handle<Image> icon;
  Handle<Image> frame;

  void SetUserVisuals();
  void SetBotVisuals(int iconId, int frameId);
};

AvatarVisualUpdater& AddAvatar(Node& parent, float size);

}  // namespace belay::views
