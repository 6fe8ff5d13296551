/*
 * Works out a bot's trophies from scratch on each call. GetProgressForBot cuts the league into
 * segments of one difficulty, takes the bot's parameters from that difficulty's file and adds up
 * gains from the player's wins and from elapsed time. Bots of the third tournament go through
 * WeeklyProgress, which leaves out their idle weekdays. One cycle index passes by reference
 * through all the win counts, so segments and days must be taken in time order.
 */
#include "competitions/league/bot_progress.h"

#include "competitions/tournament/tournament_data_helper.h"
#include "competitions/tournament/tournament_helper.h"
#include "engine/core/math.h"
#include "framework/time/date_time_utils.h"

namespace belay::competitions {
namespace {

using One = TournamentOneBotProgressHelper;
using Two = TournamentTwoBotProgressHelper;
using Three = TournamentThreeBotProgressHelper;

// A day past the end of the list counts as 0. Only the upper end is checked, so the day must not
// be negative.
int OnDay(const std::vector<int>& days, int day) { return day < std::ssize(days) ? days[day] : 0; }

// Each full set of required wins earns the next entry of the cycle. With 3 wins a step, a limit of
// 10 and a cycle of 20, 30, 10, a count of 14 is cut to 10, which makes 3 steps and 60 trophies.
// The index is left at 3, so the next call begins with 20 again.
int TrophiesForWins(int wins, const TournamentBotData& bot, int& cycleIndex) {
  const std::vector<int>& cycle = bot.LevelTypeProgressCycle;
  // Either one would mean a division by zero below.
  if (cycle.empty() || bot.CompetitiveProgressRequiredLevelComplete == 0) return 0;
  const int steps = std::min(wins, bot.CompetitiveProgressMaxLevel) / bot.CompetitiveProgressRequiredLevelComplete;
  int trophies = 0;
  for (int step = 0; step < steps; ++step) trophies += cycle[cycleIndex++ % cycle.size()];
  return trophies;
}

// Pays for full intervals only: at 5 trophies per 30 minutes, 3700 seconds hold two intervals and
// give 10.
int TrophiesForSeconds(int64_t seconds, const TournamentBotData& bot) {
  if (seconds <= 0 || bot.ConstantProgressMinute <= 0) return 0;
  return FloorToInt(static_cast<float>(seconds) / (bot.ConstantProgressMinute * 60)) * bot.ConstantProgressTrophy;
}

int WeeklyProgress(const Tournament3Bot& bot, const LeaguePersistedData& league,
                   const LeaguePartialProgressData& segment, int64_t start, int64_t end, int& cycleIndex) {
  const int joinDay = DateTimeUtils::GetDayOfWeekFromSeconds(league.JoinTimeSeconds);
  const int currentDay = TournamentHelper::GetProgressCalculationStartDayIndex();
  // A segment loses only the idle days that lie inside it.
  const bool reachesEnd = end >= league.EndTimeSeconds;
  const int firstDay = DateTimeUtils::GetDayOfWeekFromSeconds(start);
  // A time on the stroke of midnight already belongs to the next weekday, so a segment that
  // reaches the league's end takes its last day from the helper instead.
  const int lastDay = reachesEnd ? currentDay : DateTimeUtils::GetDayOfWeekFromSeconds(end);
  const bool weekOver = reachesEnd && league.isActive && TournamentHelper::IsWeekFinished(league.JoinTimeSeconds);
  // Wins are read from the join day on for every segment, since each segment holds only its own
  // wins. Time is counted over the segment's own days.
  return Three::GetProgressForLevelCycle(start, end, joinDay, currentDay, bot, segment, cycleIndex) +
         Three::GetProgressForTimeSpan(start, end, firstDay, lastDay, bot, weekOver);
}

}  // namespace

int TournamentBotProgressHelper::GetProgressForBot(int botIndex, const LeaguePersistedData& persistedData) {
  std::vector<LeaguePartialProgressData> segments = persistedData.PartialData;
  // A segment ends where the next one starts, so they have to be in order. The sort works on a
  // copy and leaves the saved data alone.
  std::ranges::stable_sort(segments, {}, &LeaguePartialProgressData::startSeconds);

  int score = 0;
  int cycleIndex = 0;
  for (size_t k = 0; k < segments.size(); ++k) {
    const LeaguePartialProgressData& segment = segments[k];
    const auto* file = TournamentDataHelper::GetEventData(persistedData.TournamentType, segment.Difficulty);
    if (!file || botIndex >= std::ssize(file->BotInfo)) continue;

    // Clips the segment to the league. A start of 0 becomes the join time, the last segment runs
    // until now, and one that begins after the league's end is dropped below.
    const int64_t start = std::max(segment.startSeconds, persistedData.JoinTimeSeconds);
    const int64_t until =
        k + 1 < segments.size() ? segments[k + 1].startSeconds : DateTimeUtils::GetSecondsSinceEpochUTC();
    const int64_t end = std::min(until, persistedData.EndTimeSeconds);
    if (end < start) continue;

    const AnyTournamentBot& bot = file->BotInfo[botIndex];
    if (const auto* weekly = std::get_if<Tournament3Bot>(&bot)) {
      score += WeeklyProgress(*weekly, persistedData, segment, start, end, cycleIndex);
      continue;
    }
    score += One::GetProgressForLevelCycle(start, end, CommonDataOf(bot), segment, cycleIndex);
    score += One::GetProgressForTimeSpan(start, end, CommonDataOf(bot));
    const auto* daily = std::get_if<Tournament2Bot>(&bot);
    score += daily ? Two::GetProgressForTimeSpanBuff(start, end, *daily)
                   : One::GetLevelOffset(botIndex, OnDay(segment.dailyProgress, 0));
  }
  return score;
}

int One::GetProgressForLevelCycle(int64_t startSeconds, int64_t endSeconds, const TournamentBotData& botInfo,
                                  const LeaguePartialProgressData& progressData, int& progressCycleIndex) {
  if (endSeconds <= startSeconds) return 0;
  return TrophiesForWins(OnDay(progressData.dailyProgress, 0), botInfo, progressCycleIndex);
}

int One::GetProgressForTimeSpan(int64_t startSeconds, int64_t endSeconds, const TournamentBotData& botData) {
  return TrophiesForSeconds(endSeconds - startSeconds, botData);
}

// Adds Offset to the bots whose index is below a limit chosen by the player's wins. With rows for
// 3 and 5 wins, limits 2 and 4 and a default of 1, 3 wins lift bots 0 and 1, 4 wins lift bot 0 and
// 2 wins lift none. The first row must hold the lowest count.
int One::GetLevelOffset(int botIndex, int winCount) {
  const TournamentBotsOffsetData& data = TournamentDataHelper::GetOffsetData(TournamentType::Tournament1);
  const std::vector<TournamentBotOffset>& rows = data.TournamentOffsets;
  if (winCount == 0 || rows.empty() || winCount < rows.front().PassedLevelCount) return 0;
  const auto row = std::ranges::find(rows, winCount, &TournamentBotOffset::PassedLevelCount);
  return botIndex < (row != rows.end() ? row->OffsetLimit : data.DefaultOffsetLimit) ? data.Offset : 0;
}

// Counts part intervals too, then rounds down to tens: 150 minutes at 25 per 60 minutes make 62.5,
// which gives 60.
int Two::GetProgressForTimeSpanBuff(int64_t startSeconds, int64_t endSeconds, const Tournament2Bot& botData) {
  if (botData.ProgressBuffInterval <= 0) return 0;
  const int64_t minutes = std::min<int64_t>((endSeconds - startSeconds) / 60, botData.ProgressBuffTimeLimit);
  const float intervals = static_cast<float>(minutes) / botData.ProgressBuffInterval;
  return static_cast<int>(intervals * static_cast<float>(botData.ProgressBuffAmount)) / 10 * 10;
}

int Three::GetProgressForLevelCycle(int64_t startSeconds, int64_t endSeconds, int startDayIndex, int currentDayIndex,
                                    const Tournament3Bot& botInfo, const LeaguePartialProgressData& progressData,
                                    int& progressCycleIndex) {
  if (endSeconds <= startSeconds) return 0;
  int trophies = 0;
  for (int day = startDayIndex; day <= currentDayIndex; ++day) {
    // Wins on an idle day neither earn trophies nor move the cycle on.
    if (OnDay(botInfo.DailyActivity, day) == 0) continue;
    trophies += TrophiesForWins(OnDay(progressData.dailyProgress, day), botInfo, progressCycleIndex);
  }
  return trophies;
}

// Takes idle days off the span. Tuesday 18:00 to Thursday 06:00 is 36 hours; an idle Tuesday takes
// off 6, an idle Wednesday 24 and an idle Thursday 6.
int Three::GetProgressForTimeSpan(int64_t startTime, int64_t endTime, int startDayIndex, int endDayIndex,
                                  const Tournament3Bot& botData, bool isWeekFinished) {
  int64_t activeSeconds = endTime - startTime;
  for (int day = startDayIndex; day <= endDayIndex; ++day) {
    if (OnDay(botData.DailyActivity, day) == 1) continue;
    // The whole span lies within one idle day, so nothing of it is left.
    if (startDayIndex == endDayIndex) {
      activeSeconds = 0;
    } else if (day == startDayIndex) {
      activeSeconds -= DateTimeUtils::GetSecondsLeftForDayEnd(startTime);
    } else if (day == endDayIndex && !isWeekFinished) {
      activeSeconds -= DateTimeUtils::GetSecondsPastFromDayStart(endTime);
    } else {
      activeSeconds -= kSecondsPerDay;
    }
  }
  return TrophiesForSeconds(activeSeconds, botData);
}

}  // namespace belay::competitions
