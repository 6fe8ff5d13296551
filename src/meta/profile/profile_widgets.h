#pragma once

#include "engine/text/text.h"
#include "framework/ui/vanu_button.h"
#include "views/avatar_visual_updater.h"

namespace belay::meta {

// Keeps the avatar on its node at the player's own.
class AvatarTracker : public Component {
 public:
  // Its state "Change" calls UpdateAvatar when it sees fit.
  Handle<Animator> avatarChangeAnimation;
  bool AnimEnabled = true;

  void UpdateAvatar() { GetNode().Get<views::AvatarVisualUpdater>()->SetUserVisuals(); }

 protected:
  void OnCreate() override;
};

// Shows the player's name in the text on its node.
class PlayerNameText : public Component {
 protected:
  void OnEnable() override;
};

AvatarTracker& AddPlayerAvatar(Node& parent, float size);
// The player's avatar, named "Profile", which opens the profile screen.
VanuButton& AddProfileButton(Node& parent, float size);

}  // namespace belay::meta
