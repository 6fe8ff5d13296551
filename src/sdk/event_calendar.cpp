/*
 * Builds the configuration text for two weekly events from a given second. EndOfWindow finds when
 * each window next ends, and EventCalendarAt derives the other values from that.
 */
#include "sdk/event_calendar.h"

#include <fmt/format.h>

namespace belay::sdk {
namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kWeek = 7 * kDay;

// Counted from a Thursday, as 1970 began on one.
constexpr int kTuesday = 5, kFriday = 1;
constexpr int kSeasonDays = 5;
constexpr int kOfferDays = 3;

// Steps in whole weeks from the first window's end to the first end later than `now`. For the
// season firstEnd is (1 + 5) * 86400 = 518400; a `now` of exactly 518400 gives 1123200, the
// following week's end. `now` must not lie before firstEnd, because the division rounds toward
// zero.
int64_t EndOfWindow(int64_t now, int firstWeekday, int days) {
  const int64_t firstEnd = (firstWeekday + days) * kDay;
  return firstEnd + ((now - firstEnd) / kWeek + 1) * kWeek;
}

}  // namespace

std::string EventCalendarAt(int64_t now) {
  const int64_t seasonEnd = EndOfWindow(now, kFriday, kSeasonDays);
  const int64_t offerEnd = EndOfWindow(now, kTuesday, kOfferDays);
  // The duration is in hours, 5 * 24 = 120. The type alternates between 0 and 1, as each season
  // ends one week after the last.
  return fmt::format(R"({{"config_2": {{"DataVersion": 1, "Items": [{{
      "LogicalOperator": 0, "Conditions": {{"Conditions": []}}, "Configs": {{"Configs": [
        {{"Key": "SeasonalEventEndTime", "Value": "{}"}},
        {{"Key": "SeasonalEventDuration", "Value": "{}"}},
        {{"Key": "SeasonalEventType", "Value": "{}"}},
        {{"Key": "LimitedTimeOfferStartTime", "Value": "{}"}},
        {{"Key": "LimitedTimeOfferEndTime", "Value": "{}"}}]}}}}]}}}})",
                     seasonEnd, kSeasonDays * 24, seasonEnd / kWeek % 2, offerEnd - kOfferDays * kDay, offerEnd);
}

}  // namespace belay::sdk
