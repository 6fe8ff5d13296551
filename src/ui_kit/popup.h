#pragma once

#include "engine/animation/animator.h"
#include "ui_kit/buttons.h"

// The frames that screens are built in. Each stops the pointer, animates in when its screen is shown and out when it
// is hidden, with no call from the screen.
namespace belay::ui_kit {

// What a pop-up's contents may span.
inline constexpr float kPopupInnerWidth = 900;

struct PopupLook {
  std::string title;
  Hue hue = Hue::Blue;
  Hue titleHue = Hue::Red;
  bool closable = true;
  float spacing = 36;
};

struct Popup {
  // A column: add the contents top to bottom and the frame grows around them.
  Node& content;
  // The frame, for what hangs on its edges; give such a node `ignoresLayout`.
  Node& panel;
  Text& title;
  // Null unless closable.
  VanuButton* close;
};

Popup AddPopup(Node& screen, const PopupLook& look);

// Contents straight on the dimmed game, with no frame. Returns the safe area to put them in.
Node& AddOverlay(Node& screen, float darkness = 0.86f);

struct Page {
  // The whole display, in the page's hue; add scenery here.
  Node& backdrop;
  // The safe area below the header.
  Node& body;
  Node& header;
  Text& title;
  VanuButton& close;
};

// A screen that covers the game: a header with title and close button over a coloured backdrop.
Page AddPage(Node& screen, std::string title, Hue hue = Hue::Blue);

// For tidying up a screen that has just been hidden: runs once it has faded out, unless it is shown again by then.
void AfterFadingOut(Component& screen, Action action);

}  // namespace belay::ui_kit
