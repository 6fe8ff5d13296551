/*
 * Runs the timed mode, in which a win earns points only before the countdown ends. The first move
 * starts the CountDown routine, which counts ticks; the number, the ring and EventDuration all
 * derive from that count. The end of a game and a pause hold the count without stopping the
 * routine, so play can go on from the same tick. Once time is up, _durationCompleted makes
 * BookPoints book zero.
 */
#include "live_events/seasonal_event/seasonal_event_time_limited_game_play.h"

#include "framework/audio/audio_manager.h"
#include "gameplay/progress/level_helper.h"
#include "live_events/multipliers/multiplier_manager.h"

namespace belay::live_events {
namespace {

using gameplay::LevelHelper;

// Ten steps a second move the ring smoothly, while the number still changes once a second.
constexpr int kTicksPerSecond = 10;
// Compared with whole seconds rounded down, so the warning starts with 9.9 seconds left.
constexpr int kWarningSeconds = 9;
// A flat amount, whatever time is left. With a multiplier of 2, the level books 10 plain and 20
// multiplied points.
constexpr float kPoints = 10;

}  // namespace

void SeasonalEventTimeLimitedGamePlay::Prepare(SeasonalEventGamePlayType) {
  _levelDuration =
      SeasonalEventLevelDataHelper::GetDurationForLevel(LevelHelper::GetRealLevelIndex(LevelHelper::GetLevelIndex()));
  timerText->SetText(std::to_string(_levelDuration));
  ShowRing(1);
  visuals->SetActive(SeasonalEventHelper::IsEventActive());
}

float SeasonalEventTimeLimitedGamePlay::EventDuration() const { return static_cast<float>(_ticks) / kTicksPerSecond; }

void SeasonalEventTimeLimitedGamePlay::OnFirstMove() {
  AudioManager::PlayAudio(AudioType::InLevelTimerStart);
  _timerRoutine = StartRoutine(this, CountDown());
}

Routine SeasonalEventTimeLimitedGamePlay::CountDown() {
  while (true) {
    while (gameEnded || _isPaused) co_await NextFrame();
    // For a level of 30 seconds the first pass leaves 299 ticks, so the number drops from 30 to 29
    // at once.
    const int ticksLeft = _levelDuration * kTicksPerSecond - ++_ticks;
    const int left = ticksLeft / kTicksPerSecond;
    timerText->SetText(std::to_string(left));
    ShowRing(1 - EventDuration() / static_cast<float>(_levelDuration));
    // Tested after the text and ring are updated, so both reach zero before the ring disappears.
    if (ticksLeft <= 0) break;
    // Without the IsPlaying test, each tick would start the warning again from its beginning.
    if (left <= kWarningSeconds && !animator->IsPlaying()) animator->Play("SeasonalEventTimeWarning");
    co_await Seconds(1.0f / kTicksPerSecond);
  }
  animator->Play("Disappear");
  _durationCompleted = true;
}

void SeasonalEventTimeLimitedGamePlay::ShowRing(float fill) {
  fillImage->fillAmount = fill;
  // The angle runs clockwise from the top, hence sine for x and cosine for y. A fill of 0.25 gives
  // -89 degrees: with a radius of 100 the follower sits at about (-100, 1.7), on the left.
  const float degrees = 1 - 360 * fill;
  follower->At(radius * std::sin(Radians(degrees)), radius * std::cos(Radians(degrees)));
  follower->rotation = 180 - degrees;
}

void SeasonalEventTimeLimitedGamePlay::OnGameEnd() {
  visuals->SetActive(false);
  gameEnded = true;
}

void SeasonalEventTimeLimitedGamePlay::OnGameAccept() {
  // A ring that has run out stays hidden, as continuing the level does not bring back the chance
  // of points.
  if (_durationCompleted) return;
  visuals->SetActive(SeasonalEventHelper::IsEventActive());
  gameEnded = false;
}

void SeasonalEventTimeLimitedGamePlay::BookPoints(Parameters& parameters) {
  if (_ticks > 0 && !_durationCompleted) {
    const float multiplier = MultiplierGameEventKeys::MultiplierAmount.GetOr(parameters, 1);
    return SeasonalEventHelper::OnLevelSuccess(parameters, kPoints, kPoints * multiplier);
  }
  SeasonalEventHelper::EventCollectibleAmount.Set(parameters, 0);
  SeasonalEventHelper::EventCollectibleMultipliedAmount.Set(parameters, 0);
  SeasonalEventHelper::SetLastProgress(0);
}

void SeasonalEventTimeLimitedGamePlay::PlayCompleteAnimation(const Parameters& parameters) {
  // Whole points, as the menu books them.
  const int earned = static_cast<int>(SeasonalEventHelper::EventCollectibleMultipliedAmount.GetOr(parameters, 0));
  // With nothing earned there is no clip to wait for, so the end is reported directly.
  if (earned <= 0) return OnAnimComplete();
  endProgressText->SetText(std::to_string(earned));
  animator->Play("XmasHatSuccess");
}

}  // namespace belay::live_events
