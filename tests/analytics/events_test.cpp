/*
 * Follows events from the sending call to what a simulated service or backend received, through
 * the queue that each platform keeps in the scratch folder. Most tests register a platform inside
 * a run, send numbered names, step time and compare the received names as a whole list, so that a
 * loss, a repeat and a wrong order all show. A run ends as if killed and the next one opens the
 * same folder, which is how the tests reach events left over from an earlier launch. Outages,
 * locked databases and full disks are switched on and off between the sends, so the order of those
 * lines is part of each case.
 */
#include "analytics/analytics_fixture.h"
#include "analytics/analytics_service_platform.h"
#include "analytics/event_payload.h"
#include "analytics/server_analytics_platform.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/storage/database.h"
#include "framework/backend/backend_helper.h"
#include "framework/game_hooks.h"
#include "support/faulty_disk.h"

namespace belay::test {
namespace {

using AnalyticsEvents = AnalyticsDevice;

// Throws on each event, to show that one failing platform does not keep the event from the others.
class BrokenPlatform final : public IAnalyticsPlatform {
  void SendEvent(std::string_view, const Parameters&, const Parameters&) override {
    throw std::runtime_error("broken");
  }
};

// The names from one number up to, but not including, the other: Numbered(0, 3) gives "0", "1" and
// "2". Adjoining ranges therefore join without a gap or a repeat.
std::vector<std::string> Numbered(int from, int to) {
  std::vector<std::string> names;
  for (int i = from; i < to; ++i) names.push_back(std::to_string(i));
  return names;
}

void SendAll(const std::vector<std::string>& names) {
  for (const std::string& name : names) Analytics::SendEvent(name);
}

TEST_F(AnalyticsEvents, KeysReachTheirMapsPastFailingGatherersAndPlatforms) {
  // Registered ahead of the recorder, so its exception comes before the event has reached the
  // platform that the test reads.
  Analytics::AddPlatform(std::make_shared<BrokenPlatform>());
  driver::RecordEvents();
  // The second call must not add a second recorder; the size of 1 below would become 2.
  driver::RecordEvents();
  Preferences::SetString("VanuUserId", "me");
  AnalyticsManager::GatherAnyEventParameters.Subscribe(kForever, [](Parameters&) { throw std::runtime_error("bad"); });
  AnalyticsManager::GatherAnyEventParameters.Subscribe(kForever, [](Parameters& map) { map.Set("any", 1); });
  AnalyticsManager::GatherAnyEventCustomParameters.Subscribe(kForever, [](Parameters& map) { map.Set("detail", 2); });

  AnalyticsManager::SendEvent("win", {{"a", 1}, {"b", 2}}, {{"b", "mine"}});

  ASSERT_EQ(SentEvents().size(), 1u);
  // The caller's keys come first, then the user id, then what the gatherers add. In the custom map
  // the custom keys lead and win over a parameter of the same name, so "b" stays "mine" while "a"
  // is filled in.
  EXPECT_EQ(ToJson(SentEvents()[0].parameters), R"({"a":1,"b":2,"user_id":"me","any":1})");
  EXPECT_EQ(ToJson(SentEvents()[0].custom), R"({"b":"mine","a":1,"user_id":"me","detail":2})");
  EXPECT_THAT(Log::Errors(), ElementsAre("bad", "broken"));
}

TEST_F(AnalyticsEvents, TheServiceGetsAHundredEveryFiveSecondsWithTheLastRunsFirst) {
  Run([] {
    AnalyticsServicePlatform::AddSelf();
    SendAll(Numbered(0, 249));
    Analytics::SendEvent("249", {{"int", 12}, {"wide", int64_t{12}}, {"real", 2.0}, {"flag", true}, {"none", nullptr}});
    // Called after all 250 sends, so that start-up's own events queue behind them and number 249
    // keeps its index in the received calls.
    StartUp();
    StepSeconds(4.9f);
    EXPECT_THAT(ReceivedEventNames(Service::analytics), IsEmpty());
    // This makes 9.9 seconds in all: the batch due at five has gone and the one due at ten has
    // not.
    StepSeconds(5);
    EXPECT_EQ(ReceivedEventNames(Service::analytics), Numbered(0, 100));
  });
  Run([] {
    AnalyticsServicePlatform::AddSelf();
    Analytics::SendEvent("launch");
    StartUp();
    // Time for two more batches. The first run delivered 100 of the 250, so 150 wait ahead of
    // "launch", and two hundreds have room for them and for start-up's events.
    StepSeconds(11);
    std::vector<std::string> expected = Numbered(0, 250);
    expected.push_back("launch");
    std::vector<std::string> received = ReceivedEventNames(Service::analytics);
    // Start-up sends events of its own.
    std::erase_if(received, [&](const std::string& name) { return std::ranges::count(expected, name) == 0; });
    EXPECT_EQ(received, expected);
    // An int and a bool arrive as text and null as empty text, while a 64-bit integer and a real
    // stay numbers.
    EXPECT_EQ(ReceivedCalls(Service::analytics, "event").at(249).Find("parameters")->ToText(),
              R"({"int":"12","wide":12,"real":2.0,"flag":"True","none":""})");
  });
}

TEST_F(AnalyticsEvents, AnUnwellServiceOrADamagedQueueNeverHoldsUpTheLaunch) {
  // Cut off in the middle of an entry. It is written once, before both runs, and each of them is
  // expected to log it.
  WriteFile(folder.path / "vanu_anx_service", R"([{"name":)");
  for (const ServiceHealth health : {ServiceHealth::fail, ServiceHealth::silent}) {
    Run([&] {
      SetHealth(Service::analytics, health);
      AnalyticsServicePlatform::AddSelf();
      StartUp();
      StepSeconds(11);
      EXPECT_TRUE(Initializer::IsInitCompleted(InitializableType::AnalyticsService));
      EXPECT_THAT(ReceivedEventNames(Service::analytics), IsEmpty());
      EXPECT_THAT(Log::Errors(), testing::Contains(testing::HasSubstr("vanu_anx_service are malformed")));
    });
  }
}

// Text cut short drops the whole queue; an entry that is damaged by itself drops only itself.
TEST_F(AnalyticsEvents, ADamagedQueueOrEntryIsDroppedAndLoggedAndNothingOfItIsSent) {
  // The second queue has nine entries. "kept" and "also" survive; the seven dropped are the one
  // with a capitalised "Name", the blank name, the numeric name, the null name, the bare 7, the
  // bare null, and "late", whose parameters are an array.
  const struct {
    const char* queue;
    std::vector<std::string> kept;
    const char* logged;
  } cases[] = {
      {R"([{"name":"kept"},{"name":)", {}, "the queued events in vanu_anx_service are malformed"},
      {R"([{"name":"kept"},{"Name":"x","Parameters":[]},{"name":" "},{"name":5},{"name":null},7,null,
           {"name":"late","parameters":[]},{"name":"also","parameters":{"n":1}}])",
       {"kept", "also"},
       "7 of the queued events in vanu_anx_service are malformed"},
  };
  for (const auto& [queue, kept, logged] : cases) {
    SCOPED_TRACE(queue);
    WriteFile(folder.path / "vanu_anx_service", queue);
    Run([&] {
      AnalyticsServicePlatform::AddSelf();
      StartUp();
      StepSeconds(11);
      std::vector<std::string> sent = ReceivedEventNames(Service::analytics);
      // Start-up sends events of its own.
      std::erase_if(sent, [](const std::string& name) {
        // Blank names and the names of dropped entries are left in the list on purpose, so that
        // one sent by mistake fails the comparison.
        return !Trim(name).empty() && !std::set<std::string>{"kept", "x", "late", "also"}.contains(name);
      });
      EXPECT_EQ(sent, kept);
      EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr(logged)));
    });
  }
}

TEST_F(AnalyticsEvents, ThePayloadHasItsKeysInOrderAndFallsBackOnTheLevelSystem) {
  WallClock::Simulate(kNoon, 3600);
  // The given parameters hold no level and no attempt id, so these two hooks supply them. The
  // attempt number needs no hook, since attempt_count is given.
  Hooks().lastStartedLevelIndex = [] { return 8; };
  Hooks().attemptId = [] { return "stored"; };
  const Parameters given{{"attempt_count", 3}, {"speed", 2.0f}, {"none", nullptr}, {"text", "é\u2028"}};
  // The extra "event_name" clashes with the payload's own key and must lose to "win"; the other
  // extra goes in just before event_id.
  const auto payload = FromJson<Parameters>(
      CreateAnalyticsEventPayload(7, "win", given, given, {{"inventory_parameters", 1}, {"event_name", "clash"}}));

  EXPECT_THAT(payload.Keys(),
              ElementsAre("event_order", "user_id", "event_name", "event_parameters", "old_event_parameters", "app_id",
                          "app_version", "level_index", "local_date", "platform", "attempt_id", "attempt_number",
                          "device_os_version", "device_model", "device_brand", "build_number", "inventory_parameters",
                          "event_id"));
  const std::pair<const char*, const char*> values[] = {
      {"event_name", "win"},
      {"event_parameters", R"({"attempt_count":"3","speed":"2","none":"","text":"é\u2028"})"},
      {"old_event_parameters", R"({"attempt_count":3,"speed":2.0,"none":"","text":"é\u2028"})"},
      {"level_index", "8"},
      {"attempt_id", "stored"},
      {"attempt_number", "3"},
      {"local_date", "1767614400"}};
  for (const auto& [key, text] : values) EXPECT_EQ(payload.Find(key)->ToText(), text);
}

TEST_F(AnalyticsEvents, ThoseStoredDuringAnOutageSurviveAKillAndArriveInOrder) {
  Run([] {
    ServerAnalyticsPlatform::AddSelf();
    SendAll(Numbered(0, 3));
    StepSeconds(1);
    SetHealth(Service::backend, ServiceHealth::fail);
    SendAll(Numbered(3, 9));
    StepSeconds(5);
    EXPECT_EQ(ReceivedEventNames(Service::backend), Numbered(0, 3));
  });
  // A row without a payload, placed between the events of the outage and those of the next run,
  // must not stop the ones behind it.
  Database(folder.path / "server_analytics", "INSERT INTO analytics_events (payload) VALUES (NULL)");
  Run([] {
    ServerAnalyticsPlatform::AddSelf();
    SendAll(Numbered(9, 11));
    StepSeconds(2);
    EXPECT_EQ(ReceivedEventNames(Service::backend), Numbered(0, 11));
    // The order number starts again with each run: "9" is the first event of this one and "10" the
    // second.
    EXPECT_THAT(*ReceivedCalls(Service::backend, "/api/v1/event").back().Get<std::string>("body"),
                testing::StartsWith(R"({"event_order":2,)"));
  });
}

// Each row that is no event to send is dropped with a line of its own, and the rows behind it go on.
TEST_F(AnalyticsEvents, AStoredRowThatNamesNoEventIsDroppedAndTheRestAreSent) {
  const char* const damaged[] = {
      R"({"event_name":""})", R"({"event_name":"  "})", R"({"event_name":5})", R"({"event_name":null})",
      R"({"event_order":1})", R"(["event_name"])",      R"("event_name")",     "5",
      R"({"event_name":)"};
  // The table is made here because the platform has not run in this folder yet, and the damaged
  // rows have to lie ahead of "sound".
  Database queue(folder.path / "server_analytics",
                 "CREATE TABLE analytics_events (id INTEGER PRIMARY KEY AUTOINCREMENT, payload TEXT)");
  for (const char* payload : damaged) {
    queue.Run("INSERT INTO analytics_events (payload) VALUES (?)", {std::string(payload)});
  }
  Run([&] {
    ServerAnalyticsPlatform::AddSelf();
    SendAll({"sound"});
    StepSeconds(2);
    // Counts the posts themselves, since a damaged row that was posted might show no name in the
    // list below.
    EXPECT_EQ(ReceivedCalls(Service::backend, "/api/v1/event").size(), 1u);
    EXPECT_THAT(ReceivedEventNames(Service::backend), ElementsAre("sound"));
    EXPECT_EQ(Log::Errors().size(), std::size(damaged));
    EXPECT_THAT(Log::Errors(), testing::Each(HasSubstr("A queued event is damaged, and is dropped")));
  });
  // Empty means that the damaged rows were deleted and "sound" too, once it was answered.
  EXPECT_THAT(queue.Run("SELECT id FROM analytics_events"), IsEmpty());
}

// Until the nth post has been answered, with the queue still draining what an outage held back.
void DrainPartly(size_t answered) {
  // The outage makes all twenty events pile up, so that stopping after a few answers leaves the
  // rest in the queue. The loop below steps single frames to stop as near to that answer as it
  // can; it needs a count of at most twenty, or it would not end.
  SetHealth(Service::backend, ServiceHealth::fail);
  SendAll(Numbered(0, 20));
  StepSeconds(3);
  SetHealth(Service::backend, ServiceHealth::ok);
  while (ReceivedEventNames(Service::backend).size() < answered) StepFrames(1);
}

// However the run ends, a post that was answered is not made again at the next start.
TEST_F(AnalyticsEvents, NothingAnsweredIsPostedAgainAfterAQuitOrAKillWhileTheQueueDrains) {
  for (const bool quits : {true, false}) {
    SCOPED_TRACE(quits ? "quit" : "killed");
    // Each way of ending starts from an empty folder, or the events of the pass before would be in
    // the queue and the list.
    std::filesystem::remove_all(folder.path);
    Run([&] {
      ServerAnalyticsPlatform::AddSelf();
      DrainPartly(5);
      if (quits) Application::Shutdown();
    });
    Run([] {
      ServerAnalyticsPlatform::AddSelf();
      SendAll({"next"});
      StepSeconds(10);
      std::vector<std::string> expected = Numbered(0, 20);
      expected.push_back("next");
      EXPECT_EQ(ReceivedEventNames(Service::backend), expected);
    });
  }
}

// The delete of an answered row fails for a moment, or until the player quits; then the run ends as if killed.
TEST_F(AnalyticsEvents, AnAnsweredEventWhoseDeleteFailedIsDeletedBeforeAnythingIsPostedAgain) {
  for (const int heldFrames : {1, 300}) {
    SCOPED_TRACE(heldFrames);
    std::filesystem::remove_all(folder.path);
    Run([&] {
      ServerAnalyticsPlatform::AddSelf();
      SendAll({"first", "second"});
      // BEGIN IMMEDIATE takes SQLite's write lock, so the platform can read its rows but not
      // delete them. It is taken after both events are sent, as storing them needs that lock too.
      Database rival(folder.path / "server_analytics", "BEGIN IMMEDIATE");
      while (ReceivedEventNames(Service::backend).empty()) StepFrames(1);
      StepFrames(heldFrames - 1);
      // "second" has to wait while the row of "first" cannot be deleted, even after 300 frames.
      EXPECT_THAT(ReceivedEventNames(Service::backend), ElementsAre("first"));
      rival.RollBack();
      // No frame passes between the release and the quit, so the delete is left to the shutdown or
      // to the next start. After a hold of one frame, five more frames follow and the run just
      // ends.
      if (heldFrames > 1) return Application::Shutdown();
      StepFrames(5);
    });
    Run([] {
      ServerAnalyticsPlatform::AddSelf();
      SendAll({"third"});
      StepSeconds(5);
      EXPECT_THAT(ReceivedEventNames(Service::backend), ElementsAre("first", "second", "third"));
    });
  }
}

// The backend's own disk is full for a while: it takes no event that it cannot keep, and keeps all once it has room.
// A lookup, which it need not keep, is answered all the same.
TEST_F(AnalyticsEvents, WhatTheBackendCouldNotRecordIsPostedAgainOnceItHasRoom) {
  Run([&] {
    const std::filesystem::path journal = folder.path / "logs" / "backend.jsonl";
    std::filesystem::create_directories(journal.parent_path());
    // Linux fails every write to /dev/full for want of space. Removing the link later leaves the
    // path free for an ordinary file.
    std::filesystem::create_symlink("/dev/full", journal);
    ServerAnalyticsPlatform::AddSelf();
    SendAll({"first", "second"});
    // Stays empty while there is no answer, so a lookup that never returned can be told from one
    // that failed.
    std::optional<bool> lookedUp;
    BackendHelper::Get(
        BackendHelper::BaseUrl() + "location", [&](const std::string&) { lookedUp = true; },
        [&](const std::string&) { lookedUp = false; });
    StepSeconds(5);
    EXPECT_EQ(lookedUp, true);
    std::filesystem::remove(journal);
    StepSeconds(10);
    EXPECT_THAT(ReceivedEventNames(Service::backend), ElementsAre("first", "second"));
  });
}

// SQLite reuses its log but never shrinks it; an empty queue is the moment to.
TEST_F(AnalyticsEvents, TheLogIsCutBackOnceTheQueueIsEmpty) {
  Run([&] {
    ServerAnalyticsPlatform::AddSelf();
    SendAll(Numbered(0, 600));
    const std::filesystem::path log = folder.path / "server_analytics-wal";
    uintmax_t largest = 0;
    // The size is sampled each second because the log is largest while the queue drains, and the
    // last check compares the final size with that peak.
    for (int second = 0; second < 40; ++second) {
      StepSeconds(1);
      largest = std::max(largest, std::filesystem::file_size(log));
    }
    ASSERT_EQ(ReceivedEventNames(Service::backend).size(), 600u);
    EXPECT_GT(largest, 1u << 20);
    EXPECT_LT(std::filesystem::file_size(log), largest / 10);
  });
}

TEST_F(AnalyticsEvents, RetriesWaitLongerEachTimeUntilASuccess) {
  Run([] {
    std::vector<int> failedAt;
    Log::SetHandler([&](LogLevel, std::string_view) { failedAt.push_back(Time::SinceStart(TimeBase::Game)); });
    ServerAnalyticsPlatform::AddSelf();
    SetHealth(Service::backend, ServiceHealth::fail);
    SendAll(Numbered(0, 2));
    StepSeconds(190);
    SetHealth(Service::backend, ServiceHealth::ok);
    while (ReceivedEventNames(Service::backend).empty()) StepFrames(1);
    SetHealth(Service::backend, ServiceHealth::fail);
    StepSeconds(3);
    // The gaps are 2, 4, 8, 16 and 32 seconds and then 60 each time. At 242 the first event gets
    // through and the backend fails again before the second is posted; that failure is logged at
    // 242 too, and the next comes after 2 seconds, not 60.
    EXPECT_THAT(failedAt, ElementsAre(0, 2, 6, 14, 30, 62, 122, 182, 242, 244));
  });
}

TEST_F(AnalyticsEvents, AFailingDatabaseKeepsTheEventAndNeitherRepeatsItNorEndsTheSending) {
  Run([&] {
    ServerAnalyticsPlatform::AddSelf();
    SendAll({"before"});
    // Held from after "before" is stored until the release below, so that the write lock is
    // missing just when "kept" has to be stored.
    Database rival(folder.path / "server_analytics", "BEGIN IMMEDIATE");
    SendAll({"kept"});
    StepSeconds(3);
    EXPECT_THAT(Log::Errors(), testing::Contains(HasSubstr("The event database failed")));
    rival.RollBack();
    SendAll({"after"});
    StepSeconds(10);
    EXPECT_THAT(ReceivedEventNames(Service::backend), ElementsAre("before", "kept", "after"));
  });
}

// What one writer logs from now on; unlike Log::Errors, without a limit that other platforms' errors could fill.
struct LinesOf {
  explicit LinesOf(std::string writer) {
    // The handler writes into this object through its address, so the object has to stay in place
    // for as long as lines are logged.
    Log::SetHandler([this, writer](LogLevel, std::string_view line) {
      if (line.starts_with(writer)) lines.emplace_back(line);
    });
  }

  std::vector<std::string> lines;
};

// A new install, whose database cannot even be made, and then a launch beside the database that reads but takes no
// writes: the events wait, and the trouble is told once, and once more when it is over.
TEST_F(AnalyticsEvents, OnAFullDiskEventsWaitUntilThereIsRoomAndTheTroubleIsToldOnce) {
  std::vector<std::string> sent;
  for (const std::string launch : {"new", "again"}) {
    SCOPED_TRACE(launch);
    Run([&] {
      const LinesOf logged("[Server Analytics]");
      // The disk is full before the platform is added, so its very first use of the database
      // fails.
      FaultyDisk::Install();
      FaultyDisk::Fill(1);
      ServerAnalyticsPlatform::AddSelf();
      StartUp();
      for (int minute = 0; minute < 4; ++minute) {
        // emplace_back returns the stored name, so each is noted and sent in one step. Four go out
        // a minute apart during the trouble, which still logs a single line.
        SendAll({sent.emplace_back(fmt::format("{} {}", launch, minute))});
        StepSeconds(60);
      }
      FaultyDisk::Heal();
      SendAll({sent.emplace_back(launch + " after")});
      StepSeconds(5);
      std::vector<std::string> received = ReceivedEventNames(Service::backend);
      std::erase_if(received, [&](const std::string& name) { return std::ranges::find(sent, name) == sent.end(); });
      EXPECT_EQ(received, sent);
      EXPECT_THAT(logged.lines, ElementsAre(HasSubstr("failed: database or disk is full"), HasSubstr("works again")));
    });
  }
}

TEST_F(AnalyticsEvents, KeepsAThousandEventsWaitingAndSaysHowManyItDropped) {
  Run([] {
    const LinesOf logged("[Server Analytics]");
    FaultyDisk::Install();
    FaultyDisk::Fill(1);
    ServerAnalyticsPlatform::AddSelf();
    SendAll(Numbered(0, 1006));
    FaultyDisk::Heal();
    StartUp();
    StepSeconds(5);
    ASSERT_THAT(ReceivedEventNames(Service::backend), testing::Not(IsEmpty()));
    // Of 1006 events a thousand are kept, so "0" to "5" are dropped and "6" is the first to
    // arrive.
    EXPECT_EQ(ReceivedEventNames(Service::backend).front(), "6");
    EXPECT_THAT(logged.lines, testing::Contains("[Server Analytics] 6 events were dropped, oldest "
                                                "first, while the event database failed"));
  });
}

}  // namespace
}  // namespace belay::test
