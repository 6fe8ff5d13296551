/*
 * Checks the start of the game: the initializer that runs items in the order of their needs, the
 * hub that passes game events between modules, and the handler that filters the log. Items,
 * handlers and log functions are registered first, then one call sets them off, and the tests
 * compare the recorded order of calls with the expected one. Sent analytics events serve as a
 * second record of what was reported. In the pipeline tests a slow item is finished by hand, which
 * lets a test look at the state in between.
 */
#include <gmock/gmock.h>

#include "driver/events.h"
#include "framework/events/game_event_hub.h"
#include "framework/launch/vanu_log_handler.h"
#include "framework/startup/initializer.h"

namespace belay::test {
namespace {

using enum InitializableType;
using driver::SentEvents;
using testing::ElementsAre;

class Pipeline : public testing::Test {
 protected:
  // Unless it is quick, the item waits to be finished through `_finish`.
  void Add(InitializableType type, std::vector<InitializableType> awaited, bool quick,
           InitializationMode mode = InitializationMode::HoldLoadingScreen) {
    const auto start = [=, this](InitializeCallback callback) {
      _started.push_back(type);
      // Each start overwrites the callback of the one before. A test can still finish any item
      // with it, because the type passed in says which item is done.
      _finish = callback;
      // A quick item finishes inside its own start, so those that wait for it can start before
      // Initialize returns.
      if (quick) callback(type);
    };
    Initializer::AddToInitializables({type, std::move(awaited), start, mode});
  }

  std::vector<InitializableType> _started;
  InitializeCallback _finish;
};

TEST_F(Pipeline, AnItemStartsOnceAllThatItAwaitsAndThatExistsIsDone) {
  Add(ABTesting, {Config, Retention}, true);
  Add(RemoteConfig, {Config}, true);
  Add(Config, {None}, true);
  // Neither awaited type has been added, so nothing could ever finish them; they are ignored and
  // Retention starts.
  Add(Retention, {LoginHelper, ProgressHelper}, false);
  Initializer::Initialize({});
  // ABTesting was added first but still waits for Retention. RemoteConfig could start as soon as
  // Config was done.
  EXPECT_THAT(_started, ElementsAre(Config, RemoteConfig, Retention));

  _finish(Retention);
  // Finishing an item twice must not start the ones behind it again: ABTesting appears once.
  _finish(Retention);
  EXPECT_THAT(_started, ElementsAre(Config, RemoteConfig, Retention, ABTesting));
}

TEST_F(Pipeline, TheLoadingScreenWaitsOnlyForItsHolders) {
  driver::RecordEvents();
  Add(Config, {}, false);
  Add(Retention, {Config}, true);
  Add(Attribution, {}, false, InitializationMode::UnHoldLoadingScreen);
  std::vector<float> progress;
  std::string completions;
  Initializer::OnInitializerProgress.Subscribe(kForever, [&](float share) { progress.push_back(share); });
  Initializer::RegisterHolderInitializationComplete([&] { completions += "holders "; });
  Initializer::Initialize([&] { completions += "all"; });
  EXPECT_EQ(completions, "");

  _finish(Config);
  EXPECT_EQ(completions, "holders ");
  // The share counts holders only: Config is one of two, which gives 0.5. Attribution does not
  // enter into it.
  EXPECT_THAT(progress, ElementsAre(0, 0.5f, 1));

  _finish(Attribution);
  // The completion given to Initialize waits for Attribution too, though the durations event lists
  // only the holders.
  EXPECT_EQ(completions, "holders all");
  EXPECT_THAT(SentEvents("initialization_durations").at(0).parameters.Keys(),
              ElementsAre("Config", "Retention", "user_id"));
}

TEST_F(Pipeline, WhenAHolderIsLastOnlyTheHolderCompletionRunsAfterThatTypesOwnCallbacks) {
  driver::RecordEvents();
  Add(Config, {}, false);
  Add(Retention, {}, true);
  std::vector<std::string> order;
  Initializer::OnInitializerProgress.Subscribe(kForever,
                                               [&](float share) { order.push_back(fmt::format("{}", share)); });
  Initializer::RegisterInitializationCompleteCallback(Config, [&] { order.push_back("config"); });
  Initializer::RegisterHolderInitializationComplete([&] { order.push_back("holders"); });
  EXPECT_EQ(Initializer::GetInitializationStatus(Config), InitializationStatus::NotStarted);
  Initializer::Initialize([&] { order.push_back("all"); });
  // A second call does not start the pipeline over: the opening 0 appears once in the order.
  Initializer::Initialize([&] { order.push_back("again"); });

  _finish(Config);
  // The full share is reported on both sides of Config's own callback, and the holder completion
  // comes last. The one given to Initialize does not run in this case, so work needed in both
  // cases cannot depend on it alone.
  EXPECT_THAT(order, ElementsAre("0", "1", "config", "1", "holders"));
  EXPECT_TRUE(Initializer::IsInitCompleted(Config));
  EXPECT_TRUE(SentEvents("initialization_durations").empty());
  EXPECT_EQ(SentEvents("initialization_completed").size(), 1u);
}

TEST_F(Pipeline, ItemsAwaitingEachOtherNeverStartAndAreListedOnceRound) {
  Add(LoginHelper, {ProgressHelper}, true);
  Add(ProgressHelper, {LoginHelper, Config}, true);
  Add(Config, {}, true);
  // The walk follows the awaited types and lists each once, which is what ends it on a circle.
  // LoginHelper is in its own list because ProgressHelper leads back to it.
  EXPECT_THAT(Initializer::GetAllAwaitedTypes(LoginHelper), ElementsAre(ProgressHelper, LoginHelper, Config));
  // This call and the next also have to come to an end although the two items await each other.
  Initializer::AssignNonWaitedInitializables();
  Initializer::DebugInitTree();
  Initializer::Initialize({});
  // Config awaits nothing and is not held up by the circle; the other two are left unstarted
  // without blocking Initialize.
  EXPECT_THAT(_started, ElementsAre(Config));
}

TEST(GameEventHub, AllGatherBeforeAnyDistributesAndOnlyListedKeysAreReported) {
  driver::RecordEvents();
  Lifetime module;
  std::vector<int> seen;
  const auto see = [&](Parameters& parameters) { seen.push_back(parameters.Get<int>("coins").value_or(0)); };
  const auto add = [](Parameters& parameters) { parameters.SetAll({{"coins", 5}, {"private", 1}}); };
  // Registered before the handler that gathers the coins, yet it sees them, because distributing
  // begins only after the gathering is over.
  GameEventHubHelper::Register(kForever, GameEventType::LevelSuccess, {.distribute = see});
  GameEventHubHelper::Register(module, GameEventType::LevelSuccess, {.gather = add, .analyticsKeys = {"coins"}});

  const std::vector<std::string> keys{"level", "absent"};
  GameEventHubHelper::TriggerEvent(GameEventType::LevelSuccess, {{"level", 2}}, keys);
  GameEventHubHelper::TriggerEvent(GameEventType::LevelSuccess, {{"level", 2}});
  GameEventHubHelper::Unregister(module, GameEventType::LevelSuccess);
  GameEventHubHelper::TriggerEvent(GameEventType::LevelSuccess, {}, keys, {}, false);
  GameEventHubHelper::TriggerEvent(GameEventType::LevelSkip);

  // The 0 is the fallback after the gathering module has left. LevelSkip adds no entry, as the
  // handler is registered for LevelSuccess alone.
  EXPECT_THAT(seen, ElementsAre(5, 5, 0));
  const auto events = SentEvents();
  ASSERT_EQ(events.size(), 2u);
  // The handler lists coins and the caller lists level. A listed key without a value, absent, is
  // skipped, and private is gathered but listed by neither.
  EXPECT_THAT(events[0].parameters.Keys(), ElementsAre("coins", "level", "user_id"));
  EXPECT_THAT(events[1].parameters.Keys(), ElementsAre("user_id"));
}

TEST(GameEventHub, NamedHandlersRunInTheirOrderAndTheOthersAfterThemAsTheyCame) {
  // Names are passed by address. Being static, they outlast the test body, as handlers registered
  // with kForever may.
  static constexpr LevelEventHandlerName kFirst{"First"}, kSecond{"Second"}, kUnplaced{"Unplaced"};
  GameEventHubHelper::SetOrder({&kFirst, &kSecond});
  std::string ran;
  const auto handlers = [&ran](const LevelEventHandlerName* name, char mark) {
    return GameEventHandlers{.gather = [&ran, mark](Parameters&) { ran += mark; },
                             .distribute = [&ran, mark](Parameters&) { ran += static_cast<char>(mark + 32); },
                             .name = name};
  };
  GameEventHubHelper::Register(kForever, GameEventType::LevelFail, handlers(nullptr, 'A'));
  GameEventHubHelper::Register(kForever, GameEventType::LevelFail, handlers(&kSecond, 'B'));
  GameEventHubHelper::Register(kForever, GameEventType::LevelFail, handlers(&kUnplaced, 'C'));
  GameEventHubHelper::Register(kForever, GameEventType::LevelFail, handlers(&kFirst, 'D'));

  GameEventHubHelper::TriggerEvent(GameEventType::LevelFail);
  // D and B are First and Second, placed by the order though registered in reverse. A and C follow
  // as they came, and the same sequence holds for both passes.
  EXPECT_EQ(ran, "DBACdbac");
  // A handler without a name is not reported; one whose name is missing from the order is, and
  // still runs.
  EXPECT_THAT(Log::Errors(), ElementsAre("The level event handlers of Unplaced have no place in the order"));
}

TEST(LogHandler, PassesOnlyErrorsAgainAtLoadingAndSurvivesAFailingHandler) {
  std::vector<std::string> passed;
  Log::SetHandler([&](LogLevel level, std::string_view message) {
    if (level == LogLevel::Exception) throw std::runtime_error("handler broke");
    passed.emplace_back(message);
  });
  // Init takes over whatever handler is installed at this moment, so the test's own has to be set
  // before it.
  VanuLogHandler::Init();
  Log::Debug("dropped");
  Log::Error("kept");
  // The handler throws on this level. The failure is recorded as an error instead of being handed
  // to the same handler again, which would throw once more.
  Log::Exception(std::runtime_error("boom"));
  EXPECT_THAT(passed, ElementsAre("kept"));
  EXPECT_EQ(Log::Errors().back(), "Exception caught while logging exception (to avoid infinite loop):\n handler broke");

  // A tester's louder log lasts only until loading starts; the handler found at start still gets what passes.
  Log::SetHandler([](LogLevel, std::string_view) {});
  Log::SetMinimumLevel(LogLevel::Debug);
  VanuLogHandler::SetVanuLogger();
  Log::Debug("dropped");
  Log::Error("kept again");
  EXPECT_THAT(passed, ElementsAre("kept", "kept again"));
}

}  // namespace
}  // namespace belay::test
