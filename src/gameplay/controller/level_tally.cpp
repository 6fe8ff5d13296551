/*
 * Turns the counts gathered during a level into the text parameters of its start and end events.
 * The parameter methods give the values, and StartKeys and EndKeys name those meant for analytics,
 * so a new value usually needs a line in both. Most of it comes from the tally's fields, but the
 * streak and hypercharge figures are read when the end parameters are built.
 */
#include "gameplay/controller/level_tally.h"

#include "engine/core/strings.h"
#include "framework/events/game_controller_data.h"
#include "live_events/hypercharge/hyper_charge_helper.h"
#include "live_events/multipliers/multiplier_manager.h"
#include "live_events/multipliers/win_streak_multiplier_manager.h"

namespace belay::gameplay {
namespace {

// The rope puzzle's own keys, all of them text.
using Key = LevelEventKey<std::string>;
constexpr Key kMove1_10Sequence{"move_1_10_sequence"};
constexpr Key kMove11_20Sequence{"move_11_20_sequence"};
constexpr Key kMove21_30Sequence{"move_21_30_sequence"};
constexpr Key kRopeElementCount{"rope_element_count"};
constexpr Key kCharacterFlagCoupleCount{"character_flag_couple_count"};
constexpr Key kRopeElementCompletedCount{"rope_element_completed"};
constexpr Key kCharacterFlagCoupleCompletedCount{"character_flag_couple_completed"};
constexpr Key kMoveCount{"move_count"};
constexpr Key kTimeLimit{"time_limit"};
constexpr Key kExtraMetrics{"extra_metrics"};
constexpr const Key& kCompleteType = GameParameters::CompleteType;

}  // namespace

Parameters LevelTally::StartParameters() const {
  return {kRopeElementCount.With(std::to_string(ropeElementCount)),
          kCharacterFlagCoupleCount.With(std::to_string(characterFlagCoupleCount)),
          kTimeLimit.With(FormatNumber(levelTime))};
}

std::vector<std::string> LevelTally::StartKeys() {
  return {kRopeElementCount.name, kCharacterFlagCoupleCount.name, kTimeLimit.name};
}

// move_count covers the whole level while the sequences stop at move 30, so 34 moves give a count
// of 34 and leave the last four unlisted. MultiplierAmount is not in EndKeys; analytics get it
// inside extra_metrics.
Parameters LevelTally::EndParameters(std::string_view gameEndType) const {
  return {kCompleteType.With(std::string(gameEndType)),
          kMove1_10Sequence.With(GetMoveSequence(1, 10)),
          kMove11_20Sequence.With(GetMoveSequence(11, 20)),
          kMove21_30Sequence.With(GetMoveSequence(21, 30)),
          kMoveCount.With(std::to_string(moveSequence.size())),
          kRopeElementCount.With(std::to_string(ropeElementCount)),
          kCharacterFlagCoupleCount.With(std::to_string(characterFlagCoupleCount)),
          kRopeElementCompletedCount.With(std::to_string(ropeElementCompletedCount)),
          kCharacterFlagCoupleCompletedCount.With(std::to_string(characterFlagCoupleCompletedCount)),
          kTimeLimit.With(FormatNumber(levelTime)),
          live_events::MultiplierGameEventKeys::MultiplierAmount.With(multiplierAmount),
          kExtraMetrics.With(ExtraMetrics())};
}

std::vector<std::string> LevelTally::EndKeys() {
  return {kCompleteType.name,
          kMove1_10Sequence.name,
          kMove11_20Sequence.name,
          kMove21_30Sequence.name,
          kMoveCount.name,
          kRopeElementCount.name,
          kCharacterFlagCoupleCount.name,
          kRopeElementCompletedCount.name,
          kCharacterFlagCoupleCompletedCount.name,
          kTimeLimit.name,
          kExtraMetrics.name};
}

// Takes move numbers from 1, both ends included. With 12 moves, a call for 11 to 20 writes only
// the entries at indexes 10 and 11, such as "5-2-3,7-0-4,". The comma after the last entry stays,
// and a range beyond the moves made gives an empty text.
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
  // There are 14 places, and a new figure can only take over one of the fixed zeros without
  // shifting the others. The flags use {:d} to print 1 or 0 instead of true or false. A streak of
  // 12 appears as 7 in the ninth place and as 12 in the eleventh. One coin continue, two rope
  // cuts, one freeze, a multiplier of 2 with X2 active, that streak and four hypercharge wins,
  // with none active, give "1,0,2,0,1,0,2.0,1,7,0,12,0,4,0".
  return fmt::format("{},{},{},0,{},0,{},{:d},{},{},{},{:d},{},0", coinEgoUseCount, rewardEgoUseCount, booster1UseCount,
                     booster2UseCount, FormatFixed(multiplierAmount, 1), MultiplierManager::IsX2Active(),
                     std::min(streak, kStreakCap), quitTryCount, streak, HyperChargeHelper::IsHyperChargeActive(),
                     HyperChargeHelper::WinCount());
}

}  // namespace belay::gameplay
