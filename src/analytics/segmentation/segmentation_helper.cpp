/*
 * Keeps a saved history of the segments that a player has entered in each group, and adds the
 * current ones to analytics events. A read parses the saved text into a tolerant record, then
 * moves the groups it knows into SegmentGroupData. The current segment is the last entry of a list
 * that begins with the group's default. An update reads the whole record, appends one entry and
 * writes it all back, and also notes the entry in a map for this run. Nothing parsed is cached, so
 * each query reads the record again.
 */
#include "analytics/segmentation/segmentation_helper.h"

#include <nlohmann/json.hpp>

#include "analytics/analytics_manager.h"
#include "framework/game_hooks.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/time/date_time_utils.h"

namespace belay::inline analytics {
namespace {

struct PersistedTypes {
  static constexpr PersistedItem<std::string> PlayerSegmentData{"PlayerSegmentData"};
};

struct GroupValues {
  SegmentGroup group;
  // Everybody starts in the first.
  std::array<PlayerSegment, 2> segments;
};

// The order matters in both directions: ParseSegmentationDataToString writes one position per
// group, in this order, and each number is an index into that group's segments. Reordering changes
// the meaning of the text.
constexpr GroupValues kGroups[] = {
    {SegmentGroup::IAP, {PlayerSegment::NonPayer, PlayerSegment::Payer}},
    {SegmentGroup::WinStreak, {PlayerSegment::BeforeWinStreak, PlayerSegment::WinStreak}},
};

SegmentData DefaultEntry(SegmentGroup group) {
  const auto values = std::ranges::find(kGroups, group, &GroupValues::group);
  if (values == std::end(kGroups)) throw std::invalid_argument(fmt::format("The group {} has no segments", group));
  return {values->segments.front()};
}

// Held in memory only, so it is empty at each launch, and TryGetSegmentDataForUser then falls back
// to the saved history. Entering a segment again replaces its earlier entry here.
auto& EnteredInThisRun() {
  static std::map<std::pair<SegmentGroup, PlayerSegment>, SegmentData> entries;
  return entries;
}

// Ends the given read at its first JsonError and keeps what it had stored by then. Calls are
// nested, so damage costs only the innermost part: a field, an entry or the record. Other
// exceptions pass through.
void SkipIfMalformed(const Action& read) {
  try {
    read();
  } catch (const JsonError& error) {
    // Once a run: the record is read for every event.
    static bool reported = false;
    if (!std::exchange(reported, true)) {
      Log::Error("[segmentation] The saved {} is malformed, and keeps what can be read: {}",
                 PersistedTypes::PlayerSegmentData.Key, error.what());
    }
  }
}

// Reads what it can of one group's history.
struct SalvagedHistory {
  std::vector<SegmentData> entries;
};

void ReadJson(const Json& json, SalvagedHistory& history) {
  if (!json.is_array()) return Log::Warning("JSON parse error: a history is not a list");
  for (const Json& element : json) {
    SkipIfMalformed([&] {
      if (!element.contains("Segment")) throw JsonError("an entry has no segment");
      SegmentData entry;
      // Read outside the inner guard, so an entry whose segment cannot be read is dropped whole.
      // If only its level or time is damaged, it is still added, and the segment still counts as
      // entered.
      engine::ReadJson(element["Segment"], entry.Segment);
      SkipIfMalformed([&] { entry.ReadFields(element); });
      history.entries.push_back(entry);
    });
  }
}

void WriteJson(Json& json, const SalvagedHistory& history) { engine::WriteJson(json, history.entries); }

// Keyed by text, not by SegmentGroup, so that a group name this build does not know cannot spoil
// the reading of the others.
struct SalvagedRecord {
  std::map<std::string, SalvagedHistory> Segments;
  BELAY_RECORD(Segments);
};

void EnterPayerSegment(PlayerSegment segment) {
  SegmentationHelper::UpdateSegmentGroupData(SegmentGroup::IAP, segment, Hooks().levelIndex(),
                                             DateTimeUtils::GetSecondsSinceEpochUTC());
}

}  // namespace

void SegmentationHelper::RegisterToGameEventHub() {
  AnalyticsManager::GatherAnyEventParameters.Subscribe(
      kForever, [](Parameters& parameters) { parameters.TryAdd("segment_data", ParseSegmentationDataToString()); });
  AnalyticsManager::GatherAnyEventCustomParameters.Subscribe(kForever, [](Parameters& parameters) {
    for (const auto& [group, segments] : kGroups) {
      parameters.TryAdd("segment_" + EnumName(group), EnumName(GetPlayerSegment(group).Segment));
    }
  });
}

// The list is never empty, because the default entry goes in front of the history.
SegmentData SegmentationHelper::GetPlayerSegment(SegmentGroup group) { return GetPlayerSegmentList(group).back(); }

std::vector<SegmentData> SegmentationHelper::GetPlayerSegmentList(SegmentGroup group) {
  // The record is a temporary copy, so the empty list that the subscript adds for a new group is
  // not saved.
  std::vector<SegmentData> list = GetSegmentData().Segments[group];
  list.insert(list.begin(), DefaultEntry(group));
  return list;
}

std::optional<SegmentData> SegmentationHelper::TryGetSegmentDataForUser(SegmentGroup group, PlayerSegment segment) {
  if (EnteredInThisRun().contains({group, segment})) return EnteredInThisRun()[{group, segment}];
  const std::vector<SegmentData> history = GetSegmentData().Segments[group];
  const auto entry = std::ranges::find(history, segment, &SegmentData::Segment);
  return entry != history.end() ? std::optional(*entry) : std::nullopt;
}

SegmentGroupData SegmentationHelper::GetSegmentData() {
  const std::string text = PersistenceManager::GetRecordText(PersistedTypes::PlayerSegmentData);
  SegmentGroupData data;
  // Nothing saved yet is a normal state; parsing the empty text would report it as malformed.
  if (text.empty()) return data;
  SkipIfMalformed([&] {
    for (auto& [name, history] : FromJson<SalvagedRecord>(text).Segments) {
      if (const auto group = ParseEnum<SegmentGroup>(name)) data.Segments[*group] = std::move(history.entries);
    }
  });
  return data;
}

void SegmentationHelper::UpdateSegmentGroupData(SegmentGroup segmentGroup, PlayerSegment segment, int level,
                                                int64_t time) {
  // Since this starts from what could be salvaged, writing it back drops unreadable entries and
  // unknown groups for good.
  SegmentGroupData data = GetSegmentData();
  EnteredInThisRun()[{segmentGroup, segment}] =
      data.Segments[segmentGroup].emplace_back(SegmentData{segment, level, time});
  PersistenceManager::SetRecord(PersistedTypes::PlayerSegmentData, data);
}

std::string SegmentationHelper::ParseSegmentationDataToString() {
  std::string text;
  for (const auto& [group, segments] : kGroups) {
    // A current Payer is at index 1 of NonPayer, Payer and gives "1,". A segment saved under a
    // group that does not list it gives "-1,".
    const auto current = std::ranges::find(segments, GetPlayerSegment(group).Segment);
    text += fmt::format("{},", current != segments.end() ? current - segments.begin() : -1);
  }
  // The last position is constant, as no entry of kGroups fills it.
  return text + "-1,";
}

void SegmentationHelper::DebugSegmentationData() { Log::Info("{}", ParseSegmentationDataToString()); }

void SegmentationHelper::BecomePayer() { EnterPayerSegment(PlayerSegment::Payer); }

void SegmentationHelper::BecomeNonPayer() {
  PersistenceManager::Set(Hooks().purchaseRecords(), "[]");
  // Appends and erases nothing: after BecomePayer and then this, the list reads NonPayer, Payer,
  // NonPayer, and the last one counts.
  EnterPayerSegment(PlayerSegment::NonPayer);
}

}  // namespace belay::inline analytics
