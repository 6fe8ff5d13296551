/*
 * Runs the profile popup, which shows the account and build details, lets the player rename
 * themselves and swaps its settings for the icon and frame choices. Edits go to ProfileHelper as
 * they are made, so the screen holds no draft to save or cancel. Prepare keeps a snapshot of the
 * profile, and HideScreen compares it with the current one to report a change. The choice items
 * follow ProfileHelper::OnAvatarUpdate and redraw themselves, without the screen passing anything
 * on.
 */
#include "meta/profile/profile_screen.h"

#include "analytics/analytics_manager.h"
#include "analytics/segmentation/segmentation_helper.h"
#include "config/ab_tests/ab_helper.h"
#include "engine/core/routine.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "framework/persistence/vanu_id_helper.h"
#include "framework/screens/screen_manager.h"
#include "framework/ui/overlay_warning.h"
#include "framework/version/version_helper.h"
#include "gameplay/progress/level_helper.h"

namespace belay::meta {

void ProfileScreen::PrepareOnce() {
  backButton->AddListener(this, [this] { HideScreen(); });
  avatarChangeButton->AddListener(this, [this] { ShowChoices(true); });
  privacySettingsButton->AddListener(this, [] { ScreenManager::ShowScreen(ScreenType::PrivacySettingsScreen); });
  copyIdButton->AddListener(this, [] {
    Device::SetClipboard(VanuIdHelper::GetID());
    OverlayWarningHelper::ShowTextWarning("Copied!");
  });
  abInfoButton->AddListener(this, [this] {
    // Taps one and two return here; the third shows the text, and later ones just write it anew
    // until Prepare sets the count back to 0.
    if (++_abInfoTapCount < 3) return;
    abInfoText->SetText(ABHelper::GetABStatusString());
    abInfoText->GetNode().SetActive(true);
  });
}

void ProfileScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  _abInfoTapCount = 0;
  abInfoText->GetNode().SetActive(false);
  // The payer test is a bool printed with {:d}, so it reads p1 for a payer and p0 for anyone else.
  profileInfoText->SetText(
      fmt::format("User ID : {}\n {} Level : {} v{}-{}-p{:d}-b{}", VanuIdHelper::GetID(), "AND",
                  gameplay::LevelHelper::GetLevelIndex(), Application::Version(), ABHelper::GetActiveABVariant(),
                  SegmentationHelper::IAPSegment() == PlayerSegment::Payer, VersionHelper::Version()));
  ShowChoices(false);
  // The baseline for HideScreen; it has to be read anew at each opening, or an earlier edit would
  // be reported again.
  _initial = CurrentProfile();
}

void ProfileScreen::HideScreen(const std::string& source) {
  // Compares end states: a name changed and then put back before closing sends no event.
  if (const Profile profile = CurrentProfile(); profile != _initial) {
    AnalyticsManager::SendEvent("profile_change", {{"profile_name", profile.name},
                                                   {"profile_icon", std::to_string(profile.icon)},
                                                   {"profile_frame", std::to_string(profile.frame)}});
  }
  BaseScreen::HideScreen(source);
}

ProfileScreen::Profile ProfileScreen::CurrentProfile() {
  return {ProfileHelper::GetPlayerName(), ProfileHelper::GetActiveProfileElementIndex(AvatarElementType::Icon),
          ProfileHelper::GetActiveProfileElementIndex(AvatarElementType::Frame)};
}

// The avatar button passes true alone, so once the choices are open it takes the next Prepare to
// bring the settings back.
void ProfileScreen::ShowChoices(bool show) {
  settingsPanel->SetActive(!show);
  avatarChangeButtonIcon->SetActive(!show);
  iconAndFramePanel->SetActive(show);
}

void AvatarPanel::OnCreate() {
  nameChangeButton->AddListener(this, [this] { nameInputField->Focus(); });
  // Answers the typed character itself when a name may hold it, and U'\0' when not.
  nameInputField->validate = [](const std::string&, char32_t typed) {
    return ProfileHelper::IsCharAllowedInName(typed) ? typed : U'\0';
  };
  nameInputField->onFocus.Subscribe(this, [this] { nameChangeButton->SetInteractable(false); });
  nameInputField->onEndEdit.Subscribe(this, [this](const std::string& name) {
    ProfileHelper::SetPlayerName(name);
    // The button stays off for one real second after the edit, so the tap that ended the edit
    // can't focus the field again through it.
    CallAfter(
        this, 1, [this] { nameChangeButton->SetInteractable(true); }, TimeBase::Real);
  });
}

void AvatarSelectionPanel::OnCreate() {
  iconsButton->AddListener(this, [this] { ShowTab(true); });
  framesButton->AddListener(this, [this] { ShowTab(false); });
  // The view builds both panels active in the same well, so one has to be hidden before the first
  // tap.
  ShowTab(true);
}

void AvatarSelectionPanel::ShowTab(bool icons) {
  iconsPanel->SetActive(icons);
  iconsButtonEnabledBackground->SetActive(icons);
  framesPanel->SetActive(!icons);
  framesButtonEnabledBackground->SetActive(!icons);
}

void AvatarSelectionPanelItem::OnCreate() {
  // A tap just stores the choice; the tick moves when OnAvatarUpdate reaches Refresh.
  button->AddListener(this, [this] { ProfileHelper::SetEquippedProfileElement(_elementType, _index); });
  // Items listen to changes made by others too: the one equipped before must lose its tick, and
  // frame items must show the new icon.
  ProfileHelper::OnAvatarUpdate.Subscribe(this, [this] { Refresh(); });
  Refresh();
}

void AvatarSelectionPanelItem::Refresh() {
  // Takes the item's own index for its own type and the player's for the other. Icon item 3 with
  // frame 2 equipped draws (3, 2); frame item 5 with icon 1 equipped draws (1, 5).
  const auto shown = [this](AvatarElementType type) {
    return type == _elementType ? _index : ProfileHelper::GetActiveProfileElementIndex(type);
  };
  const bool isEquipped = ProfileHelper::GetActiveProfileElementIndex(_elementType) == _index;
  avatar->SetBotVisuals(shown(AvatarElementType::Icon), shown(AvatarElementType::Frame));
  // A frame item needs its frame visible to be judged at all; an icon item shows one just while it
  // is equipped.
  avatar->frame->GetNode().SetActive(isEquipped || _elementType == AvatarElementType::Frame);
  tickIcon->SetActive(isEquipped);
}

}  // namespace belay::meta
