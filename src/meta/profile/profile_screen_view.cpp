/*
 * Builds the node tree of the profile popup and hands its parts to the components that run it.
 * BuildProfileScreen is the way in; the helpers add the name row, the two tabs and a grid of
 * choices for each element type. Texts that depend on the player start empty and are filled by the
 * screen or the name panel. Visibility is switched later on the nodes stored here, so what has to
 * hide together is built under one node.
 */
#include "meta/profile/profile_screen.h"
#include "meta/profile/profile_widgets.h"
#include "ui_kit/kit.h"

namespace belay::meta {
namespace {

using namespace ui_kit;

// The limit given to the input field, counted in characters; the label's maxWidth bounds the drawn
// width separately.
constexpr int kLongestName = 14;

void AddNameField(Node& parent) {
  Node& row = AddRow(parent, 24);
  Node& well = AddWell(row, {700, 140}).Named("NameField");
  Node& line = AddRow(well, 4);
  Text& label = AddText(line, "", Plain(72), {0, 110});
  // The player types this text, so markup in a name must show as plain characters.
  label.richText = false;
  // Leaves 70 of the well's 700 units for the caret, the gap of 4 and the margins.
  label.maxWidth = 630;
  // Shares a row with the label, so it is laid out after the text and moves along as the name
  // grows.
  Image& caret = AddImage(line, "", {6, 80});
  caret.color = kInk;

  auto& panel = row.Add<AvatarPanel>();
  panel.nameInputField = well.Add<InputField>(label, caret.GetNode());
  panel.nameInputField->characterLimit = kLongestName;
  panel.nameChangeButton = AddIconButton(row, "Rename", "icons/pencil", Hue::Blue, 140);
}

// Makes one button per element. The loop's i becomes the item's index, the number ProfileHelper
// knows the element by, so the order here can't be changed without mapping it back.
Node& AddChoices(Node& parent, AvatarElementType type) {
  constexpr float kCell = 196;
  Node& grid = AddGrid(parent, 4, Vec2(kCell), Vec2(18));
  for (int i = 0; i < ProfileHelper::GetElementCount(type); ++i) {
    VanuButton& button = AddBlankButton(grid, fmt::format("{}{}", type, i), Vec2(kCell));
    auto& item = button.GetNode().Add<AvatarSelectionPanelItem>(type, i);
    item.button = button;
    item.avatar = views::AddAvatar(FaceOf(button), kCell);
    item.tickIcon = AddImage(FaceOf(button), "icons/check", Vec2(96)).GetNode().At(kBottomRight, -24, 24);
    Animate(*item.tickIcon, PopIn(*item.tickIcon));
  }
  return grid;
}

// A grey button that lights up orange while its tab is in use. Returns the light.
Node& AddTab(Node& row, Handle<VanuButton>& button, std::string title) {
  // Shared by the button and its light, so the orange covers the grey plate in full.
  constexpr Vec2 kSize(422, 150);
  button = AddButton(row, title, {.text = title, .hue = Hue::Gray, .size = kSize});
  // A separate node on the plate: ShowTab can switch it off and leave the grey button in place.
  Image& lit = AddImage(PlateOf(*button).GetNode(), InHue("kit/button", Hue::Orange), kSize);
  Animate(lit.GetNode(), FadeIn(lit.GetNode(), 0.15f));
  return lit.GetNode();
}

Node& AddAvatarSelectionPanel(Node& parent, ProfileScreen& screen) {
  Node& panel = AddColumn(parent, 30);
  Node& tabs = AddRow(panel, 16);
  auto& selection = panel.Add<AvatarSelectionPanel>();
  // AddTab fills the button handle through its reference and returns the light, so one call sets
  // both members.
  selection.iconsButtonEnabledBackground = AddTab(tabs, selection.iconsButton, "Icons");
  selection.framesButtonEnabledBackground = AddTab(tabs, selection.framesButton, "Frames");
  Node& well = AddWell(panel, {kPopupInnerWidth, 690});
  selection.iconsPanel = AddChoices(well, AvatarElementType::Icon);
  selection.framesPanel = AddChoices(well, AvatarElementType::Frame);
  // Closes through HideScreen, as the back button does, so a changed profile is reported either
  // way. The listener is registered under the screen that its lambda refers to.
  AddButton(panel, "Continue", {.text = "Done", .size = {560, 180}}).AddListener(screen, [&screen] {
    screen.HideScreen();
  });
  return panel;
}

}  // namespace

void BuildProfileScreen(Node& root) {
  auto& screen = root.Add<ProfileScreen>();
  const Popup popup = AddPopup(root, {.title = "Profile"});
  screen.backButton = popup.close;

  screen.avatarChangeButton = AddBlankButton(popup.content, "ChangeAvatar", Vec2(400));
  Node& face = FaceOf(*screen.avatarChangeButton);
  AddShine(face, 620);
  AddPlayerAvatar(face, 380);
  // The pencil badge is a node of its own, so ShowChoices can hide it while the avatar stays in
  // view.
  Node& pencil = AddImage(face, InHue("kit/button_round", Hue::Green), Vec2(130)).GetNode().At(kBottomRight, -26, 40);
  AddImage(pencil, "icons/pencil", Vec2(76)).GetNode().At(0, 6);
  Animate(pencil, Beckon(pencil));
  screen.avatarChangeButtonIcon = pencil;
  AddNameField(popup.content);
  // Starts hidden, the same state that ShowChoices(false) sets at each Prepare.
  screen.iconAndFramePanel = AddAvatarSelectionPanel(popup.content, screen).Inactive();

  Node& settings = AddColumn(popup.content, 30);
  screen.settingsPanel = settings;
  Node& buttons = AddRow(settings, 24);
  screen.privacySettingsButton = AddButton(buttons, "Privacy", {"Privacy", Hue::Blue, {420, 160}});
  screen.copyIdButton = AddButton(buttons, "CopyId", {"Copy ID", Hue::Blue, {420, 160}});
  // A button that looks like plain text: the profile details lie on its face, and taps on them are
  // counted towards showing abInfoText.
  screen.abInfoButton = AddBlankButton(settings, "Info", {kPopupInnerWidth, 110});
  screen.abInfoButton->animated = false;
  screen.profileInfoText =
      AddText(FaceOf(*screen.abInfoButton), "", Plain(34, Shade(Hue::Gray)), {kPopupInnerWidth, 110});
  screen.abInfoText = AddText(settings, "", Paragraph(34), {kPopupInnerWidth, 140});
}

}  // namespace belay::meta
