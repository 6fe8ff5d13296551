#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <map>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/storage/preferences.h"
#include "support/faulty_disk.h"
#include "support/frames.h"
#include "support/processes.h"
#include "support/sqlite_writer.h"

namespace belay::test {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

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

  // Level 9 and 5 coins: with the commits in the log alone, as a kill leaves them, or folded into the file by a clean
  // exit.
  void SaveProgress(bool closed) {
    if (closed) {
      EXPECT_EXIT((Preferences::Open(folder.path), Preferences::SetInt("level", 9), Preferences::SetInt("coins", 5),
                   StepFrames(1), std::exit(0)),
                  testing::ExitedWithCode(0), "");
      return;
    }
    Run([] {
      Preferences::SetInt("coins", 5);
      Preferences::SetInt("level", 7);
      StepFrames(1);
    });
    SaveLevel(8);
    SaveLevel(9);
  }

  std::filesystem::path File(const char* suffix = "") const {
    return folder.path / fmt::format("preferences.db{}", suffix);
  }

  ScratchFolder folder;
};

// Every file in the folder by name, but the lock and the log's shared-memory index, which SQLite may make.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name != "lock" && !name.ends_with("-shm")) contents[name] = ReadFile(entry.path()).value_or("<unreadable>");
  }
  return contents;
}

// What is kept aside, by name.
std::map<std::string, std::string> KeptAside(const std::filesystem::path& folder) {
  std::map<std::string, std::string> kept;
  for (const auto& [name, bytes] : Contents(folder)) {
    if (name.find(".damaged-") != std::string::npos) kept.emplace(name, bytes);
  }
  return kept;
}

constexpr uid_t kNobody = 65534;

// Permissions do not bind the superuser.
void BecomeNobody() { ASSERT_TRUE(getuid() != 0 || setuid(kNobody) == 0); }

// The frame of the log that holds level 8, of a save made by SaveProgress(false): the schema takes the first two, and
// each commit one more.
size_t FrameOfLevel8(const std::string& log) { return 32 + 3 * (24 + (uint8_t(log[10]) << 8 | uint8_t(log[11]))); }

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

// Each repair, with a kill before any one of its steps or a disk full from that step on, and then a start with room,
// keeps all that it keeps undisturbed, and the damaged file aside.
TEST_F(PreferenceStore, EachRepairKeepsWhatItWouldUnderAKillOrAFullDiskAtEveryStep) {
  const auto flip = [](const std::filesystem::path& path, size_t offset, char bits) {
    std::string bytes = ReadFile(path).value();
    bytes.at(offset) ^= bits;
    WriteFile(path, bytes);
  };
  const struct {
    const char* harm;
    bool closed;
    std::function<void()> apply;
    // The file that is damaged, and the progress that goes on.
    const char* damaged;
    int level, coins;
  } repairs[] = {
      {"an emptied file beside a log that holds every page", false, [&] { WriteFile(File(), ""); }, "", 9, 5},
      {"a log damaged in a frame", false,
       [&] { flip(File("-wal"), FrameOfLevel8(ReadFile(File("-wal")).value()) + 100, 1); }, "-wal", 7, 5},
      {"a log damaged in its header", false, [&] { flip(File("-wal"), 20, 1); }, "-wal", 0, 0},
      {"another database's log", true,
       [&] {
         const ScratchFolder other;
         SqliteWriter writer(other.path / "other.db", 1024);
         writer.Run(
             "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
             "INSERT INTO preferences VALUES ('level', 1)");
         WriteFile(File("-wal"), writer.Log());
       },
       "-wal", 9, 5},
      // The byte that names the version of SQLite needed to write the file.
      {"a file that takes no writes", true, [&] { flip(File(), 18, 1); }, "", 9, 5},
      // The count of free pages.
      {"a file that fails only its check", true, [&] { flip(File(), 39, 1); }, "", 9, 5},
  };
  // Begins with the harmed save in `trial`, and the disk failing as told: a new value is set, and, on a full disk, the
  // game goes on once there is room again.
  const auto start = [](const std::filesystem::path& trial, int kill, int full) {
    FaultyDisk::Install();
    FaultyDisk::KillAt(kill);
    if (full) FaultyDisk::Fill(full);
    Preferences::Open(trial);
    Preferences::SetInt("extra", 1);
    StepFrames(1);
    FaultyDisk::Heal();
    StepSeconds(2);
  };
  for (const auto& repair : repairs) {
    SCOPED_TRACE(repair.harm);
    std::filesystem::remove_all(folder.path);
    SaveProgress(repair.closed);
    repair.apply();
    const std::string damaged = ReadFile(File(repair.damaged)).value();
    const ScratchFolder notes;
    RunInOwnProcess([&] {
      const ScratchFolder trial;
      std::filesystem::copy(folder.path, trial.path);
      start(trial.path, 0, 0);
      WriteFile(notes.path / "operations", std::to_string(FaultyDisk::Operations()));
    });
    const int operations = std::stoi(ReadFile(notes.path / "operations").value_or("0"));
    ASSERT_GT(operations, 0);
    for (int step = 1; step <= operations && !HasFailure(); ++step) {
      for (const bool kill : {true, false}) {
        SCOPED_TRACE(fmt::format("{} at operation {} of {}", kill ? "killed" : "a full disk", step, operations));
        const ScratchFolder trial;
        std::filesystem::copy(folder.path, trial.path);
        RunUntilKilled([&] { start(trial.path, kill ? step : 0, kill ? 0 : step); });
        RunInOwnProcess([&] {
          Preferences::Open(trial.path);
          EXPECT_EQ(Preferences::GetInt("level"), repair.level);
          EXPECT_EQ(Preferences::GetInt("coins"), repair.coins);
          // A repair that a kill cut short is done again, or finished.
          for (const std::string& line : Log::Errors()) {
            EXPECT_THAT(line, AnyOf(HasSubstr("damaged"), HasSubstr("stood ready")));
          }
          Preferences::SetInt("extra", 2);
          StepFrames(1);
        });
        EXPECT_THAT(KeptAside(trial.path), Contains(testing::Pair(testing::EndsWith(repair.damaged), damaged)));
      }
    }
  }
}

// A save that this start cannot read, or a repair that the folder does not allow: every file is left as it was, the
// trouble is a fault and no damage, and this run writes nothing over what it could not read. Once the trouble is gone,
// the next start has it all.
TEST_F(PreferenceStore, ChangesNothingWhereItCannotReadOrRepair) {
  using std::filesystem::perms;
  const struct {
    const char* trouble;
    bool closed;
    std::function<void(bool)> apply;
    int level;
  } troubles[] = {
      {"a file that cannot be read", false, [&](bool on) { permissions(File(), on ? perms::none : perms(0644)); }, 9},
      {"a log that cannot be read", false, [&](bool on) { permissions(File("-wal"), on ? perms::none : perms(0644)); },
       9},
      {"a log of a newer format", false,
       [&](bool on) {
         std::string log = ReadFile(File("-wal")).value();
         log[7] = static_cast<char>(on ? 0x19 : 0x18);  // the last byte of 3007000, which is 0x002DE218
         SealLogHeader(log);
         WriteFile(File("-wal"), log);
       },
       9},
      {"a damaged file in a folder that takes no writes", true,
       [&](bool on) {
         if (on) WriteFile(File(), "not a database at all");
         permissions(folder.path, on ? perms(0555) : perms(0777));
       },
       0},
  };
  for (const auto& [trouble, closed, apply, level] : troubles) {
    SCOPED_TRACE(trouble);
    std::filesystem::remove_all(folder.path);
    SaveProgress(closed);
    permissions(folder.path, perms(0777));
    apply(true);
    const auto before = Contents(folder.path);
    RunInOwnProcess([&] {
      BecomeNobody();
      EXPECT_TRUE(Preferences::Open(folder.path));
      Preferences::SetInt("level", 1);
      StepSeconds(2);
      EXPECT_THAT(Log::Errors(), Contains(HasSubstr("cannot be saved")));
      // A copy elsewhere, from which it may be read, may be repaired; the save itself is not.
      EXPECT_THAT(Log::Errors(), Not(Contains(HasSubstr(File().string() + " is damaged"))));
      EXPECT_THAT(Log::Errors(), Not(Contains(HasSubstr(File().string() + ".damaged"))));
    });
    EXPECT_EQ(Contents(folder.path), before);
    apply(false);
    Run([&] { EXPECT_EQ(Preferences::GetInt("level"), level); });
  }
}

// The folder and the save become another user's, whose log that user may only read.
void GiveToNobodyWithALogForReading(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) chown(entry.path().c_str(), kNobody, kNobody);
  chown(folder.c_str(), kNobody, kNobody);
  std::filesystem::permissions(folder / "preferences.db-wal", std::filesystem::perms(0444));
}

// SQLite opens the file for writing beside a log that it can only read, and refuses the first write: that is what
// tells that the file must be renewed. A kill before any step of that, or a disk full from it on until the next
// commits, loses nothing of the save.
TEST_F(PreferenceStore, RenewsASaveWhoseLogTakesNoWritesWhateverStepFails) {
  SaveProgress(false);
  GiveToNobodyWithALogForReading(folder.path);
  const auto start = [](const std::filesystem::path& trial, int kill, int full) {
    BecomeNobody();
    FaultyDisk::Install();
    FaultyDisk::KillAt(kill);
    if (full) FaultyDisk::Fill(full);
    ASSERT_TRUE(Preferences::Open(trial));
    Preferences::SetInt("level", 10);
    StepSeconds(2);
    FaultyDisk::Heal();
    StepSeconds(2);
  };
  const ScratchFolder notes;
  chown(notes.path.c_str(), kNobody, kNobody);
  RunInOwnProcess([&] {
    start(folder.path, 0, 0);
    EXPECT_THAT(Log::Errors(), Contains(HasSubstr("damaged (it takes no writes)")));
    WriteFile(notes.path / "operations", std::to_string(FaultyDisk::Operations()));
  });
  const int operations = std::stoi(ReadFile(notes.path / "operations").value_or("0"));
  ASSERT_GT(operations, 0);
  Run([] {
    EXPECT_EQ(Preferences::GetInt("level"), 10);
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
  });
  // Each try begins from the harmed save that the undisturbed one renewed, which it kept aside.
  const ScratchFolder harmed;
  std::filesystem::copy(File(".damaged-1"), harmed.path / "preferences.db");
  std::filesystem::copy(File(".damaged-1-wal"), harmed.path / "preferences.db-wal");
  for (int step = 1; step <= operations && !HasFailure(); ++step) {
    for (const bool kill : {true, false}) {
      SCOPED_TRACE(fmt::format("{} at operation {} of {}", kill ? "killed" : "a full disk", step, operations));
      const ScratchFolder trial;
      std::filesystem::copy(harmed.path, trial.path);
      GiveToNobodyWithALogForReading(trial.path);
      RunUntilKilled([&] { start(trial.path, kill ? step : 0, kill ? 0 : step); });
      RunInOwnProcess([&] {
        Preferences::Open(trial.path);
        // A kill may come before the new level is saved; a full disk is followed by room for it.
        EXPECT_THAT(Preferences::GetInt("level"), AnyOf(kill ? 9 : 10, 10));
        EXPECT_EQ(Preferences::GetInt("coins"), 5);
      });
    }
  }
}

// A kill amid a renewal leaves the new file ready beside the old one, whose log may be gone already. Where it cannot be
// put in place, it is still what is read.
TEST_F(PreferenceStore, ReadsARenewedSaveThatStandsReadyWhereItCannotBePutInPlace) {
  SaveProgress(true);
  const std::string renewed = ReadFile(File()).value();
  EXPECT_EXIT((Preferences::Open(folder.path), Preferences::SetInt("level", 3), StepFrames(1), std::exit(0)),
              testing::ExitedWithCode(0), "");
  WriteFile(File(".renewed"), renewed);
  std::filesystem::permissions(folder.path, std::filesystem::perms(0555));
  RunInOwnProcess([&] {
    BecomeNobody();
    ASSERT_TRUE(Preferences::Open(folder.path));
    EXPECT_EQ(Preferences::GetInt("level"), 9);
    EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("cannot be saved")));
  });
  std::filesystem::permissions(folder.path, std::filesystem::perms::owner_all);
  Run([] { EXPECT_EQ(Preferences::GetInt("level"), 9); });
}

// Header and first-page fields that SQLite's check finds wrong while every row reads: the rows go on in a new file.
TEST_F(PreferenceStore, CarriesOverTheRowsOfAFileThatFailsOnlyItsCheck) {
  SaveProgress(true);
  const std::string sound = ReadFile(File()).value();
  const struct {
    const char* field;
    size_t offset;
    unsigned char value;
  } fields[] = {{"the first free page", 35, 2},         {"the count of free pages", 39, 1},
                {"the largest root page", 55, 2},       {"incremental vacuum", 67, 1},
                {"page 1's first free block", 102, 40}, {"page 1's cell content", 106, 40},
                {"page 1's fragmented bytes", 107, 9}};
  for (const auto& [field, offset, value] : fields) {
    SCOPED_TRACE(field);
    std::string scribbled = sound;
    scribbled[offset] = static_cast<char>(value);
    std::filesystem::remove(File("-wal"));
    WriteFile(File(), scribbled);
    Run([] {
      EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("damaged")));
      EXPECT_EQ(Preferences::GetInt("level"), 9);
      EXPECT_EQ(Preferences::GetInt("coins"), 5);
    });
    EXPECT_THAT(KeptAside(folder.path), Contains(testing::Pair(testing::_, scribbled)));
  }
}

// Round after round of damage keeps the newest few of each kind, never the log's shared-memory index, and never two
// alike.
TEST_F(PreferenceStore, KeepsOnlyTheNewestFewDamagedFilesAndNoneTwice) {
  WriteFile(File(".damaged-1-shm"), "an index left by an older version");
  std::string harmed;
  for (int round = 1; round <= 6; ++round) {
    SaveLevel(round);
    // The last round brings back the one before it.
    if (round < 6) {
      harmed = ReadFile(File("-wal")).value();
      harmed[20] ^= 1;
    }
    WriteFile(File("-wal"), harmed);
    Run([] { EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("damaged"))); });
  }
  std::set<std::string> distinct;
  for (const auto& [name, bytes] : KeptAside(folder.path)) {
    EXPECT_TRUE(name.ends_with("-wal")) << name;
    EXPECT_TRUE(distinct.insert(bytes).second) << name;
  }
  EXPECT_EQ(distinct.size(), 3u);
  EXPECT_THAT(distinct, Contains(harmed));
}

}  // namespace
}  // namespace belay::test
