#pragma once

#include "engine/render/image.h"
#include "framework/ui/vanu_button.h"
#include "ui_kit/theme.h"

// Every button squashes when pressed and turns grey when switched off. Its name is how the driver taps it.
namespace belay::ui_kit {

struct ButtonLook {
  // May hold pictures: "Play on " + Inline("items/currency_1") + " 2000".
  std::string text;
  Hue hue = Hue::Green;
  Vec2 size{760, 210};
};

VanuButton& AddButton(Node& parent, std::string name, const ButtonLook& look);
// A square button with a picture.
VanuButton& AddIconButton(Node& parent, std::string name, std::string_view icon, Hue hue = Hue::Blue, float size = 150);
VanuButton& AddRoundButton(Node& parent, std::string name, std::string_view icon, Hue hue, float size = 130);
// The red cross, named "Close".
VanuButton& AddCloseButton(Node& parent);
// Words alone, for the quiet way out: "No thanks".
VanuButton& AddTextButton(Node& parent, std::string name, std::string text, const TextStyle& style = Plain(54));
// Covers its parent, with a pulsing hint near the bottom unless that is empty.
VanuButton& AddTapAnywhere(Node& parent, std::string name, std::string hint = {});
// For a look of your own: put the pictures under FaceOf(button).
VanuButton& AddBlankButton(Node& parent, std::string name, Vec2 size);

// For a button that is shut only while something else plays out: it keeps its colours, so as not to read as disabled.
void KeepColoursWhenShut(VanuButton& button);

// The part that squashes. The button's own node is free for layouts and other animations.
Node& FaceOf(VanuButton& button);
// The first text and the first picture on the face.
Text& LabelOf(VanuButton& button);
Image& PlateOf(VanuButton& button);

// A live feature's entry at the side of the menu.
struct MenuButton {
  VanuButton& button;
  Image& icon;
  // On a dark pill below, usually a countdown.
  Text& caption;
  // A red "!", inactive to begin with.
  Node& alert;
};
MenuButton AddMenuButton(Node& parent, std::string name, std::string_view icon, Hue hue);
// The padlock on the foot of a feature's button, for while the feature opens only at a later level; the caption's
// place, so hide the caption meanwhile.
Node& AddMenuLock(const MenuButton& entry);

}  // namespace belay::ui_kit
