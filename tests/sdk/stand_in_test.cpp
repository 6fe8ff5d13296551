#include "engine/core/files.h"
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
