#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

// What a person would see on the display right now.
namespace belay::driver {

struct SeenButton {
  Handle<Node> node;
  std::string name;
  std::string text;
  // Where a press reaches it, in the window's pixels from the top left.
  Vec2 point;
};

// From the display's pixels, which count from its bottom left corner, to the driver's, which count from the window's
// top left.
Vec2 ToDriverPoint(Vec2 pixels);

// The middle of the node, in the window's pixels from the top left, whatever lies over it.
Vec2 MiddleOf(const Node& node);

// Those that a press would reach and that would answer it, back to front.
std::vector<SeenButton> ReachableButtons();
std::optional<SeenButton> FindReachableButton(std::string_view name);
inline bool CanTap(std::string_view name) { return FindReachableButton(name).has_value(); }
// An active button, within reach or not.
Node* FindButtonNode(std::string_view name);
// A button that starts an ad or a payment has just come into sight and is yet to take presses.
bool IsAnyButtonSettling();

// Without their markup.
std::vector<std::string> VisibleTexts();
bool ShowsText(std::string_view text);

// Bottom to top.
std::vector<std::string> OpenScreenNames();
bool IsScreenOpen(std::string_view name);
bool IsSceneChanging();

// Scene, screens and buttons in one line, for error messages.
std::string DescribeSight();

}  // namespace belay::driver
