/*
 * Connects an event mode to the level it runs in. The manager builds the configured mode from its
 * template when the event is active, and the base class passes level events and the opening of
 * certain screens on to hooks that the mode overrides. On a win, the gather handler books the
 * points into the level's parameters, the distribute handler adds the mode's report, and the
 * manager starts the end animation. OnAnimComplete then runs the callback that was handed in with
 * that animation.
 */
#include "live_events/seasonal_event/seasonal_event_game_play.h"

#include "engine/scene/templates.h"
#include "framework/events/game_controller_data.h"
#include "framework/events/game_event_hub.h"
#include "framework/screens/screen_manager.h"

namespace belay::live_events {
namespace {

bool PausesTheMode(ScreenType type) {
  return type == ScreenType::SettingsScreen || type == ScreenType::SpecialOffer1 ||
         type == ScreenType::SubscriptionScreen;
}

bool IsSkip(const Parameters& levelSuccess) {
  return GameParameters::CompleteType.Get(levelSuccess) == GameEndType::Skip;
}

}  // namespace

void SeasonalEventGamePlayBase::OnStart() {
  ScreenManager::OnScreenOpened.Subscribe(this, [this](ScreenType type) {
    if (PausesTheMode(type)) OnGamePause();
  });
  ScreenManager::OnScreenClosed.Subscribe(this, [this](ScreenType type) {
    // Closing the settings while another panel is still open does not resume the mode.
    if (PausesTheMode(type) && !ScreenManager::isAnyPanelOpen()) OnGameResume();
  });

  using Type = GameEventType;
  using Hub = GameEventHubHelper;
  const auto report = [this](Parameters& parameters) { OnGameDistribute(parameters); };
  Hub::Register(this, Type::OnFirstMove, {.gather = [this](Parameters&) { OnFirstMove(); }});
  Hub::Register(this, Type::LevelFail, {[this](Parameters&) { OnGameEnd(); }, report, GetAnalyticsKeys()});
  Hub::Register(this, {Type::Quit, Type::EndGameOfferRejected, Type::LevelSkip},
                {.gather = [this](Parameters&) { OnGameQuit(); }});
  Hub::Register(this, Type::EndGameOfferUsed,
                {[this](Parameters&) { OnGameAccept(); }, [this](Parameters&) { OnEgoUse(); }});
  Hub::Register(this, Type::LevelSuccess,
                {[this](Parameters& level) { OnGameSuccess(level); }, report, GetAnalyticsKeys()});
  Hub::Register(this, Type::MoveSuccess, {.distribute = [this](Parameters& move) { OnSuccessfulMove(move); }});
  Hub::Register(this, Type::OnUnpredictedMoveFail, {.distribute = [this](Parameters&) { OnUnpredictedMoveFail(); }});
}

void SeasonalEventGamePlayBase::OnGameSuccess(Parameters& parameters) {
  gameEnded = true;
  SeasonalEventHelper::EventActiveKey.Set(parameters, true);
  // A skipped level earns nothing, so the points left from the level before are cleared; otherwise
  // the analytics would report them again for this one.
  if (IsSkip(parameters)) return SeasonalEventHelper::SetLastProgress(0);
  BookPoints(parameters);
}

void SeasonalEventGamePlayBase::ShowCompleteAnimationIfNeeded(const Parameters& parameters, Action onComplete) {
  // Stored before the animation starts, because a mode with nothing to show calls OnAnimComplete
  // straight away.
  _onComplete = std::move(onComplete);
  PlayCompleteAnimation(parameters);
}

void SeasonalEventGamePlayManager::OnStart() {
  if (!SeasonalEventHelper::IsEventActive()) return;
  GetNode().MakeCanvas(SortingLayer::Screens, -1);
  const SeasonalEventGamePlayType type = SeasonalEventHelper::GetActiveEventType();
  // The enum's name is part of the template's name: Combo asks for "SeasonalEventGamePlayCombo",
  // so a renamed value needs its registration renamed too.
  Node* mode = Templates::Instantiate("SeasonalEventGamePlay" + std::string(EnumName(type)), GetNode());
  if (!mode) return;
  _activeObj = mode->Get<SeasonalEventGamePlayBase>();
  _activeObj->Prepare(type);
  GameEventHubHelper::Register(this, GameEventType::LevelSuccess,
                               {.distribute = [this](Parameters& parameters) { Celebrate(parameters); }});
}

void SeasonalEventGamePlayManager::ShowCompleteAnimationIfNeeded(const Parameters& parameters, Action action) {
  // The event can run out during the level, so it is asked again here. The caller's action still
  // runs, only without an animation before it.
  if (!_activeObj || !SeasonalEventHelper::IsEventActive()) return Invoke(action);
  _activeObj->ShowCompleteAnimationIfNeeded(parameters, std::move(action));
}

// Over the level-complete screen as that comes in, so that the player never waits for it.
void SeasonalEventGamePlayManager::Celebrate(const Parameters& levelSuccess) {
  if (IsSkip(levelSuccess)) return;
  GetNode().SortedAt(SortingLayer::Collect, -1).blocksPointer = false;
  ShowCompleteAnimationIfNeeded(levelSuccess, [this] { GetNode().visible = false; });
}

}  // namespace belay::live_events
