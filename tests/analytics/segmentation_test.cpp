/*
 * Checks that player segments reach the events sent, are stored in the preferences, and can be
 * read back from a damaged record. The first test updates a group between sends and compares what
 * each event carried; the second puts records straight into the preferences and parses them.
 */
#include "analytics/analytics_fixture.h"
#include "analytics/segmentation/segmentation_helper.h"

namespace belay::test {
namespace {

TEST(Segmentation, EveryEventCarriesTheCurrentSegments) {
  driver::RecordEvents();
  SegmentationHelper::RegisterToGameEventHub();
  AnalyticsManager::SendEvent("new");
  EXPECT_FALSE(SegmentationHelper::TryGetSegmentDataForUser(SegmentGroup::IAP, PlayerSegment::Payer));
  SegmentationHelper::UpdateSegmentGroupData(SegmentGroup::IAP, PlayerSegment::Payer, 12, 500);
  AnalyticsManager::SendEvent("paid");
  // The caller's own segment_data is kept, while the custom map still gets the segment, hence
  // "minePayer".
  AnalyticsManager::SendEvent("own", {{"segment_data", "mine"}});

  std::vector<std::string> carried;
  for (const auto& event : SentEvents()) {
    carried.push_back(*event.parameters.Get<std::string>("segment_data") +
                      *event.custom.Get<std::string>("segment_IAP"));
  }
  EXPECT_THAT(carried, ElementsAre("0,0,-1,NonPayer", "1,0,-1,Payer", "minePayer"));
  EXPECT_EQ(SegmentationHelper::TryGetSegmentDataForUser(SegmentGroup::IAP, PlayerSegment::Payer)->Level, 12);
  EXPECT_EQ(Preferences::GetString("PlayerSegmentData"),
            R"({"Segments":{"IAP":[{"Segment":3,"Level":12,"StartTime":500}]}})");
}

TEST(Segmentation, ADamagedRecordIsReadAsFarAsItCanBe) {
  // The first number is for IAP, where segment 3 gives 1 and 5 gives -1; the second is for
  // WinStreak, where 5 gives 1. A bad level does not cost an entry its segment, and a group that
  // is no list counts as 0.
  const std::pair<const char*, const char*> cases[] = {
      {"{broken", "0,0,-1,"},
      {R"({"Segments":null})", "0,0,-1,"},
      {R"({"Segments":{"IAP":[],"WinStreak":[{"Segment":5}],"Other":[]}})", "0,1,-1,"},
      {R"({"Segments":{"WinStreak":7,"IAP":[{"Segment":3,"Level":"x"},{"Segment":99},4,{}]}})", "1,0,-1,"},
      {R"({"Segments":{"IAP":[{"Segment":5}]}})", "-1,0,-1,"}};
  for (const auto& [record, expected] : cases) {
    Preferences::SetString("PlayerSegmentData", record);
    EXPECT_EQ(SegmentationHelper::ParseSegmentationDataToString(), expected) << record;
  }
}

}  // namespace
}  // namespace belay::test
