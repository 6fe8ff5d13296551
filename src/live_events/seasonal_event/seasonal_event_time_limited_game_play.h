#pragma once

#include "engine/core/routine.h"
#include "engine/render/image.h"
#include "live_events/seasonal_event/seasonal_event_game_play.h"

namespace belay::live_events {

// A ring runs down from the first move; a win before it is empty earns hats.
class SeasonalEventTimeLimitedGamePlay final : public SeasonalEventGamePlayBase {
 public:
  Handle<Node> visuals;
  Handle<Image> fillImage;
  // Rides the end of the ring's fill.
  Handle<Node> follower;
  float radius = 100;
  Handle<Text> timerText;

  void Prepare(SeasonalEventGamePlayType type) override;
  float EventDuration() const;

 protected:
  void OnFirstMove() override;
  void OnGameEnd() override;
  void OnGameAccept() override;
  void OnGameQuit() override { _timerRoutine.Stop(); }
  // The level's own clock stands still under these screens, and so does the ring.
  void OnGamePause() override { _isPaused = true; }
  void OnGameResume() override { _isPaused = false; }
  void BookPoints(Parameters& parameters) override;
  void PlayCompleteAnimation(const Parameters& parameters) override;

 private:
  Routine CountDown();
  void ShowRing(float fill);

  RoutineHandle _timerRoutine;
  int _levelDuration = 0;
  int _ticks = 0;
  bool _durationCompleted = false;
  bool _isPaused = false;
};

}  // namespace belay::live_events
