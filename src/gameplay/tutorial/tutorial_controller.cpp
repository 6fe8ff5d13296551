/*
 * Loads the step list for the current level, hangs a hidden hand under the rope end of each step
 * that finds one, and then plays the steps in data order. Init prepares the steps and passes them
 * to the Run coroutine, which frees one rope end at a time and waits for it to be tapped. The lock
 * is the tutorialOverride flag on the movables kept in _movables, so that list must be filled
 * before Run starts.
 */
#include "gameplay/tutorial/tutorial_controller.h"

#include "engine/core/resources.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "gameplay/board/board_rules.h"
#include "gameplay/board/board_views.h"
#include "gameplay/progress/challenge_mode_adapter.h"
#include "gameplay/progress/level_helper.h"

namespace belay::gameplay {
namespace {

struct LevelTutorialDataItem {
  int movableId = 0;
  // Real seconds between passing this step and the next.
  float advanceDelay = 0;
  int extraObjectIndex = -1;
  std::string text;
  // The cell to drag the end to, when no trail of the hand shows the way.
  std::optional<CellPair> target;
  BELAY_RECORD(movableId, advanceDelay, extraObjectIndex, text, target);
};

struct LevelTutorialData {
  std::vector<LevelTutorialDataItem> items;
  BELAY_RECORD(items);
};

bool IsOnBoard(const Handle<TutorialStep>& step) { return step && step->GetMovable().isInputAllowed; }

}  // namespace

void TutorialStep::Show() {
  // An index of -1, or one past the last trail, shows the hand without a trail.
  if (extraObjectIndex >= 0 && extraObjectIndex < std::ssize(extraObjects))
    extraObjects[extraObjectIndex]->SetActive(true);
  GetNode().SetActive(true);
}

void TutorialController::Init(std::vector<Handle<Movable>> movables) {
  // A tutorial's steps name the ropes of a main level.
  if (ChallengeModeAdapter::IsChallengeMode()) return;
  _movables = std::move(movables);
  const std::string path = fmt::format("TutorialData/Level{}", LevelHelper::GetLevelIndex());
  const auto data = Resources::FindText(path) ? Resources::Load<LevelTutorialData>(path) : std::nullopt;
  if (!data) return;

  std::vector<Handle<TutorialStep>> steps;
  for (const LevelTutorialDataItem& item : data->items) {
    const auto end =
        std::ranges::find_if(_movables, [&](const auto& each) { return each->movableId == item.movableId; });
    const Node* hand =
        end != _movables.end() ? Templates::Instantiate(TutorialStep::kTemplate, (*end)->GetNode(), false) : nullptr;
    // An item whose movableId matches no rope end is skipped, and the remaining items still run.
    if (!hand) continue;
    TutorialStep& step = *steps.emplace_back(hand->Get<TutorialStep>());
    step.advanceDelay = item.advanceDelay;
    step.extraObjectIndex = item.extraObjectIndex;
    step.text = item.text;
    // CellOffset gives board distances, but the trail hangs under a hand scaled by kArtScale,
    // hence the division. LeadTo replaces extraObjectIndex, so this has to come after the value
    // from the data is copied.
    if (const ClimberSlot* slot = (*end)->climberSlot.Get(); slot && item.target) {
      const CellPair from{slot->xCoord, slot->yCoord};
      LeadTo(step, (CellOffset(*item.target) - CellOffset(from)) / kArtScale);
    }
  }
  StartRoutine(this, Run(std::move(steps)));
}

// A step whose rope is cleared or cut, before its turn or during it, is dropped.
Routine TutorialController::Run(std::vector<Handle<TutorialStep>> steps) {
  for (const Handle<TutorialStep>& step : steps) {
    if (!IsOnBoard(step)) continue;
    LockAll(true);
    bool passed = false;
    // Declared inside the loop and after passed, so the subscription ends with its step and before
    // the flag it writes to is gone.
    const Lifetime listening;
    step->GetMovable().onMovableTapped.Subscribe(listening, [&passed](Movable&) { passed = true; });
    // Comes after LockAll, which would otherwise lock this end again.
    step->GetMovable().tutorialOverride = false;
    step->Show();
    ShowCaption(step->text);
    while (!passed && IsOnBoard(step)) co_await NextFrame();

    // Everything stays locked during the delay, so the next end can't be picked up before its hand
    // appears.
    LockAll(true);
    ShowCaption({});
    // The hand may have gone with its rope during the wait. A step dropped that way is followed by
    // the next one without a delay.
    if (step) step->GetNode().SetActive(false);
    if (passed) co_await Seconds(step->advanceDelay, TimeBase::Real);
  }
  // Also reached at once when the list is empty, which leaves the board free.
  LockAll(false);
}

void TutorialController::ShowCaption(const std::string& text) {
  // Made at the first text that isn't empty and reused afterwards; an empty text only hides it.
  if (!_caption && !text.empty()) _caption = Templates::Instantiate(TutorialStep::kCaptionTemplate, GetNode(), false);
  if (!_caption) return;
  if (!text.empty()) _caption->GetInChildren<Text>()->SetText(text);
  _caption->SetActive(!text.empty());
}

void TutorialController::LockAll(bool locked) {
  for (const auto& movable : _movables) {
    if (movable) movable->tutorialOverride = locked;
  }
}

}  // namespace belay::gameplay
