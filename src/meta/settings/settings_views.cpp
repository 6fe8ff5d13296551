/*
 * Builds the settings popup and the quit popup, and wires their parts to the screens. The on/off
 * settings are rows made from a table, and each works without the screen: its toggle writes the
 * setting directly. Texts and badges that vary are left empty for the screens to fill.
 */
#include "framework/audio/audio_manager.h"
#include "gameplay/controller/quit_try_counter.h"
#include "meta/settings/settings_screen.h"
#include "ui_kit/kit.h"

namespace belay::meta {
namespace {

using namespace ui_kit;

// One on/off setting as data. The accessors are plain function pointers, so lambdas given here
// must capture nothing.
struct Switch {
  const char* name;
  // Shown while on, and while off.
  const char* icon;
  const char* offIcon;
  bool (*get)();
  void (*set)(bool);
};

// Rows appear in this order. The toggles' callbacks keep references to the entries, so the table
// must outlive the screen, which its static storage ensures.
constexpr Switch kSwitches[] = {
    {"Sound", "icons/sound", "icons/sound_off", AudioManager::IsAudioOn,
     [](bool on) {
       // One switch stands for effects and music, so both are written together; the audio state
       // alone is read back.
       AudioManager::SetAudioOn(on);
       AudioManager::SetMusicOn(on);
     }},
    {"Haptics", "icons/haptics", "icons/haptics_off",
     [] { return PersistenceManager::Get(HapticManager::PersistedTypes::HapticsEnabled); },
     [](bool on) { PersistenceManager::Set(HapticManager::PersistedTypes::HapticsEnabled, on); }},
};

void AddSwitch(Node& parent, const Switch& entry) {
  Node& row = AddWell(parent, {860, 180});
  // Read once as the row is built; from then on the icon follows the toggle.
  const bool on = entry.get();
  Image& icon = AddImage(row, on ? entry.icon : entry.offIcon, Vec2(120));
  icon.GetNode().At(kLeft, 100, 0);
  AddText(row, entry.name, Plain(70), {0, 100}).GetNode().Docked(kLeft, 190, 0);
  Toggle& toggle = AddToggle(row, entry.name, on);
  toggle.GetNode().Docked(kRight, -36, 0);
  // Subscribed under the row, which also holds the icon that the callback refers to.
  toggle.onChanged.Subscribe(row, [&entry, &icon](bool isOn) {
    icon.SetSprite(isOn ? entry.icon : entry.offIcon);
    entry.set(isOn);
  });
}

}  // namespace

void BuildSettingsScreen(Node& root) {
  auto& screen = root.Add<SettingsScreen>();
  const Popup popup = AddPopup(root, {.title = "Settings"});
  screen.exitButton = popup.close;
  // The hero picture doubles as the button whose quick taps reveal infoText.
  screen.infoButton = AddBlankButton(popup.content, "Info", Vec2(340));
  AddHero(FaceOf(*screen.infoButton), "board/climber_yellow", 340);
  for (const Switch& entry : kSwitches) AddSwitch(popup.content, entry);

  screen.homeButton = AddButton(popup.content, "Home", {Inline("icons/home") + " Home", Hue::Red, {640, 190}});
  // The button's own node serves as its parent: hiding it takes away the heart too, which is built
  // on its face.
  screen.homeButtonParent = screen.homeButton->GetNode();
  screen.heartContainer =
      PlateOf(AddItem(FaceOf(*screen.homeButton), "icons/heart_broken", "-1", 170)).At(kTopRight, -20, -40);
  screen.infoText = AddText(popup.content, "", Paragraph(34), {kPopupInnerWidth, 140});
}

void BuildQuitScreen(Node& root) {
  auto& screen = root.Add<QuitScreen>();
  root.Add<gameplay::QuitTryCounter>();
  const Popup popup = AddPopup(root, {.title = "Leave Level?"});
  screen.cancelButton = popup.close;
  AddHero(popup.content, "board/climber_sad_yellow", 380);
  // Left empty; QuitScreen::Prepare puts the badges here.
  screen.layout = AddRow(AddWell(popup.content, {kPopupInnerWidth, 270}));
  screen.subTitle = AddText(popup.content, "", Paragraph(), {kPopupInnerWidth, 170});
  screen.quitButton = AddButton(popup.content, "Quit", {.text = "Quit", .hue = Hue::Red});
}

}  // namespace belay::meta
