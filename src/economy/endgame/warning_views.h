#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace belay::economy {

struct WarningLook {
  std::string icon;
  // A sentence for the level-fail screen: "You will lose one life!"
  std::string text;
  // Optional: a few characters across the icon's foot, asked for at each show: "-1", "x5".
  std::function<std::string()> amount;
  // Optional: builds what the level-fail screen shows in place of the icon.
  Node::Builder picture;
};

// Registers a feature's two templates: the level-fail screen's 900 by 660 picture and the quit screen's 220 badge.
void RegisterWarningViews(const std::string& type, const WarningLook& look);

}  // namespace belay::economy
