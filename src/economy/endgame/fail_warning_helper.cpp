/*
 * Keeps two registries of warnings, one for failing a level and one for quitting it, and answers
 * the screens from them. SetOrder comes first, then features add their checks, and each query runs
 * those checks afresh. Fail warnings are handed out one by one through a position that the caller
 * holds; quit warnings come all together.
 */
#include "economy/endgame/fail_warning_helper.h"

#include <algorithm>
#include <ranges>

#include "economy/lives/life_system_helper.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"

namespace belay::economy {
namespace {

struct Warning {
  std::string type;
  FailWarningHelper::Check check;
  std::string name;
  int rank;
};

// Both are in the order of their types.
struct Warnings {
  std::vector<std::string> failOrder;
  std::vector<std::string> quitOrder;
  std::vector<Warning> fail;
  std::vector<Warning> quit;
};

Warnings& Registered() {
  static Warnings warnings;
  return warnings;
}

// The rank is worked out once, here, so an order set later does not move warnings already in. With
// the order A, B, C, adding C and then A gives ranks 2 and 0, and A goes in front.
void Insert(std::vector<Warning>& warnings, const std::vector<std::string>& order, Warning warning) {
  const auto placed = std::ranges::find(order, warning.type);
  warning.rank = static_cast<int>(placed - order.begin());
  if (placed == order.end() && !order.empty()) Log::Error("The {} warning has no place in the order", warning.type);
  // upper_bound lands behind equal ranks, so ties keep the order of registration.
  const auto place = std::ranges::upper_bound(warnings, warning.rank, {}, &Warning::rank);
  warnings.insert(place, std::move(warning));
}

// The pointers reach into the registry and hold only until it next grows.
std::vector<const Warning*> PassingQuitWarnings() {
  std::vector<const Warning*> passing;
  for (const Warning& warning : Registered().quit) {
    if (warning.check()) passing.push_back(&warning);
  }
  return passing;
}

}  // namespace

void FailWarningHelper::SetOrder(std::vector<std::string> fail, std::vector<std::string> quit) {
  Registered().failOrder = std::move(fail);
  Registered().quitOrder = std::move(quit);
}

void FailWarningHelper::AddFailWarningCheck(std::string type, Check check, std::string name) {
  Insert(Registered().fail, Registered().failOrder, {std::move(type), std::move(check), std::move(name), 0});
}

void FailWarningHelper::AddQuitWarningCheck(std::string type, Check check, std::string name) {
  Insert(Registered().quit, Registered().quitOrder, {std::move(type), std::move(check), std::move(name), 0});
}

// If only the second of three warnings holds and has its template, a position of 0 returns it and
// becomes 2; the next call tests the third, returns nothing and leaves 3.
std::optional<std::string> FailWarningHelper::FailWarningExists(int& position) {
  while (position < std::ssize(Registered().fail)) {
    const Warning& warning = Registered().fail[position++];
    if (!warning.check()) continue;
    if (Templates::Exists(FailTemplate(warning.type))) return FailTemplate(warning.type);
    Log::Error("FailWarning prefab not found: FailWarning{}", warning.type);
  }
  return std::nullopt;
}

bool FailWarningHelper::ShouldShowQuitWarning() {
  return std::ranges::any_of(Registered().quit, [](const Warning& warning) { return warning.check(); });
}

std::vector<std::string> FailWarningHelper::GetQuitWarningPrefabs() {
  std::vector<std::string> paths;
  for (const Warning* warning : PassingQuitWarnings()) paths.push_back(QuitTemplate(warning->type));
  return paths;
}

std::string FailWarningHelper::GetQuitWarningString() {
  const std::vector<const Warning*> passing = PassingQuitWarnings();
  // LoseLife uses this same function as its quit check, so if it holds and one warning passes,
  // that one is the life.
  if (passing.size() == 1 && LifeSystemHelper::DoesFailWarningExist()) return "You will lose one life.";
  std::string sentence = "You will lose your progress in ";
  for (const Warning* warning : passing) {
    if (warning != passing.front()) sentence += warning == &Registered().quit.back() ? " and " : ", ";
    sentence += warning->name;
  }
  return sentence + "!";
}

}  // namespace belay::economy
