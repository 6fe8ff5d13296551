#include "gameplay/controller/level_tally.h"

#include "engine/core/strings.h"
#include "live_events/hypercharge/hyper_charge_helper.h"
#include "live_events/multipliers/multiplier_manager.h"
#include "live_events/multipliers/win_streak_multiplier_manager.h"

namespace belay::gameplay {
namespace {

constexpr const char* kCompleteType = "complete_type";
constexpr const char* kMove1_10Sequence = "move_1_10_sequence";
constexpr const char* kMove11_20Sequence = "move_11_20_sequence";
constexpr const char* kMove21_30Sequence = "move_21_30_sequence";
constexpr const char* kRopeElementCount = "rope_element_count";
constexpr const char* kCharacterFlagCoupleCount = "character_flag_couple_count";
constexpr const char* kRopeElementCompletedCount = "rope_element_completed";
constexpr const char* kCharacterFlagCoupleCompletedCount = "character_flag_couple_completed";
constexpr const char* kMoveCount = "move_count";
constexpr const char* kTimeLimit = "time_limit";
constexpr const char* kExtraMetrics = "extra_metrics";

}  // namespace

Parameters LevelTally::StartParameters() const {
  return {{kRopeElementCount, std::to_string(ropeElementCount)},
          {kCharacterFlagCoupleCount, std::to_string(characterFlagCoupleCount)},
          {kTimeLimit, FormatNumber(levelTime)}};
}

std::vector<std::string> LevelTally::StartKeys() { return {kRopeElementCount, kCharacterFlagCoupleCount, kTimeLimit}; }

Parameters LevelTally::EndParameters(std::string_view gameEndType) const {
  return {{kCompleteType, gameEndType},
          {kMove1_10Sequence, GetMoveSequence(1, 10)},
          {kMove11_20Sequence, GetMoveSequence(11, 20)},
          {kMove21_30Sequence, GetMoveSequence(21, 30)},
          {kMoveCount, std::to_string(moveSequence.size())},
          {kRopeElementCount, std::to_string(ropeElementCount)},
          {kCharacterFlagCoupleCount, std::to_string(characterFlagCoupleCount)},
          {kRopeElementCompletedCount, std::to_string(ropeElementCompletedCount)},
          {kCharacterFlagCoupleCompletedCount, std::to_string(characterFlagCoupleCompletedCount)},
          {kTimeLimit, FormatNumber(levelTime)},
          {"multiplier_amount", multiplierAmount},
          {kExtraMetrics, ExtraMetrics()}};
}

std::vector<std::string> LevelTally::EndKeys() {
  return {kCompleteType,
          kMove1_10Sequence,
          kMove11_20Sequence,
          kMove21_30Sequence,
          kMoveCount,
          kRopeElementCount,
          kCharacterFlagCoupleCount,
          kRopeElementCompletedCount,
          kCharacterFlagCoupleCompletedCount,
          kTimeLimit,
          kExtraMetrics};
}

std::string LevelTally::GetMoveSequence(int startIndex, int endIndex) const {
  std::string text;
  for (int i = startIndex - 1; i < endIndex && i < std::ssize(moveSequence); ++i) {
    text += fmt::format("{}-{}-{},", moveSequence[i].movableId, moveSequence[i].x, moveSequence[i].y);
  }
  return text;
}

// Dashboards read these by position, so the unused places stay.
std::string LevelTally::ExtraMetrics() const {
  using namespace live_events;
  constexpr int kStreakCap = 7;
  const int streak = WinStreakMultiplierManager::GetWinStreak();
  return fmt::format("{},{},{},0,{},0,{},{:d},{},{},{},{:d},{},0", coinEgoUseCount, rewardEgoUseCount, booster1UseCount,
                     booster2UseCount, FormatFixed(multiplierAmount, 1), MultiplierManager::IsX2Active(),
                     std::min(streak, kStreakCap), quitTryCount, streak, HyperChargeHelper::IsHyperChargeActive(),
                     HyperChargeHelper::WinCount());
}

}  // namespace belay::gameplay
