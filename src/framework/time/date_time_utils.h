#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace belay::inline framework {

// The game's calendar, in whole seconds since 1970. Weeks start on Monday 00:00 UTC and weekdays count from Monday 0.
// Every reading of the present includes the debug clock offset; functions of a given second add nothing.
// Epoch seconds are 64-bit, so the calendar goes on past January 2038; day and week numbers fit an int.
class DateTimeUtils {
 public:
  static constexpr int DAY_SECONDS = 86400;
  static constexpr int WEEK_IN_SECONDS = 604800;
  // The first Monday after the epoch.
  static constexpr int EPOCK_WEEK_FIRST_DAY_DIFF = 345600;

  static int64_t GetSecondsSinceEpochUTC();
  // The local wall clock, counted as if it were UTC.
  static int64_t GetSecondsSinceEpochLocal();
  static int64_t GetSecondsSinceEpochLocalOffset(int offsetSeconds) {
    return GetSecondsSinceEpochLocal() + offsetSeconds;
  }

  static int GetDayUTC() { return static_cast<int>(GetSecondsSinceEpochUTC() / DAY_SECONDS); }
  static int GetDayLocal() { return static_cast<int>(GetSecondsSinceEpochLocal() / DAY_SECONDS); }
  static int GetDayCountSinceEpoch(std::chrono::sys_seconds date);
  static int GetPlayedDayCount();
  static int GetSecondsSinceDayStart() { return GetSecondsPastFromDayStart(GetSecondsSinceEpochUTC()); }
  static int64_t GetDayStartEpochUTC() { return int64_t{GetDayUTC()} * DAY_SECONDS; }
  static int64_t GetSecondStartOfDay() { return GetDayStartEpochUTC(); }
  static int GetSecondsLeftForDayEnd() { return GetSecondsLeftForDayEnd(GetSecondsSinceEpochUTC()); }

  static int GetDayOfWeekUTC() { return GetDayOfWeekUTCWithOffset(0); }
  static int GetWeekSinceEpochUTC() { return GetWeekSinceEpochUTCWithOffset(0); }
  static int64_t GetStartSecondOfWeekUTC() { return GetStartSecondOfWeekUTCWithOffset(0); }
  static int64_t GetPassedLastDayOfWeekSecondUTC() { return GetStartSecondOfWeekUTC(); }
  static int64_t GetEndOfWeekTimestamp() { return GetStartSecondOfWeekUTC() + WEEK_IN_SECONDS; }
  static int GetSecondsLeftUntilEndOfWeek() {
    return static_cast<int>(GetEndOfWeekTimestamp() - GetSecondsSinceEpochUTC());
  }

  // For weeks that start that many days after Monday.
  static int GetDayOfWeekUTCWithOffset(int day);
  static int64_t GetStartSecondOfWeekUTCWithOffset(int day);
  static int GetWeekSinceEpochUTCWithOffset(int day);
  static int GetRemainingSecondsToDayEndWithOffset(int day, int offsetDay);

  static int GetWeekSinceEpoch(int64_t time) {
    return static_cast<int>((time - EPOCK_WEEK_FIRST_DAY_DIFF) / WEEK_IN_SECONDS);
  }
  static std::chrono::sys_seconds GetDateTimeFromSeconds(int64_t seconds);
  static int GetDayOfWeek(int64_t timestamp) { return static_cast<int>((timestamp / DAY_SECONDS + 3) % 7); }
  static int GetDayOfWeekFromSeconds(int64_t seconds) { return GetDayOfWeek(seconds); }
  static int GetSecondsPastFromDayStart(int64_t timestamp) { return static_cast<int>(timestamp % DAY_SECONDS); }
  static int GetSecondsLeftForDayEnd(int64_t timestamp) { return DAY_SECONDS - GetSecondsPastFromDayStart(timestamp); }

  // At most two units, leaving out a second one that is 0: "45s", "5m", "2h 10m", "3d 4h".
  static std::string GetSecondsString(int64_t secondsLeft);
  // "01:05".
  static std::string GetSecondsStringWithColons(int64_t secondsLeft);
  static std::string GetUntilEndOfWeekString();
  static std::string GetUntilEndOfDayString();

  // The debug clock. Added spans are kept across runs; a reset lasts for this run only.
  static void AddTimeSpan(int days, int hours, int minutes);
  static void ResetTimeSpan();
  static std::string UTC_TIME_OFFSET();
  static std::string UTC_TIME();
};

}  // namespace belay::inline framework
