/*
 * Counts moves made in quick succession and turns the level's longest run into event points. A
 * successful move lengthens the combo and refills the timer that OnUpdate drains; when it reaches
 * zero the combo ends, and a new record flies to the dial as a badge. A failure only stops the
 * countdown, so that a continue can pick the same combo up again. On a win the points are booked
 * from the highest combo, and the end animation waits for the badge if the record was still
 * running.
 */
#include "live_events/seasonal_event/seasonal_event_game_play_combo.h"

#include <algorithm>
#include <numeric>

#include "config/config_system.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/scene/camera.h"
#include "engine/scene/templates.h"
#include "framework/audio/audio_manager.h"
#include "meta/presentation/curved_collect.h"
#include "ui_kit/widgets.h"
#include "views/booster_slider.h"

namespace belay::live_events {
namespace {

using views::BoosterSlider;

constexpr int kTimedMoves = 10;
constexpr float kWarningSeconds = 1;

float AwaitDuration() { return ConfigSystem::GetFloat(ConfigKey::SeasonalEventLevelDuration); }
float PointsPerStep() { return ConfigSystem::GetFloat(ConfigKey::SeasonalEventConstantProgress); }
std::string Times(int count) { return fmt::format("x{}", count); }

// A scale of ten notes, each round a little higher than the last.
void PlayComboSound(int combo) {
  const int round = (combo - 1) / 10;
  const int note = (combo - 1) % 10;
  // Needs the combo sounds to be consecutive in AudioType, starting at ComboOne. Combo 1 plays
  // ComboOne at 0.9 and combo 2 the same sound at 1; combo 10 plays the sound eight places on.
  // Combo 12 is back at ComboOne, now at 1.1.
  const auto sound = static_cast<AudioType>(static_cast<int>(AudioType::ComboOne) + std::max(note - 1, 0));
  AudioManager::PlayAudio(sound, 1 + 0.1f * static_cast<float>(note == 0 ? round - 1 : round));
}

}  // namespace

void SeasonalEventComboEffect::Prepare(Vec3 position, int combo) {
  text->SetText(Times(combo));
  GetNode().SetGlobalPosition(Camera::Main().WorldToCanvas(Vec2(position)) + offset);
  // By then the rise and fade that BuildComboEffect gives the node are over.
  CallAfter(this, 1, [this] { GetNode().Destroy(); });
}

void SeasonalEventGamePlayCombo::Prepare(SeasonalEventGamePlayType) {
  _timer = AwaitDuration();
  comboPeakText->SetText(Times(0));
  endProgressText->SetText(std::to_string(static_cast<int>(PointsPerStep())));
  // The slider may wake after this mode is prepared, and UpdateComboText does nothing without one,
  // so the text is set again then.
  BoosterSlider::onAwake.Subscribe(this, [this] { UpdateComboText(); });
}

void SeasonalEventGamePlayCombo::OnSuccessfulMove(const Parameters& move) {
  if (gameEnded) return;
  // The time used is what is gone from the timer: with 5 seconds allowed and 3.2 left, 1.8 is
  // stored. The first move of a combo has no gap before it, so ten timed moves give nine gaps at
  // most.
  if (_comboIndex > 0 && _totalComboIndex < kTimedMoves) _comboDurations.push_back(AwaitDuration() - _timer);
  ++_comboIndex;
  ++_totalComboIndex;
  PlayMilestoneParticles();
  // Strictly longer: a combo that only equals the record does not count as a new one.
  if (_highestCombo < _comboIndex) {
    _isHighScoreStreak = true;
    _highestCombo = _comboIndex;
  }
  PlayComboSound(_comboIndex);
  UpdateComboText();
  _timer = AwaitDuration();
  _isCounterActive = true;
  SetTimeBarSound(false);

  if (const std::optional<Vec3> position = move.Get<Vec3>("move_position")) {
    Node* effect = Templates::Instantiate("Prefabs/ComboEffect", GetNode());
    effect->Get<SeasonalEventComboEffect>()->Prepare(*position, _comboIndex);
  } else {
    Log::Warning("Move position data couldn't be found!");
  }
  const std::optional<bool> isLastMove = move.Get<bool>("game_over");
  if (!isLastMove) Log::Error("Game Over data couldn't be found!");
  // An empty optional does not equal true, so a move without this data leaves the input open.
  if (isLastMove == true) inputBlocker->SetActive(true);
}

void SeasonalEventGamePlayCombo::PlayMilestoneParticles() {
  if (_comboIndex % 10 != 0) return;
  for (const Handle<Particles>& particles : particleSystems) {
    // The division is between integers: combo 10 gives 1 * 500 = 500, combo 20 gives 1000, and
    // from combo 60 on the rate stays at 3000.
    particles->settings.rate = static_cast<float>(std::min(_comboIndex / 9 * 500, 3000));
    particles->Play();
  }
}

void SeasonalEventGamePlayCombo::OnUpdate() {
  if (!_isCounterActive) return;
  _timer -= Time::DeltaTime();
  UpdateSlider();
  SetTimeBarSound(_timer <= kWarningSeconds);
  if (_timer <= 0) EndCombo();
}

void SeasonalEventGamePlayCombo::StopCounter() {
  _isCounterActive = false;
  SetTimeBarSound(false);
}

void SeasonalEventGamePlayCombo::SetTimeBarSound(bool playing) {
  // Acts only on a change, since OnUpdate calls this each frame and the sound would otherwise
  // start over each time.
  if (std::exchange(_timeBarProgressSoundActive, playing) == playing) return;
  playing ? AudioManager::PlayAudio(AudioType::TimeBarProgress, true)
          : AudioManager::StopAudio(AudioType::TimeBarProgress);
}

void SeasonalEventGamePlayCombo::UpdateSlider() {
  if (_comboIndex == 0) StopCounter();
  const bool isRunning = _comboIndex > 0 && _timer > 0;
  if (const auto bar = BoosterSlider::Instance()) bar->UpdateSlider(isRunning ? _timer / AwaitDuration() : 0);
}

void SeasonalEventGamePlayCombo::UpdateComboText() {
  if (const auto bar = BoosterSlider::Instance()) bar->UpdateText("combo " + Times(_comboIndex));
}

void SeasonalEventGamePlayCombo::EndCombo() {
  StopCounter();
  // Must come before the flag is cleared below, as the flag decides between the badge and the
  // sound of a lost combo.
  _isHighScoreStreak ? FlyComboBadge() : AudioManager::PlayAudio(AudioType::ComboLost);
  _comboIndexes.push_back(std::exchange(_comboIndex, 0));
  _isHighScoreStreak = false;
  UpdateComboText();
}

void SeasonalEventGamePlayCombo::FlyComboBadge() {
  AudioManager::PlayAudio(AudioType::HighestCombo);
  const auto bar = BoosterSlider::Instance();
  if (!bar) return OnCollect();
  views::CurvedCollectParameters flight = bar->CollectParameters;
  flight.GoingTo = curvedCollectTarget;
  // The mode may be destroyed while the badge is in flight, so the callback holds a handle and
  // checks it.
  const auto onLanded = [mode = Handle<SeasonalEventGamePlayCombo>(this)] {
    if (mode) mode->OnCollect();
  };
  const auto label = [count = _highestCombo](Node& flyer) { flyer.GetInChildren<Text>()->SetText(Times(count)); };
  meta::CurvedCollect::Build(std::move(flight), {}, onLanded, label).Play();
}

void SeasonalEventGamePlayCombo::OnCollect() {
  AudioManager::PlayAudio(AudioType::UpperRightHeartComing);
  comboPeakText->SetText(Times(_highestCombo));
  _isCompleted ? PlayEndAnimation() : animator->Play("Collect");
}

void SeasonalEventGamePlayCombo::OnUnpredictedMoveFail() {
  if (_comboIndex == 0) return;
  --_comboIndex;
  // The move taken back had also raised the record, so both drop together: a record combo of 5
  // becomes 4 in both counts.
  if (_isHighScoreStreak) --_highestCombo;
  UpdateSlider();
  UpdateComboText();
}

// Only a combo that was running goes on: a lapsed one stays over.
void SeasonalEventGamePlayCombo::OnGameResume() { _isCounterActive = _comboIndex > 0 && !gameEnded; }

void SeasonalEventGamePlayCombo::OnGameEnd() {
  gameEnded = true;
  StopCounter();
}

void SeasonalEventGamePlayCombo::OnEgoUse() {
  // The continue may have won the level on the spot.
  if (_isCompleted) return;
  gameEnded = false;
  // UpdateSlider below switches this off again if no combo was running at the failure.
  _isCounterActive = true;
  _timer = AwaitDuration();
  UpdateSlider();
}

void SeasonalEventGamePlayCombo::OnGameSuccess(Parameters& parameters) {
  SeasonalEventGamePlayBase::OnGameSuccess(parameters);
  StopCounter();
  // The combo still running at the win never reaches EndCombo, so its length is added here, even
  // when it is 0.
  _comboIndexes.push_back(_comboIndex);
}

float SeasonalEventGamePlayCombo::Points() const { return PointsPerStep() * static_cast<float>(_highestCombo); }

void SeasonalEventGamePlayCombo::BookPoints(Parameters& parameters) {
  // This mode has no multiplier, so both amounts are the same: 2 points a step and a highest combo
  // of 7 book 14 twice.
  SeasonalEventHelper::OnLevelSuccess(parameters, Points(), Points());
}

void SeasonalEventGamePlayCombo::OnGameDistribute(Parameters& parameters) {
  int longCombos = 0;
  std::string lengths;
  for (int length : _comboIndexes) {
    if (length < 2) continue;
    ++longCombos;
    lengths += fmt::format("{}|", length);
  }
  const float sum = std::accumulate(_comboDurations.begin(), _comboDurations.end(), 0.0f);
  const std::string average =
      _comboDurations.empty() ? "NaN" : fmt::format("{}", sum / static_cast<float>(_comboDurations.size()));
  // Combos of 4, 1 and 3 with an average gap of 1.5 seconds give "4|3|2|1.5|4|3|": the highest,
  // how many, how many of two or more, the average, then the lengths of those.
  parameters.Set("combo_details",
                 fmt::format("{}|{}|{}|{}|{}", _highestCombo, _comboIndexes.size(), longCombos, average, lengths));
}

void SeasonalEventGamePlayCombo::PlayCompleteAnimation(const Parameters&) {
  // Set before the badge flies, because OnCollect reads it at landing to go on to the end
  // animation.
  _isCompleted = true;
  StopCounter();
  UpdateSlider();
  _isHighScoreStreak ? FlyComboBadge() : PlayEndAnimation();
}

void SeasonalEventGamePlayCombo::PlayEndAnimation() {
  _highestCombo > 0 ? animator->Play("XmasHatSuccess") : OnAnimComplete();
}

void SeasonalEventGamePlayCombo::UpdateEndProgressText() {
  if (_highestCombo > 1) AudioManager::PlayAudio(AudioType::HeartIncrease);
  ui_kit::CountTo(*endProgressText, static_cast<int>(PointsPerStep()), static_cast<int>(Points()), 0.5f);
}

}  // namespace belay::live_events
