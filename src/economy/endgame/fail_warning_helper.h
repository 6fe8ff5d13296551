#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace belay::economy {

// What the player stands to lose by giving up a level. A feature registers once, at start-up: `type` names its
// templates, `check` holds while it has something at stake, and `name` is what the quit sentence calls it.
class FailWarningHelper {
 public:
  using Check = std::function<bool()>;

  static void AddFailWarningCheck(std::string type, Check check, std::string name, int priority);
  static void AddQuitWarningCheck(std::string type, Check check, std::string name, int priority);

  // The template path of the next warning that holds, lowest priority first; moves the position past it.
  static std::optional<std::string> FailWarningExists(int& position);

  static bool ShouldShowQuitWarning();
  // Template paths, highest priority first.
  static std::vector<std::string> GetQuitWarningPrefabs();
  static std::string GetQuitWarningString();

  static std::string FailTemplate(const std::string& type) { return "FailWarningPrefabs/FailWarning" + type; }
  static std::string QuitTemplate(const std::string& type) { return "QuitFailWarningPrefabs/QuitFailWarning" + type; }
};

}  // namespace belay::economy
