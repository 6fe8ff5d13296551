/*
 * Leads from the choice of pre-boosters into the level. Prepare refreshes the texts, the buttons
 * and the tutorial for the current level, and the buttons then edit the selection held by
 * PreBoosterHelper. OnPlay spends one item for each selected type and loads the level, while
 * OnClose drops the selection. _currentTutorial carries the tutorial's number from BeginTutorial
 * to MarkTutorialShown.
 */
#include "economy/preboosters/pre_booster_screen.h"

#include "config/config_system.h"
#include "economy/ads/ad_manager_adapter.h"
#include "framework/events/game_event_hub.h"
#include "framework/scenes/scene_handler.h"
#include "gameplay/progress/current_level.h"
#include "gameplay/progress/level_helper.h"
#include "live_events/win_streak_prebooster/win_streak_pre_booster_helper.h"

namespace belay::economy {
namespace {

using gameplay::LevelHelper;
using Track = live_events::WinStreakPreBoosterHelper;

// The buttons' tutorials are numbered from 0 while the track is on and from 3 while it is off.
constexpr int kFirstTutorialWithoutTrack = 3;
// The three types take 0 to 2 and 3 to 5, so 6 is the next one free. PreBooster2 has 1 with the
// track and 4 without. The numbers are part of saved keys, so changing them would mix up which
// tutorials a player has seen.
constexpr int kTrackTutorial = 6;

std::string TutorialKey(int index) { return fmt::format("PreBoosterScreenTutorialShowed{}", index); }
bool IsInLevel() { return SceneHandler::GetCurrentScene() == SceneType::Game; }

}  // namespace

void PreBoosterScreen::PrepareOnce() {
  playButton->AddListener(this, [this] { OnPlay(); });
  closeButton->AddListener(this, [this] { OnClose(); });
}

void PreBoosterScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  const int level = LevelHelper::GetLevelIndex();
  levelText->SetText(fmt::format("Level {}", level));
  lockOnly->SetActive(level < PreBoosterHelper::OpenLevel());
  for (const Handle<PreBoosterButton>& button : preBoosterButtons) button->Prepare(*this);
  infoButton->SetInteractable(true);
  menuOnly->SetActive(!IsInLevel());
  levelFailOnly->SetActive(IsInLevel());
  winStreakPreBoosterVisual->SetActive(Track::Enabled());
  ShowTutorialIfExist(level);
}

void PreBoosterScreen::ShowTutorialIfExist(int level) {
  // Forgets the tutorial of an earlier showing, which OnPlay would otherwise mark as shown.
  _currentTutorial.reset();
  // On the track's opening level no button's tutorial is tried, even if the track's own has been
  // shown before.
  if (Track::Enabled() && level == Track::OPEN_LEVEL()) {
    if (BeginTutorial(kTrackTutorial)) trackTutorial->EnableTutorial([this] { MarkTutorialShown(); }, infoButton.Get());
    return;
  }
  for (size_t i = 0; i < preBoosterButtons.size(); ++i) {
    const Handle<PreBoosterButton> button = preBoosterButtons[i];
    if (button->data.OpenLevel != level) continue;
    const bool isForced = ConfigSystem::GetBool(ConfigKey::IsPreBoosterTutorialForced);
    // A forced tutorial leads only to trying one that the player has, never to a purchase: until then it waits.
    if (isForced && !button->CanBeChosen()) return;
    if (!BeginTutorial(static_cast<int>(button->data.Type) + (Track::Enabled() ? 0 : kFirstTutorialWithoutTrack)))
      return;
    // The track's tutorial is marked as shown by its callback, but a button's only by OnPlay, so
    // after closing the screen it can come again on the same level.
    if (!isForced) return buttonTutorials[i]->EnableTutorial({});
    // With the button off, another tap can't undo the choice.
    return buttonTutorials[i]->EnableTutorial([button] { button->button->SetInteractable(false); },
                                              button->button.Get());
  }
}

// Only notes the number; saving is left to MarkTutorialShown, so a tutorial that was begun but not
// finished isn't lost.
bool PreBoosterScreen::BeginTutorial(int index) {
  if (PersistenceManager::Get(PersistedItem<bool>{TutorialKey(index)})) return false;
  _currentTutorial = index;
  return true;
}

void PreBoosterScreen::MarkTutorialShown() {
  if (_currentTutorial) PersistenceManager::Set(PersistedItem<bool>{TutorialKey(*_currentTutorial)}, true);
}

void PreBoosterScreen::OnPlay() {
  // Turned off before anything is spent, so that a second tap can't spend the items twice.
  playButton->SetInteractable(false);
  for (const PreBoosterType type : PreBoosterHelper::GetSelectedPreBoosters()) {
    InventoryHelper::TrySpendItem(PreBoosterHelper::PreBoosterTypeToInventoryType(type), 1, "pre_booster_level_start",
                                  EnumName(type));
  }
  MarkTutorialShown();
  if (!IsInLevel()) return gameplay::LoadCurrentLevel("PreBooster Menu");
  // The level loads from the callback whatever the ad's result, so an ad that fails doesn't hold
  // the player up.
  AdManagerAdapter::ShowInterstitialAd({"fail_retry"},
                                       [](AdShowResult) { gameplay::LoadCurrentLevel("PreBooster InGame"); });
}

void PreBoosterScreen::OnClose() {
  // The selection is kept for the next scene, so without this it would outlast the closed screen.
  PreBoosterHelper::ResetSelectedPreBoosters();
  if (!IsInLevel()) return HideScreen();
  GameEventHubHelper::TriggerEvent(GameEventType::ReturnHome);
}

}  // namespace belay::economy
