/*
 * Runs the badge rain for the field of the current event, and brings in the Continue button only
 * when the rain is over.
 */
#include "competitions/ui/intro/tournament_participating_screen.h"

#include "competitions/tournament/tournament_data_helper.h"
#include "framework/audio/audio_manager.h"

namespace belay::competitions {
namespace {

constexpr float kSoundDelay = 0.5f;

}  // namespace

void TournamentParticipatingScreen::PrepareOnce() {
  continueButton->AddListener(this, [this] {
    // The page starts to close before the completion action can open another.
    HideScreen();
    TriggerOnComplete();
  });
}

void TournamentParticipatingScreen::Prepare(const BaseScreenParameters& parameters) {
  OnCompleteScreen::Prepare(parameters);
  continueButton->GetNode().SetActive(false);
  const TournamentEventData* league = TournamentDataHelper::GetEventData();
  // The player is added to the bots below: 49 bots make a count of 50, and without event data the
  // player counts alone.
  const int botCount = league ? static_cast<int>(league->BotInfo.size()) : 0;
  badgeParticipating->PlayAnimation([this] { continueButton->GetNode().SetActive(true); }, botCount + 1);
  CallAfter(
      WhileEnabled(), kSoundDelay, [] { AudioManager::PlayAudio(AudioType::TournamentParticipating); }, TimeBase::Real);
}

}  // namespace belay::competitions
