#pragma once

#include <chrono>
#include <string>

namespace belay::inline framework {

// The game's calendar, in whole seconds since 1970. Weeks start on Monday 00:00 UTC and weekdays count from Monday 0.
// Every reading of the present includes the debug clock offset; functions of a given second add nothing.
class DateTimeUtils {
 public:
  static constexpr int DAY_SECONDS = 86400;
  static constexpr int WEEK_IN_SECONDS = 604800;
  // The first Monday after the epoch.
  static constexpr int EPOCK_WEEK_FIRST_DAY_DIFF = 345600;

  static int GetSecondsSinceEpochUTC();
  // The local wall clock, counted as if it were UTC.
  static int GetSecondsSinceEpochLocal();
  static int GetSecondsSinceEpochLocalOffset(int offsetSeconds) { return GetSecondsSinceEpochLocal() + offsetSeconds; }

  static int GetDayUTC() { return GetSecondsSinceEpochUTC() / DAY_SECONDS; }
  static int GetDayLocal() { return GetSecondsSinceEpochLocal() / DAY_SECONDS; }
  static int GetDayCountSinceEpoch(std::chrono::sys_seconds date);
  static int GetPlayedDayCount();
  static int GetSecondsSinceDayStart() { return GetSecondsPastFromDayStart(GetSecondsSinceEpochUTC()); }
  static int GetDayStartEpochUTC() { return GetDayUTC() * DAY_SECONDS; }
  static int GetSecondStartOfDay() { return GetDayStartEpochUTC(); }
  static int GetSecondsLeftForDayEnd() { return GetSecondsLeftForDayEnd(GetSecondsSinceEpochUTC()); }

  static int GetDayOfWeekUTC() { return GetDayOfWeekUTCWithOffset(0); }
  static int GetWeekSinceEpochUTC() { return GetWeekSinceEpochUTCWithOffset(0); }
  static int GetStartSecondOfWeekUTC() { return GetStartSecondOfWeekUTCWithOffset(0); }
  static int GetPassedLastDayOfWeekSecondUTC() { return GetStartSecondOfWeekUTC(); }
  static int GetEndOfWeekTimestamp() { return GetStartSecondOfWeekUTC() + WEEK_IN_SECONDS; }
  static int GetSecondsLeftUntilEndOfWeek() { return GetEndOfWeekTimestamp() - GetSecondsSinceEpochUTC(); }

  // For weeks that start that many days after Monday.
  static int GetDayOfWeekUTCWithOffset(int day);
  static int GetStartSecondOfWeekUTCWithOffset(int day);
  static int GetWeekSinceEpochUTCWithOffset(int day);
  static int GetRemainingSecondsToDayEndWithOffset(int day, int offsetDay);

  static int GetWeekSinceEpoch(int time) { return (time - EPOCK_WEEK_FIRST_DAY_DIFF) / WEEK_IN_SECONDS; }
  static std::chrono::sys_seconds GetDateTimeFromSeconds(int seconds);
  static int GetDayOfWeek(int timestamp) { return (timestamp / DAY_SECONDS + 3) % 7; }
  static int GetDayOfWeekFromSeconds(int seconds) { return GetDayOfWeek(seconds); }
  static int GetSecondsPastFromDayStart(int timestamp) { return timestamp % DAY_SECONDS; }
  static int GetSecondsLeftForDayEnd(int timestamp) { return DAY_SECONDS - GetSecondsPastFromDayStart(timestamp); }

  // At most two units, leaving out a second one that is 0: "45s", "5m", "2h 10m", "3d 4h".
  static std::string GetSecondsString(int secondsLeft);
  // "01:05".
  static std::string GetSecondsStringWithColons(int secondsLeft);
  static std::string GetUntilEndOfWeekString();
  static std::string GetUntilEndOfDayString();

  // The debug clock. Added spans are kept across runs; a reset lasts for this run only.
  static void AddTimeSpan(int days, int hours, int minutes);
  static void ResetTimeSpan();
  static std::string UTC_TIME_OFFSET();
  static std::string UTC_TIME();
};

}  // namespace belay::inline framework
