/*
 * Keeps one list of play checks for the whole program, sorted as each is added, and asks them in
 * turn when a level is about to start.
 */
#include "meta/map/enter_gameplay_helper.h"

#include <algorithm>

#include "framework/launch/connection_problems.h"

namespace belay::meta {
namespace {

struct PlayCheck {
  std::function<bool()> check;
  Action onFail;
  int priority;
};

std::vector<PlayCheck>& PlayChecks() {
  static std::vector<PlayCheck> checks;
  return checks;
}

}  // namespace

void EnterGameplayHelper::Init() {
  // Each call adds the network check once more, so one call is enough.
  AddPlayCheck(NetworkChecker::CheckFunc, NetworkChecker::OnFail, NetworkChecker::Priority);
}

void EnterGameplayHelper::AddPlayCheck(std::function<bool()> checkFunc, Action onFail, int priority) {
  PlayChecks().push_back({std::move(checkFunc), std::move(onFail), priority});
  std::ranges::stable_sort(PlayChecks(), std::greater(), &PlayCheck::priority);
}

bool EnterGameplayHelper::TryEnterGameplay() {
  for (const PlayCheck& entry : PlayChecks()) {
    if (!entry.check()) return Invoke(entry.onFail), false;
  }
  // Reached also when no check was ever added.
  return true;
}

}  // namespace belay::meta
