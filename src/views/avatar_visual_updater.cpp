/*
 * Puts an icon and a frame, both looked up by id through the game hooks, onto two images of the
 * same size. The player's own ids come from a hook too, and then take the same path as a bot's.
 */
#include "views/avatar_visual_updater.h"

#include "framework/game_hooks.h"

namespace belay::views {

void AvatarVisualUpdater::SetUserVisuals() {
  const auto [iconId, frameId] = Hooks().playerAvatar();
  SetBotVisuals(iconId, frameId);
}

void AvatarVisualUpdater::SetBotVisuals(int iconId, int frameId) {
  const auto [iconSprite, frameSprite] = Hooks().avatarPictures(iconId, frameId);
  icon->SetSprite(iconSprite);
  frame->SetSprite(frameSprite);
}

AvatarVisualUpdater& AddAvatar(Node& parent, float size) {
  Node& root = parent.AddChild("Avatar").Sized(Vec2(size));
  auto& avatar = root.Add<AvatarVisualUpdater>();
  avatar.icon = AddImage(root, "avatars/icon_0", Vec2(size));
  avatar.frame = AddImage(root, "avatars/frame_0", Vec2(size));
  return avatar;
}

}  // namespace belay::views
