/*
 * Hands a typed challenge level number to the next game scene and loads it, or clears the attempt
 * counts on a key press.
 */
#include "gameplay/progress/challenge_mode_dummy_button.h"

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "framework/scenes/scene_handler.h"
#include "gameplay/progress/challenge_mode_adapter.h"

namespace belay::gameplay {

bool ChallengeModeDummyButton::OnClick(std::string_view levelInput) {
  // " 12 " is trimmed to 12. Text that is no number becomes 0, which HandOver refuses, so no scene
  // is loaded.
  if (!ChallengeModeAdapter::HandOver(LevelCategory::Challenge, ParseInt(Trim(levelInput)).value_or(0))) return false;
  SceneHandler::LoadScene(SceneType::Game, "ChallengeModeDummyButton", true);
  return true;
}

void ChallengeModeDummyButton::OnUpdate() {
  if (Input::WasKeyPressed("Space")) ChallengeModeAdapter::ResetAttemptData();
}

}  // namespace belay::gameplay
