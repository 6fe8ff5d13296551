#pragma once

#include "engine/render/particles.h"
#include "live_events/seasonal_event/seasonal_event_game_play.h"

namespace belay::live_events {

// The combo's count, rising from where a move ended.
class SeasonalEventComboEffect final : public Component {
 public:
  Handle<Text> text;
  Vec2 offset{0};

  // `position` is in the world.
  void Prepare(Vec3 position, int combo);
};

// Moves in quick succession make a combo; the level's longest earns hearts.
class SeasonalEventGamePlayCombo final : public SeasonalEventGamePlayBase {
 public:
  Handle<Text> comboPeakText;
  Handle<Node> curvedCollectTarget;
  Handle<Node> inputBlocker;
  std::vector<Handle<Particles>> particleSystems;

  void Prepare(SeasonalEventGamePlayType type) override;
  void UpdateEndProgressText();

 protected:
  void OnUpdate() override;

  std::vector<std::string> GetAnalyticsKeys() const override { return {"combo_details"}; }
  void OnSuccessfulMove(const Parameters& move) override;
  void OnUnpredictedMoveFail() override;
  void OnGamePause() override { StopCounter(); }
  void OnGameResume() override;
  void OnGameEnd() override;
  void OnEgoUse() override;
  void OnGameSuccess(Parameters& parameters) override;
  void BookPoints(Parameters& parameters) override;
  void OnGameDistribute(Parameters& parameters) override;
  void PlayCompleteAnimation(const Parameters& parameters) override;

 private:
  void StopCounter();
  void SetTimeBarSound(bool playing);
  void UpdateSlider();
  void UpdateComboText();
  void PlayMilestoneParticles();
  void EndCombo();
  void FlyComboBadge();
  void OnCollect();
  void PlayEndAnimation();
  float Points() const;

  // The running combo's length; 0 is none.
  int _comboIndex = 0;
  int _highestCombo = 0;
  int _totalComboIndex = 0;
  // The running combo is the level's highest.
  bool _isHighScoreStreak = false;
  // Seconds left for the next move.
  float _timer = 0;
  bool _isCounterActive = false;
  bool _isCompleted = false;
  bool _timeBarProgressSoundActive = false;
  // Seconds between the level's first moves, and the lengths of the ended combos.
  std::vector<float> _comboDurations;
  std::vector<int> _comboIndexes;
};

}  // namespace belay::live_events
