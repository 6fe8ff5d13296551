#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "sdk/consent.h"
#include "sdk/services.h"
#include "support/frames.h"
#include "support/processes.h"

namespace belay::test {
namespace {

using namespace sdk;

TEST(StandIns, AJournalStaysWithinItsCap) {
  const ScratchFolder folder;
  Application::SetInfo({.dataFolder = folder.path});
  for (int i = 0; i < 500; ++i) Journal(Service::ads, "call", {{"text", std::string(10'000, 'x')}, {"number", i}});

  uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder.path / "logs")) bytes += file.file_size();
  EXPECT_LT(bytes, 2'200'000u);
  EXPECT_TRUE(ReadFile(folder.path / "logs" / "ads.jsonl")->ends_with("\"number\":499}\n"));
}

// A kill cut the last line short; then the disk is full for a while, and has room again.
TEST(StandIns, AJournalGoesOnAfterATornLineAndAFullDisk) {
  const ScratchFolder folder;
  Application::SetInfo({.dataFolder = folder.path});
  const std::filesystem::path journal = folder.path / "logs" / "ads.jsonl";
  WriteFile(journal, "{\"call\":\"whole\"}\n{\"call\":\"torn");
  EXPECT_TRUE(Journal(Service::ads, "after the tear"));

  std::filesystem::rename(journal, folder.path / "kept");
  std::filesystem::create_symlink("/dev/full", journal);
  EXPECT_FALSE(Journal(Service::ads, "lost"));
  EXPECT_FALSE(Journal(Service::ads, "lost too"));
  std::filesystem::remove(journal);
  std::filesystem::rename(folder.path / "kept", journal);
  EXPECT_TRUE(Journal(Service::ads, "after the room came back"));

  using testing::HasSubstr;
  const std::string recorded = ReadFile(journal).value();
  EXPECT_THAT(Split(recorded, '\n'),
              testing::ElementsAre(R"({"call":"whole"})", R"({"call":"torn)", HasSubstr(R"("call":"after the tear")"),
                                   HasSubstr(R"("call":"after the room came back")"), ""));
  EXPECT_THAT(Log::Errors(),
              testing::ElementsAre(HasSubstr("No space left on device"), "[ads stand-in] Calls are recorded again"));
}

TEST(StandIns, ConsentIsCollectedOnceOnASheet) {
  const auto shouldCollect = [] {
    std::optional<bool> answer;
    Consent::Initialize([&](const ConsentStatus& status) { answer = status.shouldCollectConsent; }, nullptr);
    EXPECT_FALSE(answer.has_value());
    StepSeconds(1);
    return answer.value();
  };
  EXPECT_TRUE(shouldCollect());

  std::vector<UserInteraction> answers;
  Consent::ShowFirstLayer([&](const ConsentResponse& response) { answers.push_back(response.userInteraction); });
  const Vec2 deny = Scenes::PersistentRoot().Find("Deny")->CanvasPosition();
  ClickAt(deny);
  EXPECT_TRUE(answers.empty()) << "a tap meant for what was there before";
  StepSeconds(0.5f);
  ClickAt(deny);
  ClickAt(deny);
  EXPECT_EQ(answers, std::vector{UserInteraction::DenyAll});
  EXPECT_EQ(Scenes::PersistentRoot().Find("ConsentSheet"), nullptr);
  EXPECT_FALSE(shouldCollect());
}

}  // namespace
}  // namespace belay::test
