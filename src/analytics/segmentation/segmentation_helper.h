#pragma once

#include "engine/core/record.h"

namespace belay::inline analytics {

// Cohort and eCPM have no segments: asking for the player's throws.
BELAY_ENUM(SegmentGroup, Cohort, IAP, WinStreak, eCPM = 4);
BELAY_ENUM(PlayerSegment, NonPayer = 2, Payer, BeforeWinStreak, WinStreak);

// When the player entered a segment; level and time are 0 for the one that everybody starts in.
struct SegmentData {
  PlayerSegment Segment = PlayerSegment::NonPayer;
  int Level = 0;
  int64_t StartTime = 0;
  BELAY_RECORD(Segment, Level, StartTime);
};

struct SegmentGroupData {
  // Oldest first.
  std::map<SegmentGroup, std::vector<SegmentData>> Segments;
  BELAY_RECORD(Segments);
};

// Which segment of each group the player is in, and since when. Every analytics event carries them.
class SegmentationHelper {
 public:
  static void RegisterToGameEventHub();

  static SegmentData GetPlayerSegment(SegmentGroup group);
  static PlayerSegment IAPSegment() { return GetPlayerSegment(SegmentGroup::IAP).Segment; }
  static PlayerSegment WinStreakSegment() { return GetPlayerSegment(SegmentGroup::WinStreak).Segment; }
  // The starting segment, then the history.
  static std::vector<SegmentData> GetPlayerSegmentList(SegmentGroup group);
  // The latest entry into that segment in this run, or else the first ever.
  static std::optional<SegmentData> TryGetSegmentDataForUser(SegmentGroup group, PlayerSegment segment);
  // A damaged record is read as far as it can be.
  static SegmentGroupData GetSegmentData();

  // Always appends, so call it on a real change only.
  static void UpdateSegmentGroupData(SegmentGroup segmentGroup, PlayerSegment segment, int level, int64_t time);

  // Each segment's position in its group: "1,0,-1," for a payer who has not reached the win streak.
  static std::string ParseSegmentationDataToString();

  // For testers.
  static void DebugSegmentationData();
  static void BecomePayer();
  static void BecomeNonPayer();
};

}  // namespace belay::inline analytics
