/*
 * Shifts the wall clock by a stored offset and turns the result into days, weeks, remaining
 * seconds and short countdown texts. The shifted UTC seconds are the base: local time adds the
 * zone offset to them, and the week functions start from them. AddTimeSpan changes the offset in
 * memory and stores it, so later readings move with it at once.
 */
#include "framework/time/date_time_utils.h"

#include <fmt/chrono.h>

#include "engine/core/time.h"
#include "framework/persistence/persistence_manager.h"

namespace belay::inline framework {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kDay = DateTimeUtils::DAY_SECONDS;

struct PersistedTypes {
  static constexpr PersistedItem<int64_t> TimeOffset{"time_offset", 0};
  static constexpr PersistedItem<int> InstallDay{"InstallDay", 0};
};

int64_t& ClockOffset() {
  static int64_t seconds = PersistenceManager::Get(PersistedTypes::TimeOffset);
  return seconds;
}

std::string TwoUnits(int64_t seconds, bool dropZero) {
  const auto text = [&](int large, char largeUnit, int small, char smallUnit) {
    // Whatever is left below the smaller unit is cut off: 3725 seconds give 3725 % 3600 / 60 = 2,
    // so "1h 2m". For 7200, dropZero decides between "2h" and "2h 0m".
    const int64_t remainder = seconds % large / small;
    if (dropZero && remainder == 0) return fmt::format("{}{}", seconds / large, largeUnit);
    return fmt::format("{}{} {}{}", seconds / large, largeUnit, remainder, smallUnit);
  };
  if (seconds < kMinute) return fmt::format("{}s", std::max<int64_t>(seconds, 0));
  if (seconds < kHour) return text(kMinute, 'm', 1, 's');
  return seconds < kDay ? text(kHour, 'h', kMinute, 'm') : text(kDay, 'd', kHour, 'h');
}

}  // namespace

int64_t DateTimeUtils::GetSecondsSinceEpochUTC() { return WallClock::Seconds() + ClockOffset(); }

int64_t DateTimeUtils::GetSecondsSinceEpochLocal() { return GetSecondsSinceEpochUTC() + WallClock::UtcOffsetSeconds(); }

int DateTimeUtils::GetDayCountSinceEpoch(std::chrono::sys_seconds date) {
  // The offset is added here, so the date passed in must not contain it already.
  return static_cast<int>((date.time_since_epoch().count() + ClockOffset()) / kDay);
}

int DateTimeUtils::GetPlayedDayCount() { return GetDayLocal() - PersistenceManager::Get(PersistedTypes::InstallDay); }

int DateTimeUtils::GetDayOfWeekUTCWithOffset(int day) {
  // Days since the week's first day, `day`; the 7 keeps the result from going negative. If today
  // is 1 and the week starts on 3, 1 - 3 + 7 = 5.
  return (GetDayOfWeek(GetSecondsSinceEpochUTC()) - day + 7) % 7;
}

int64_t DateTimeUtils::GetStartSecondOfWeekUTCWithOffset(int day) {
  return GetDayStartEpochUTC() - GetDayOfWeekUTCWithOffset(day) * kDay;
}

int DateTimeUtils::GetWeekSinceEpochUTCWithOffset(int day) {
  return GetWeekSinceEpoch(GetSecondsSinceEpochUTC() - day * kDay);
}

int DateTimeUtils::GetRemainingSecondsToDayEndWithOffset(int day, int offsetDay) {
  // Negative once that day is over. With the week begun 5 days and 1 hour ago, day 5 ends in 6 *
  // 86400 - 435600 = 82800 seconds.
  return static_cast<int>(GetStartSecondOfWeekUTCWithOffset(offsetDay) - GetSecondsSinceEpochUTC() + (day + 1) * kDay);
}

std::chrono::sys_seconds DateTimeUtils::GetDateTimeFromSeconds(int64_t seconds) {
  return std::chrono::sys_seconds(std::chrono::seconds(seconds));
}

std::string DateTimeUtils::GetSecondsString(int64_t secondsLeft) { return TwoUnits(secondsLeft, true); }

std::string DateTimeUtils::GetSecondsStringWithColons(int64_t secondsLeft) {
  secondsLeft = std::max<int64_t>(secondsLeft, 0);
  // Minutes don't roll over into hours: 3725 gives "62:05".
  return fmt::format("{:02}:{:02}", secondsLeft / kMinute, secondsLeft % kMinute);
}

std::string DateTimeUtils::GetUntilEndOfWeekString() {
  const int seconds = GetSecondsLeftUntilEndOfWeek();
  return seconds <= 0 ? "Time is Over!" : TwoUnits(seconds, false);
}

std::string DateTimeUtils::GetUntilEndOfDayString() {
  const int seconds = GetSecondsLeftForDayEnd();
  // A full day would otherwise read "1d 0h".
  return seconds == kDay ? "24h 0m" : TwoUnits(seconds, false);
}

void DateTimeUtils::AddTimeSpan(int days, int hours, int minutes) {
  // Widened first, as the seconds overflow an int from 24856 days on.
  ClockOffset() += int64_t{days} * kDay + int64_t{hours} * kHour + int64_t{minutes} * kMinute;
  PersistenceManager::Set(PersistedTypes::TimeOffset, ClockOffset());
}

void DateTimeUtils::ResetTimeSpan() { ClockOffset() = 0; }

std::string DateTimeUtils::UTC_TIME_OFFSET() {
  return fmt::format("{}::{}::{}", ClockOffset() / kDay, ClockOffset() % kDay / kHour, ClockOffset() % kHour / kMinute);
}

std::string DateTimeUtils::UTC_TIME() {
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(std::time_t{GetSecondsSinceEpochUTC()}));
}

}  // namespace belay::inline framework
