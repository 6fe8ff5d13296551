/*
 * Makes a blue icon button and registers the action on it, passing the button itself as the
 * listener.
 */
#include "views/settings_button.h"

#include "ui_kit/kit.h"

namespace belay::views {

VanuButton& AddSettingsButton(Node& parent, Action open) {
  VanuButton& button = ui_kit::AddIconButton(parent, "Settings", "icons/gear", ui_kit::Hue::Blue, 140);
  button.AddListener(button, std::move(open));
  return button;
}

}  // namespace belay::views
