#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/parameters.h"
#include "engine/text/text.h"
#include "live_events/seasonal_event/seasonal_event_helper.h"

namespace belay::live_events {

// What decides the event points of one level.
class SeasonalEventGamePlayBase : public Component {
 public:
  Handle<Animator> animator;
  // What the level earned, in the end animation.
  Handle<Text> endProgressText;

  virtual void Prepare(SeasonalEventGamePlayType type) = 0;
  void ShowCompleteAnimationIfNeeded(const Parameters& parameters, Action onComplete);
  void OnAnimComplete() { InvokeOnce(_onComplete); }

 protected:
  void OnStart() override;

  virtual std::vector<std::string> GetAnalyticsKeys() const { return {}; }
  virtual void OnFirstMove() {}
  virtual void OnSuccessfulMove(const Parameters&) {}
  virtual void OnUnpredictedMoveFail() {}
  virtual void OnGamePause() {}
  virtual void OnGameResume() {}
  // A failure, which a continue may undo.
  virtual void OnGameEnd() {}
  virtual void OnGameAccept() {}
  virtual void OnEgoUse() {}
  virtual void OnGameQuit() {}
  // Not for a skipped level, which earns nothing.
  virtual void BookPoints(Parameters& parameters) = 0;
  virtual void OnGameSuccess(Parameters& parameters);
  virtual void OnGameDistribute(Parameters&) {}
  // Ends in OnAnimComplete on every path.
  virtual void PlayCompleteAnimation(const Parameters& parameters) = 0;

  bool gameEnded = false;

 private:
  Action _onComplete;
};

// Puts the running event's mode into the level.
class SeasonalEventGamePlayManager final : public Component {
 public:
  static inline constinit Handle<SeasonalEventGamePlayManager> Instance;

  void ShowCompleteAnimationIfNeeded(const Parameters& parameters, Action action);

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override;

 private:
  void Celebrate(const Parameters& levelSuccess);

  Handle<SeasonalEventGamePlayBase> _activeObj;
};

}  // namespace belay::live_events
