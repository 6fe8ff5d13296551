#pragma once

#include "engine/render/image.h"

namespace belay::meta {

// The player's or an opponent's face in its frame.
class AvatarVisualUpdater : public Component {
 public:
  Handle<Image> icon;
  Handle<Image> frame;

  void SetUserVisuals();
  void SetBotVisuals(int iconId, int frameId);
};

AvatarVisualUpdater& AddAvatar(Node& parent, float size);

}  // namespace belay::meta
