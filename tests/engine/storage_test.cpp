#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/storage/preferences.h"
#include "support/frames.h"
#include "support/processes.h"

namespace belay::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PreferenceStore : public testing::Test {
 protected:
  void Run(const std::function<void()>& body) {
    RunInOwnProcess([&] {
      ASSERT_TRUE(Preferences::Open(folder.path));
      body();
    });
  }

  void SaveLevel(int level) {
    Run([&] {
      Preferences::SetInt("level", level);
      StepFrames(1);
    });
  }

  ScratchFolder folder;
};

// No file can grow beyond that size: to SQLite, a full disk.
void LimitFileSize(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{bytes, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(PreferenceStore, KeepsTypesAndOnlyWholeFrames) {
  const std::string awkward("it's \0 \xC3\xA9; DROP TABLE preferences", 33);
  Run([&] {
    Preferences::SetInt("whole", -7);
    Preferences::SetFloat("real", 2);
    Preferences::SetString("digits", "12");
    Preferences::SetString("awkward", awkward);
    Preferences::SetInt("deleted", 1);
    StepFrames(1);
    Preferences::DeleteKey("deleted");
    StepFrames(1);
    Preferences::SetInt("whole", 99);
  });
  Run([&] {
    EXPECT_EQ(Preferences::GetInt("whole"), -7);
    EXPECT_EQ(Preferences::GetFloat("real"), 2);
    EXPECT_EQ(Preferences::GetInt("real", -1), -1);
    EXPECT_EQ(Preferences::GetString("digits"), "12");
    EXPECT_EQ(Preferences::GetString("awkward"), awkward);
    EXPECT_FALSE(Preferences::HasKey("deleted"));
    // Reading a key as another type is damage, and is reported.
    EXPECT_THAT(Log::Errors(), testing::ElementsAre(testing::HasSubstr("saved real holds a fraction")));
  });
}

TEST_F(PreferenceStore, ReopensAtAWholeFrameAfterEveryKill) {
  constexpr int kKeys = 24;
  const auto valueAt = [](int frame) { return std::string(300 + frame % 700, static_cast<char>('a' + frame % 26)); };
  Random random(5);
  for (int kill = 1; kill <= 40 && !HasFailure(); ++kill) {
    int saving[2];
    ASSERT_EQ(pipe(saving), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      Preferences::Open(folder.path);
      for (int frame = Preferences::GetInt("frame") + 1;; ++frame) {
        Preferences::SetInt("frame", frame);
        for (int key = 0; key < kKeys; ++key) Preferences::SetString(std::to_string(key), valueAt(frame));
        StepFrames(1);
        close(std::exchange(saving[1], -1));
      }
    }
    close(saving[1]);
    char nothing = 0;
    EXPECT_EQ(read(saving[0], &nothing, 1), 0);
    close(saving[0]);
    usleep(random.Range(0, 15'000));
    ::kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    Run([&] {
      const int frame = Preferences::GetInt("frame");
      EXPECT_GE(frame, kill);
      for (int key = 0; key < kKeys; ++key) ASSERT_EQ(Preferences::GetString(std::to_string(key)), valueAt(frame));
      EXPECT_THAT(Log::Errors(), IsEmpty());
    });
  }
}

// A file that opens only for reading is damage too, and what it holds goes on in the new one.
TEST_F(PreferenceStore, KeepsEachDamagedFileAsideAndSavesAgain) {
  const std::filesystem::path file = folder.path / "preferences.db";
  // A clean exit folds the log into the file.
  EXPECT_EXIT((Preferences::Open(folder.path), Preferences::SetInt("level", 9), Preferences::SetInt("coins", 5),
               StepFrames(1), std::exit(0)),
              testing::ExitedWithCode(0), "");
  const std::string sound = ReadFile(file).value();
  const auto scribbled = [&](size_t offset) { return std::string(sound).replace(offset, 4, "\xFF\xFF\xFF\xFF"); };
  // The byte that names the version of SQLite needed to write the file.
  std::string newerWriter = sound;
  newerWriter[18] ^= 1;
  const struct {
    std::string damaged;
    bool keepsTheRest;
  } damages[] = {{"not a database at all", false},
                 {sound.substr(0, 3000), false},
                 {scribbled(44), false},
                 {scribbled(4096), false},
                 {newerWriter, true}};

  for (int number = 0; const auto& [damaged, keepsTheRest] : damages) {
    SCOPED_TRACE(++number);
    std::filesystem::remove(file.string() + "-wal");
    WriteFile(file, damaged);
    // As a file that was copied in open to all.
    std::filesystem::permissions(file, std::filesystem::perms(0644));
    Run([&] {
      Preferences::SetInt("level", number);
      StepFrames(1);
      EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("damaged")));
    });
    Run([&] {
      EXPECT_EQ(Preferences::GetInt("level"), number);
      EXPECT_EQ(Preferences::GetInt("coins"), keepsTheRest ? 5 : 0);
    });
    const std::string aside = fmt::format("{}.damaged-{}", file.string(), number);
    EXPECT_EQ(ReadFile(aside), damaged);
    EXPECT_EQ(std::filesystem::status(aside).permissions(), std::filesystem::perms(0600));
  }
}

// Each harm that would have SQLite drop what the log holds: both are kept aside, it is logged, and what SQLite can
// replay is kept.
TEST_F(PreferenceStore, KeepsADamagedLogAsideAndWhatCanBeReplayed) {
  const std::filesystem::path file = folder.path / "preferences.db", log = folder.path / "preferences.db-wal";
  const struct {
    const char* harm;
    int level;
  } cases[] = {{"the log's header", 0}, {"a frame of the log", 7}, {"the emptied file", 9}};
  for (const auto& [harm, level] : cases) {
    SCOPED_TRACE(harm);
    std::filesystem::remove_all(folder.path);
    // Killed after each, so the commits are in the log alone.
    for (const int each : {7, 8, 9}) SaveLevel(each);
    std::string damaged = ReadFile(log).value();
    ASSERT_GE(damaged.size(), 32u);
    const size_t frameSize = 24 + (uint8_t(damaged[10]) << 8 | uint8_t(damaged[11]));
    const std::string emptied = harm == cases[2].harm ? "" : ReadFile(file).value();
    if (harm == cases[0].harm) damaged[20] ^= 1;  // a byte of the salt, which the header's checksum covers
    // The schema takes the first two frames, each level one more: this is the page of level 8.
    if (harm == cases[1].harm) damaged.at(32 + 3 * frameSize + 100) ^= 1;
    WriteFile(log, damaged);
    WriteFile(file, emptied);
    Run([&] {
      EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("damaged")));
      EXPECT_EQ(Preferences::GetInt("level"), level);
      Preferences::SetInt("level", 10);
      StepFrames(1);
    });
    Run([] { EXPECT_EQ(Preferences::GetInt("level"), 10); });
    EXPECT_EQ(ReadFile(folder.path / "preferences.db.damaged-1-wal"), damaged);
    if (emptied.empty()) {
      EXPECT_EQ(ReadFile(folder.path / "preferences.db.damaged-1"), "");
    }
  }
}

// A kill between the two writes of a commit's last frame leaves its header, with stale bytes after it. A shorter
// commit then written over the start of that transaction leaves the header past it: no damage, and none is logged.
TEST_F(PreferenceStore, TakesACommitThatAKillCutShortForNoDamage) {
  const std::filesystem::path log = folder.path / "preferences.db-wal";
  Run([] {
    Preferences::SetInt("level", 7);
    StepFrames(1);
    // Pages of its own, so that this commit takes several frames.
    Preferences::SetString("long", std::string(20'000, 'x'));
    StepFrames(1);
  });
  std::string cut = ReadFile(log).value();
  cut[cut.size() - 100] ^= 1;
  WriteFile(log, cut);
  for (const int level : {7, 8}) {
    Run([&] {
      EXPECT_EQ(Preferences::GetInt("level"), level);
      EXPECT_FALSE(Preferences::HasKey("long"));
      EXPECT_THAT(Log::Errors(), IsEmpty());
      Preferences::SetInt("level", 8);
      StepFrames(1);
    });
  }
}

TEST_F(PreferenceStore, GoingToTheBackgroundPutsTheLogIntoTheFile) {
  Run([] {
    Preferences::SetInt("level", 9);
    StepFrames(1);
    Application::SetPaused(true);
    StepFrames(1);
  });
  // As a power cut may, takes the log and what only it holds.
  for (const char* suffix : {"-wal", "-shm"})
    std::filesystem::remove(folder.path / fmt::format("preferences.db{}", suffix));
  Run([] { EXPECT_EQ(Preferences::GetInt("level"), 9); });
}

// On a save and on a new install alike: the one error is followed by one line when saving works again.
TEST_F(PreferenceStore, OnAFullDiskLoadsReportsOnceAndSavesWhenThereIsRoom) {
  for (const bool installed : {true, false}) {
    SCOPED_TRACE(installed ? "a save" : "a new install");
    std::filesystem::remove_all(folder.path);
    if (installed) SaveLevel(9);
    RunInOwnProcess([&] {
      Log::SetHandler([](LogLevel, std::string_view) {});
      LimitFileSize(0);
      const bool opened = Preferences::Open(folder.path);
      const int loaded = Preferences::GetInt("level");
      Preferences::SetInt("level", 10);
      StepSeconds(5);
      LimitFileSize(RLIM_INFINITY);
      StepSeconds(2);
      EXPECT_TRUE(opened);
      EXPECT_EQ(loaded, installed ? 9 : 0);
      EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("cannot be saved"), HasSubstr("is being saved again")));
    });
    Run([] { EXPECT_EQ(Preferences::GetInt("level"), 10); });
  }
}

TEST_F(PreferenceStore, StillLoadsFromAReadOnlyFolder) {
  using std::filesystem::perms;
  SaveLevel(9);
  for (const auto& file : std::filesystem::directory_iterator(folder.path)) permissions(file, perms(0444));
  permissions(folder.path, perms(0555));
  RunInOwnProcess([&] {
    // Permissions do not bind the superuser.
    constexpr uid_t kNobody = 65534;
    ASSERT_TRUE(getuid() != 0 || setuid(kNobody) == 0);
    EXPECT_TRUE(Preferences::Open(folder.path));
    EXPECT_EQ(Preferences::GetInt("level"), 9);
    Preferences::SetInt("level", 10);
    StepSeconds(2);
    EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("cannot be saved")));
  });
  permissions(folder.path, perms::owner_all);
}

TEST_F(PreferenceStore, PlaysOnInMemoryWhereNoFolderCanBeMade) {
  WriteFile(folder.path / "file", "");
  EXPECT_TRUE(Preferences::Open(folder.path / "file" / "data"));
  Preferences::SetInt("level", 3);
  StepFrames(2);
  EXPECT_EQ(Preferences::GetInt("level"), 3);
  EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(PreferenceStore, RefusesASecondCopyOnTheSameFolder) {
  Run([&] {
    RunInOwnProcess([&] {
      EXPECT_FALSE(Preferences::Open(folder.path));
      EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("Another copy")));
    });
  });
  SaveLevel(1);
}

}  // namespace
}  // namespace belay::test
