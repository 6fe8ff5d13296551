#include "meta/profile/avatar_visual_updater.h"

#include "meta/profile/profile_helper.h"

namespace belay::meta {

void AvatarVisualUpdater::SetUserVisuals() {
  SetBotVisuals(ProfileHelper::GetActiveProfileElementIndex(AvatarElementType::Icon),
                ProfileHelper::GetActiveProfileElementIndex(AvatarElementType::Frame));
}

void AvatarVisualUpdater::SetBotVisuals(int iconId, int frameId) {
  icon->SetSprite(ProfileHelper::GetProfileElementSpriteForIndex(AvatarElementType::Icon, iconId));
  frame->SetSprite(ProfileHelper::GetProfileElementSpriteForIndex(AvatarElementType::Frame, frameId));
}

AvatarVisualUpdater& AddAvatar(Node& parent, float size) {
  Node& root = parent.AddChild("Avatar").Sized(Vec2(size));
  auto& avatar = root.Add<AvatarVisualUpdater>();
  avatar.icon = AddImage(root, "avatars/icon_0", Vec2(size));
  avatar.frame = AddImage(root, "avatars/frame_0", Vec2(size));
  return avatar;
}

}  // namespace belay::meta
