/*
 * Declares the profile screen and the components inside it: a name editor, a tabbed chooser and
 * the chooser's items. Their handles are public because the view code fills them in after adding
 * the component. PrepareOnce and OnCreate use them unchecked, so they must be set by then.
 */
#pragma once

#include "engine/text/text.h"
#include "engine/ui/input_field.h"
#include "framework/screens/base_screen.h"
#include "framework/ui/vanu_button.h"
#include "meta/profile/profile_helper.h"
#include "views/avatar_visual_updater.h"

namespace belay::meta {

// Has two faces, and ShowChoices keeps exactly one of settingsPanel and iconAndFramePanel active.
class ProfileScreen : public BaseScreen {
 public:
  Handle<VanuButton> backButton;
  Handle<VanuButton> avatarChangeButton;
  Handle<VanuButton> abInfoButton;
  Handle<VanuButton> privacySettingsButton;
  Handle<VanuButton> copyIdButton;
  Handle<Node> avatarChangeButtonIcon;
  Handle<Node> settingsPanel;
  Handle<Node> iconAndFramePanel;
  Handle<Text> profileInfoText;
  Handle<Text> abInfoText;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;
  void HideScreen(const std::string& source = {}) override;

 private:
  // The three values a profile_change event reports; the defaulted comparison covers them all, so
  // a new field is compared without further work.
  struct Profile {
    std::string name;
    int icon = 0;
    int frame = 0;
    bool operator==(const Profile&) const = default;
  };

  static Profile CurrentProfile();
  void ShowChoices(bool show);

  // The profile as it stood at the last Prepare.
  Profile _initial;
  int _abInfoTapCount = 0;
};

// Edits the player's name.
class AvatarPanel : public Component {
 public:
  Handle<VanuButton> nameChangeButton;
  Handle<InputField> nameInputField;

 protected:
  void OnCreate() override;
  // Reads the stored name at each enabling, so the field doesn't keep text from an earlier visit.
  void OnEnable() override { nameInputField->SetText(ProfileHelper::GetPlayerName()); }
};

// Two tabs, of icons and of frames; the tab in use has its own lit background.
class AvatarSelectionPanel : public Component {
 public:
  Handle<VanuButton> iconsButton;
  Handle<VanuButton> framesButton;
  Handle<Node> iconsPanel;
  Handle<Node> framesPanel;
  Handle<Node> iconsButtonEnabledBackground;
  Handle<Node> framesButtonEnabledBackground;

 protected:
  void OnCreate() override;

 private:
  void ShowTab(bool icons);
};

// One icon or frame to choose; a frame is shown around the player's icon.
class AvatarSelectionPanelItem : public Component {
 public:
  AvatarSelectionPanelItem(AvatarElementType type, int index) : _elementType(type), _index(index) {}

  Handle<VanuButton> button;
  Handle<views::AvatarVisualUpdater> avatar;
  Handle<Node> tickIcon;

 protected:
  void OnCreate() override;

 private:
  void Refresh();

  // Type and index together name the element a tap equips; the type also decides which half of the
  // drawn avatar follows the player.
  AvatarElementType _elementType;
  int _index;
};

void BuildProfileScreen(Node& root);

}  // namespace belay::meta
