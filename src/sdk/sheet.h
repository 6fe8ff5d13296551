#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace belay::inline engine {
class Node;
}

namespace belay::sdk {

struct SheetButton {
  // The node's name, by which the driver taps it.
  std::string name;
  std::string text;
  // Runs after the sheet has gone.
  Action onClick;
};

struct SheetContent {
  // The node's name: "ConsentSheet".
  std::string name;
  std::string title;
  std::string body;
  // From top to bottom; the first is the highlighted one.
  std::vector<SheetButton> buttons;
  // Hides the game altogether, as an ad does.
  bool opaque = false;
};

// What a stand-in shows where the real service would show its own interface: a plain card above everything, which
// outlives scene loads and takes every press until a button closes it. Its buttons take presses only once it has been
// up for a moment, as those that cost something do. Destroying the returned node closes it too.
// Its body is the Text of the node "Body".
Node& ShowSheet(const SheetContent& content);

}  // namespace belay::sdk
