/*
 * Checks how typed items are read from and written to the preferences, down to bad values and a
 * full reset. An item carries its key and its default, so the tests write raw values under the
 * same key and see what the typed read makes of them.
 */
#include "engine/platform/application.h"
#include "engine/storage/preferences.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/persistence/vanu_id_helper.h"
#include "support/frames.h"
#include "support/processes.h"

namespace belay::test {
namespace {

constexpr PersistedItem<bool> kFlag{"Flag", true};
constexpr PersistedItem<std::string> kNumbers{"Numbers", "[1]"};

TEST(Persistence, OnlyAStoredOneIsTrue) {
  EXPECT_TRUE(PersistenceManager::Get(kFlag));
  // The default is true, so false for 2 and -1 shows that an odd stored value does not fall back
  // to it.
  for (const int stored : {0, 1, 2, -1}) {
    Preferences::SetInt("Flag", stored);
    EXPECT_EQ(PersistenceManager::Get(kFlag), stored == 1);
  }
}

TEST(Persistence, AMalformedRecordReadsAsItsDefaultAndIsReportedOnce) {
  PersistenceManager::SetRecord(kNumbers, std::vector{4, 5});
  EXPECT_EQ(PersistenceManager::GetRecord<std::vector<int>>(kNumbers), (std::vector{4, 5}));
  // The last text is valid JSON with one element of the wrong type; the 4 before it must not
  // survive in the result.
  for (const char* text : {"", "[4,", R"([4,"x"])"}) {
    PersistenceManager::Set(kNumbers, text);
    EXPECT_EQ(PersistenceManager::GetRecord<std::vector<int>>(kNumbers), std::vector{1});
  }
  EXPECT_THAT(Log::Errors(), testing::ElementsAre(testing::HasSubstr("Numbers")));
}

TEST(Persistence, AResetLeavesNothingEvenOfWhatIsWrittenOnTheWayOut) {
  const ScratchFolder folder;
  RunInOwnProcess([&] {
    Preferences::Open(folder.path);
    Preferences::SetString("VanuUserId", "old");
    EXPECT_EQ(VanuIdHelper::GetID(), "old");
    StepFrames(1);
    // Stands for code that saves when the game is left: it writes after the reset, during the
    // shutdown.
    Application::OnPause.Subscribe(kForever, [](bool) { PersistenceManager::Set(kFlag, false); });
    PersistenceManager::ResetAllData();
    EXPECT_TRUE(Application::IsQuitRequested());
    Application::Shutdown();
  });
  Preferences::Open(folder.path);
  EXPECT_FALSE(Preferences::HasKey("Flag"));
  // Asked for first, so that the new ID exists before the next line compares it with the stored
  // one.
  EXPECT_EQ(VanuIdHelper::GetID().size(), 36u);
  EXPECT_EQ(Preferences::GetString("VanuUserId"), VanuIdHelper::GetID());
}

}  // namespace
}  // namespace belay::test
