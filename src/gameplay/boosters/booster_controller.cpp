/*
 * Holds the shared record of the boosters: their buttons, the order of selection, the blocks
 * between them and their availability conditions. Buttons register themselves by type and report
 * each state change; the selection is brought up to date before listeners are told. Other code
 * names a booster by its type and needs no reference to the button.
 */
#include "gameplay/boosters/booster_controller.h"

#include "framework/scenes/scene_handler.h"
#include "gameplay/boosters/booster_button.h"

namespace belay::gameplay {
namespace {

// A scene load empties the blocks and the selection. Buttons stay until they unregister
// themselves, and conditions until they are replaced. The subscription may hold `this` forever
// because the one State is a static, created on the first call of GetState.
struct State {
  State() {
    SceneHandler::OnSceneLoad.Subscribe(kForever, [this](SceneType) {
      blocks.clear();
      selected.clear();
    });
  }

  // In the order in which they were selected.
  std::vector<BoosterType> selected;
  std::map<BoosterType, Handle<BoosterButton>> buttons;
  std::map<BoosterType, std::vector<BoosterType>> blocks;
  std::map<BoosterType, std::function<bool()>> conditions;
};

State& GetState() {
  static State state;
  return state;
}

}  // namespace

BoosterType BoosterController::ActiveBoosterType() {
  const std::vector<BoosterType>& selected = GetState().selected;
  return selected.empty() ? BoosterType::None : selected.back();
}

void BoosterController::RegisterBoosterButton(BoosterType type, BoosterButton& button) {
  // One button per type: a second registration replaces the first.
  GetState().buttons[type] = button;
}

void BoosterController::UnregisterBoosterButton(BoosterType type) { GetState().buttons.erase(type); }

BoosterButton* BoosterController::FindButton(BoosterType type) {
  const auto entry = GetState().buttons.find(type);
  return entry == GetState().buttons.end() ? nullptr : entry->second.Get();
}

void BoosterController::RefreshButtons() {
  // A refresh can raise OnBoosterStateChanged, so its listeners must not register or unregister
  // buttons while this loop walks the map.
  for (const auto& [type, button] : GetState().buttons) button->RefreshState(false, false);
}

void BoosterController::AddBoosterBlock(BoosterType type, BoosterType blockType) {
  GetState().blocks[type].push_back(blockType);
}

bool BoosterController::IsBlocked(BoosterType type) {
  // A type without blocks gets an empty list here and counts as not blocked. Blocks work one way:
  // if A is blocked by B, B can still be tapped while A is playing.
  return std::ranges::any_of(GetState().blocks[type], [](BoosterType blockType) {
    const BoosterButton* button = FindButton(blockType);
    return button && button->State() == BoosterButtonState::Playing;
  });
}

void BoosterController::SetAvailabilityCondition(BoosterType type, std::function<bool()> condition) {
  GetState().conditions[type] = std::move(condition);
}

bool BoosterController::MeetsAvailabilityCondition(BoosterType type) {
  const std::function<bool()>& condition = GetState().conditions[type];
  // A booster for which no condition was set is always available in this respect.
  return !condition || condition();
}

void BoosterController::TriggerOnBoosterUsed(BoosterType type) { OnBoosterUsed.Raise(type); }

void BoosterController::TriggerOnBoosterStateChanged(BoosterType type, BoosterStateChange change) {
  // Erasing first keeps a type from being listed twice and moves a reselected one to the back. If
  // the cutter and then the freeze are selected, deselecting the freeze makes the cutter active
  // again.
  std::erase(GetState().selected, type);
  if (IsSelected(change.newState)) GetState().selected.push_back(type);
  OnBoosterStateChanged.Raise(type, change);
}

void BoosterController::PlayFinished(BoosterType type) {
  // Does nothing if the button is already gone, for example when an effect outlasts it.
  if (BoosterButton* button = FindButton(type)) button->RefreshState(false, true);
}

}  // namespace belay::gameplay
