#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace belay::economy {

// What the player stands to lose by giving up a level. A feature registers once, at start-up: `type` names its
// templates and its place in the order, `check` holds while it has something at stake, and `name` is what the quit
// sentence calls it.
class FailWarningHelper {
 public:
  using Check = std::function<bool()>;

  // The types in order, given once before any feature registers. A type left out comes last.
  static void SetOrder(std::vector<std::string> fail, std::vector<std::string> quit);
  static void AddFailWarningCheck(std::string type, Check check, std::string name);
  static void AddQuitWarningCheck(std::string type, Check check, std::string name);

  // The template path of the next warning that holds, first in the order first; moves the position past it.
  static std::optional<std::string> FailWarningExists(int& position);

  static bool ShouldShowQuitWarning();
  // Template paths, in the order.
  static std::vector<std::string> GetQuitWarningPrefabs();
  static std::string GetQuitWarningString();

  static std::string FailTemplate(const std::string& type) { return "FailWarningPrefabs/FailWarning" + type; }
  static std::string QuitTemplate(const std::string& type) { return "QuitFailWarningPrefabs/QuitFailWarning" + type; }
};

// What a feature's warning shows. The feature hands it over with its checks, and the level-fail and quit screens
// build it.
struct WarningLook {
  std::string icon;
  // A sentence for the level-fail screen: "You will lose one life!"
  std::string text;
  // Optional: a few characters across the icon's foot, asked for at each show: "-1", "x5".
  std::function<std::string()> amount;
  // Optional: builds what the level-fail screen shows in place of the icon.
  Node::Builder picture;
};

// Registers the two templates of a feature's warning: the level-fail screen's 900 by 660 picture and the quit
// screen's 220 badge.
void RegisterWarningViews(const std::string& type, const WarningLook& look);

}  // namespace belay::economy
