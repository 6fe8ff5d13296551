/*
 * Supplies avatar and name widgets that read the player's profile by themselves. An avatar draws
 * once on creation, then again after each OnAvatarUpdate, either directly or through its "Change"
 * clip.
 */
#include "meta/profile/profile_widgets.h"

#include "framework/screens/screen_manager.h"
#include "meta/profile/profile_helper.h"
#include "ui_kit/kit.h"

namespace belay::meta {

using namespace ui_kit;

void AvatarTracker::OnCreate() {
  UpdateAvatar();
  ProfileHelper::OnAvatarUpdate.Subscribe(this, [this] {
    // Play is chosen just when the animator can run; otherwise the clip's event wouldn't fire and
    // the old avatar would stay, so it is redrawn directly.
    const bool animate = AnimEnabled && avatarChangeAnimation && avatarChangeAnimation->IsActiveAndEnabled();
    animate ? avatarChangeAnimation->Play("Change") : UpdateAvatar();
  });
}

void PlayerNameText::OnEnable() { GetNode().Get<Text>()->SetText(ProfileHelper::GetPlayerName()); }

AvatarTracker& AddPlayerAvatar(Node& parent, float size) {
  Node& node = views::AddAvatar(parent, size).GetNode();
  auto& tracker = node.Add<AvatarTracker>();
  // The event sits at time 0, so the new look is in place as the punch starts. The tracker it
  // refers to is on the same node as the animator.
  tracker.avatarChangeAnimation =
      node.Add<Animator>().Add(Punch(node, 1.15f).At(0, [&tracker] { tracker.UpdateAvatar(); }).Named("Change"));
  return tracker;
}

VanuButton& AddProfileButton(Node& parent, float size) {
  VanuButton& button = AddBlankButton(parent, "Profile", Vec2(size));
  AddPlayerAvatar(FaceOf(button), size);
  button.AddListener(button, [] { ScreenManager::ShowScreen(ScreenType::ProfileScreen); });
  return button;
}

}  // namespace belay::meta
