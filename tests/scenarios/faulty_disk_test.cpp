#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "analytics/server_analytics_platform.h"
#include "economy/purchases/ltv_tracker.h"
#include "economy/rewards/daily_reward_helper.h"
#include "economy/shop/shop_helper.h"
#include "economy/shopping.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/application.h"
#include "framework/version/version_helper.h"
#include "gameplay/progress/level_helper.h"
#include "sdk/store.h"
#include "support/faulty_disk.h"
#include "support/journal.h"
#include "support/sqlite_writer.h"

namespace belay::test {
namespace {

using economy::DailyRewardHelper;
using gameplay::LevelHelper;

// Readable before the catalogue is, as there is only one product to buy here.
int Purchases() { return static_cast<int>(economy::LTVTracker::GetIAPRecords().size()); }

// The purchases that reached the store's books, by their ids: recorded as charged, still listed, or confirmed since. A
// kill may come between the books and the record of the charge.
int Charges() {
  std::set<std::string> ids;
  for (const char* call : {"charged", "confirm"}) {
    for (const Parameters& each : ReceivedCalls(sdk::Service::store, call)) {
      ids.insert(each.Get<std::string>("transaction").value_or(""));
    }
  }
  const std::string books = sdk::ReadStandInFile("store.json").value_or("[]");
  for (const sdk::StoreTransaction& listed : FromJson<std::vector<sdk::StoreTransaction>>(books)) ids.insert(listed.id);
  return static_cast<int>(ids.size());
}

// What the player holds, as stored.
std::string Stakes() {
  using enum InventoryItemType;
  return fmt::format("level {}, {} coins, {} boosters, {} tickets, {} purchases, day {} to claim, chest {}",
                     LevelHelper::GetLevelIndex(), Owned(Currency1), Owned(Booster1) + Owned(Booster2),
                     Owned(SkipAdTicket), Purchases(), DailyRewardHelper::GetDailyRewardDayToClaim(),
                     PersistenceManager::Get(economy::ShopHelper::PersistedTypes::ShopFreeOpenClaimed));
}

// Claims the day's reward, buys coins, opens the free chest and wins a level; on a failing disk, as far as it gets.
void Errand(Driver& game) {
  try {
    driver::PressOnUntilScreen(game, "DailyRewardScreen");
    game.TapWhenReady("Day7");
    OpenShop(game);
    Order(game, "Coin1/Buy");
    game.Tap("ConfirmPurchase");
    game.Until("the purchase's end", [] { return IsScreenOpen("PurchaseSuccess") || IsScreenOpen("PurchaseFail"); });
    game.TapWhenReady("Continue");
    game.ScrollTo("OpenFree");
    game.TapWhenReady("OpenFree");
    driver::Play(game, 1);
  } catch (const driver::DriverError&) {
    // A player who finds the game stuck puts it away; what was saved must still be whole.
  }
  game.Wait(3);
}

// Tags every payload, so that the backend's log tells which event each post carried.
void TagEvents(std::string run, std::vector<std::pair<std::string, int>>& made) {
  ServerAnalyticsPlatform::AnyEventParameters.Subscribe(kForever, [run, &made](Parameters& parameters) {
    made.emplace_back(fmt::format("{}:{}", run, made.size()), FaultyDisk::Operations());
    parameters.Set("sweep_event", made.back().first);
  });
}

// The writer that logged a line: "[storage]".
std::string Writer(std::string_view line) { return std::string(line.substr(0, line.find(']') + 1)); }

// Longer than the event queue's slowest retry, so that all that waited for room is stored.
constexpr float kRoomSeconds = 65;

// The backend is back, and the player quits once it has taken a few of the events that waited for it.
void QuitWhileDraining(Driver& game) {
  game.Run("service backend ok");
  const std::filesystem::path journal = Application::DataFolder() / "logs" / "backend.jsonl";
  const auto size = [&] {
    std::error_code missing;
    return std::filesystem::file_size(journal, missing);
  };
  int posts = 0;
  for (int frame = 0; frame < kRoomSeconds * kFramesPerSecond && posts < 3; ++frame) {
    const uintmax_t before = size();
    game.Step();
    posts += size() > before;
  }
  EXPECT_EQ(posts, 3) << "the queue had drained before the quit";
  Application::Shutdown();
}

// How the disk fails from the chosen operation on: that one alone, every one, or every write and sync until it has
// room again at the errand's end; or the process is killed just before it. With none, the backend is away during the
// errand and the player quits while the queue posts what waited.
enum class Fault { once, lasting, full, kill, none };

struct Tally {
  int tries = 0;
  // The restart found the state of the errand's end, or an earlier whole frame's.
  int atTheEnd = 0, earlier = 0;
  // The store handed over a purchase that the failed run had not saved.
  int grantedAtRestart = 0;
  int repeatedPosts = 0;
};

class Sweep {
 public:
  Sweep() {
    options.dataFolder = _start.path;
    options.recordEvents = false;
    options.preferences = {fmt::format("VanuVersion={}", VersionHelper::Version()), "MainLevelIndex=20",
                           "LastClaimedDailyRewardIndex=5"};
    const std::filesystem::path note = _start.path / "stakes";
    RunInOwnProcess([&] {
      Driver game(options);
      game.Step(2);
      Application::Shutdown();
      std::ofstream(note) << Stakes();
    });
    _startingStakes = ReadFile(note).value_or("");
    std::filesystem::remove(note);
    _startingPreferences = std::exchange(options.preferences, {});
  }

  // The operations of an undisturbed errand, one letter each.
  std::string Count() {
    const ScratchFolder folder;
    const std::filesystem::path note = folder.path / "operations";
    RunInOwnProcess([&] {
      FaultyDisk::Install();
      Driver game(Copy(folder));
      Errand(game);
      std::ofstream(note) << FaultyDisk::Steps();
    });
    return ReadFile(note).value_or("");
  }

  // Fails the disk from the operation numbered `first` on, as `fault` says; then starts again on a sound disk, and
  // checks what it finds. A new install starts from an empty folder.
  void Try(int first, Fault fault, Tally& tally, bool newInstall = false) {
    constexpr const char* kFaults[] = {"failing once", "failing from then on",
                                       "failing for want of room until the errand's end", "killing the game",
                                       "failing nothing, and quitting while the queue drains"};
    SCOPED_TRACE(
        fmt::format("{}operation {} {}", newInstall ? "a new install, " : "", first, kFaults[static_cast<int>(fault)]));
    // Nothing is written after the fault.
    const bool ends = fault == Fault::lasting || fault == Fault::kill;
    const ScratchFolder folder;
    driver::Options run = Copy(folder);
    if (newInstall) {
      std::filesystem::remove_all(folder.path);
      run.preferences = _startingPreferences;
    }
    const std::filesystem::path note = folder.path / "expected", outcome = folder.path / "outcome";

    const auto faulted = [&] {
      FaultyDisk::Install();
      std::vector<std::pair<std::string, int>> made;
      // The stakes at each frame's end, after its commit, with the operations made by then.
      std::vector<std::pair<int, std::string>> frames{{0, _startingStakes}};
      // What the restart must find: written at the end, or just before a kill.
      const auto writeExpected = [&] {
        std::ofstream out(note);
        // An event is surely stored once the operations of its insert were all made before the fault.
        for (size_t each = 0; each < made.size(); ++each) {
          const int after = each + 1 < made.size() ? made[each + 1].second : FaultyDisk::Operations();
          if (!ends || after < first) out << "event " << made[each].first << "\n";
        }
        // A lasting fault or a kill may leave anything from the last frame that was wholly saved before it, up to
        // what the frame that it cut short held; a passing one, or a full disk that had room again, only the end.
        size_t saved = 0;
        while (saved + 1 < frames.size() && frames[saved + 1].first < first) ++saved;
        for (size_t each = ends ? saved : frames.size() - 1; each < frames.size(); ++each) {
          out << "stakes " << frames[each].second << "\n";
        }
        if (fault == Fault::kill) out << "stakes " << Stakes() << "\n";
      };
      if (fault == Fault::kill) {
        FaultyDisk::KillAt(first, writeExpected);
      } else {
        fault == Fault::full ? FaultyDisk::Fill(first) : FaultyDisk::Fail(first, fault == Fault::lasting);
      }
      TagEvents("faulted", made);
      Driver game(run);
      Application::OnSettled.Subscribe(kForever, [&] { frames.emplace_back(FaultyDisk::Operations(), Stakes()); });
      if (fault == Fault::none) {
        // Once past the launch's country lookup, which would wait for the backend.
        driver::PressOnUntilScreen(game, "DailyRewardScreen");
        game.Run("service backend fail");
      }
      Errand(game);
      if (fault == Fault::full) {
        FaultyDisk::Heal();
        game.Wait(kRoomSeconds);
      }
      if (fault == Fault::none) QuitWhileDraining(game);

      // Each writer reports its trouble once, however long it lasts, and once that it has cleared. An outage of the
      // backend is told at each retry.
      std::map<std::string, int> faults, clearings;
      for (const std::string& line : Log::Errors()) ++(line.ends_with(" again") ? clearings : faults)[Writer(line)];
      for (const auto& lines : {faults, clearings}) {
        for (const auto& [writer, count] : lines) {
          if (fault != Fault::none) {
            EXPECT_EQ(count, 1) << writer << testing::PrintToString(Log::Errors());
          }
        }
      }

      // The queue takes every event, whatever the disk does.
      EXPECT_THAT(made, testing::Not(testing::IsEmpty()));
      writeExpected();
    };
    if (fault == Fault::kill) {
      EXPECT_TRUE(RunUntilKilled(faulted)) << "the errand ended before the operation";
    } else {
      RunInOwnProcess(faulted);
    }

    ++run.seed;
    run.preferences.clear();
    RunInOwnProcess([&] {
      std::vector<std::pair<std::string, int>> made;
      TagEvents("restart", made);
      std::set<std::string> mustArrive;
      std::vector<std::string> allowed;
      const std::string expected = ReadFile(note).value_or("");
      for (const std::string_view line : Split(expected, '\n')) {
        if (line.starts_with("event ")) mustArrive.emplace(line.substr(6));
        if (line.starts_with("stakes ")) allowed.emplace_back(line.substr(7));
      }
      Driver game(run);
      const std::string restored = Stakes();
      EXPECT_THAT(allowed, testing::Contains(restored));
      const int purchases = Purchases();
      ReachMenu(game);
      // The store hands over what was paid for and never granted, and the queue posts what is left in it: after an
      // outage, all that it held back, at a few posts a second.
      game.Wait(8);
      const auto posted = [] { return ReceivedCalls(sdk::Service::backend, "/api/v1/event"); };
      for (size_t last = 0; fault == Fault::none && posted().size() > last; game.Wait(10)) last = posted().size();
      EXPECT_EQ(Purchases(), Charges());

      std::map<std::string, std::string> eventOfId, idOfEvent;
      int posts = 0;
      for (const Parameters& post : posted()) {
        const auto payload = FromJson<Parameters>(*post.Get<std::string>("body"));
        const std::string id = payload.Get<std::string>("event_id").value_or("");
        const std::string tag = payload.Get<std::string>("sweep_event").value_or("");
        // A repeat carries the id of the first post, and no two events share one.
        EXPECT_EQ(eventOfId.try_emplace(id, tag).first->second, tag);
        if (!tag.empty()) {
          EXPECT_EQ(idOfEvent.try_emplace(tag, id).first->second, id);
        }
        mustArrive.erase(tag);
        ++posts;
      }
      EXPECT_THAT(mustArrive, testing::IsEmpty());
      EXPECT_THAT(Log::Errors(), testing::IsEmpty());
      std::ofstream(outcome) << (restored == allowed.back()) << " " << (Purchases() - purchases) << " "
                             << posts - static_cast<int>(eventOfId.size());
    });

    std::istringstream figures(ReadFile(outcome).value_or("0 0 0"));
    int atTheEnd = 0, granted = 0, repeats = 0;
    figures >> atTheEnd >> granted >> repeats;
    // What was answered is posted again only where the run ended before the answer's delete was made to last.
    EXPECT_LE(repeats, ends ? 1 : 0) << "events posted again at the restart";
    ++tally.tries;
    (atTheEnd ? tally.atTheEnd : tally.earlier)++;
    tally.grantedAtRestart += granted;
    tally.repeatedPosts += repeats;
  }

  // Harms the save that each try begins with, so that its start repairs it: a file emptied beside a log that holds
  // every page, or one whose count of free pages fails SQLite's check while every row reads.
  void HarmSave(bool emptied) {
    const std::filesystem::path file = _start.path / "preferences.db";
    if (emptied) {
      // Rewritten whole, into the log alone.
      SqliteWriter(file, 4096).Run("VACUUM");
      WriteFile(file, "");
    } else {
      std::string bytes = ReadFile(file).value();
      bytes[39] ^= 1;
      WriteFile(file, bytes);
    }
    _harmed = ReadFile(file).value();
  }

  // The operations of an undisturbed start, up to a few after the one that ends the repair.
  int CountRepairingStart() {
    const ScratchFolder folder;
    const std::filesystem::path note = folder.path / "operations";
    RunInOwnProcess([&] {
      FaultyDisk::Install();
      int repaired = 0;
      const Log::Handler handler = Log::SetHandler([&](LogLevel, std::string_view line) {
        if (line.find("damaged") != std::string_view::npos) repaired = FaultyDisk::Operations();
      });
      Driver game(Copy(folder));
      Log::SetHandler(handler);
      EXPECT_GT(repaired, 0);
      std::ofstream(note) << std::min(repaired + 4, FaultyDisk::Operations());
    });
    return std::stoi(ReadFile(note).value_or("0"));
  }

  // Kills the repairing start just before the operation numbered `first`, or fills the disk from then until the
  // start is over; then starts again on a sound disk, which finds the player's holdings as they were and the harmed
  // file kept aside.
  void TryRepairingStart(int first, bool kill) {
    SCOPED_TRACE(fmt::format("a start {} operation {}", kill ? "killed before" : "on a disk full from", first));
    const ScratchFolder folder;
    driver::Options run = Copy(folder);
    RunUntilKilled([&] {
      FaultyDisk::Install();
      kill ? FaultyDisk::KillAt(first) : FaultyDisk::Fill(first);
      Driver game(run);
      game.Step(2);
      FaultyDisk::Heal();
      game.Wait(2);
    });
    ++run.seed;
    RunInOwnProcess([&] {
      Driver game(run);
      EXPECT_EQ(Stakes(), _startingStakes);
      // A repair that the kill or the full disk left undone is done now, or finished.
      for (const std::string& line : Log::Errors()) {
        EXPECT_THAT(line, testing::AnyOf(testing::HasSubstr("damaged"), testing::HasSubstr("stood ready")));
      }
    });
    bool kept = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
      kept = kept || (entry.path().filename().string().starts_with("preferences.db.damaged-") &&
                      ReadFile(entry.path()) == _harmed);
    }
    EXPECT_TRUE(kept);
  }

  driver::Options options;

 private:
  driver::Options Copy(const ScratchFolder& folder) const {
    std::filesystem::copy(_start.path, folder.path, std::filesystem::copy_options::recursive);
    driver::Options copy = options;
    copy.dataFolder = folder.path;
    // Each launch has a seed of its own, as a device does.
    ++copy.seed;
    return copy;
  }

  ScratchFolder _start;
  std::string _startingStakes;
  std::string _harmed;
  std::vector<std::string> _startingPreferences;
};

constexpr int kShards = 8;
// Every open, sync and rename is failed; of the writes, which are many more and much alike, every one in this many.
// BELAY_EVERY_WRITE=1 fails every one of them.
constexpr int kWriteStride = 7;
// A full disk from one of this many chosen operations on, since each try waits for the event queue's retry.
constexpr int kFullStride = 3;

class FaultyDiskSweep : public testing::TestWithParam<int> {};

// For every chosen N: the Nth operation fails once, or from then on, or the disk is full from then on until the
// errand's end, or the game is killed just before it; the game plays on, and a restart on a sound disk finds the
// player's holdings whole, purchases granted once and every stored event posted, and none twice but one that was in
// flight when the run ended. A start on a full disk is tried from a save and on a new install, and a quit while the
// queue posts what an outage held back.
TEST_P(FaultyDiskSweep, LeavesTheSaveWholeAndEveryEventPosted) {
  Sweep sweep;
  const std::string steps = sweep.Count();
  ASSERT_FALSE(steps.empty());
  const bool everyWrite = std::getenv("BELAY_EVERY_WRITE") != nullptr;
  std::map<Fault, Tally> tallies;
  if (GetParam() == kShards - 1) sweep.Try(1, Fault::full, tallies[Fault::full], /*newInstall=*/true);
  if (GetParam() == kShards - 2) sweep.Try(0, Fault::none, tallies[Fault::none]);
  int chosen = 0;
  for (int first = 1; first <= static_cast<int>(steps.size()) && !HasFailure(); ++first) {
    if (steps[first - 1] == 'w' && first % kWriteStride != 0 && !everyWrite) continue;
    if (chosen++ % kShards != GetParam()) continue;
    sweep.Try(first, Fault::once, tallies[Fault::once]);
    sweep.Try(first, Fault::lasting, tallies[Fault::lasting]);
    sweep.Try(first, Fault::kill, tallies[Fault::kill]);
    if (first == 1 || chosen % (kShards * kFullStride) == GetParam() + 1) {
      sweep.Try(first, Fault::full, tallies[Fault::full]);
    }
  }
  fmt::print("{} operations ({} writes)\n", steps.size(), std::ranges::count(steps, 'w'));
  for (const auto& [fault, tally] : tallies) {
    constexpr const char* kNames[] = {"once", "lasting", "full", "kill", "quit while draining"};
    fmt::print("{}: {} tries; restored at the end {}, earlier {}; granted at restart {}; repeated posts {}\n",
               kNames[static_cast<int>(fault)], tally.tries, tally.atTheEnd, tally.earlier, tally.grantedAtRestart,
               tally.repeatedPosts);
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, FaultyDiskSweep, testing::Range(0, kShards));

// For every operation of a start that repairs the save, up to its end: a kill just before it, or a disk full from it
// on until the start is over, and then a start with room leaves the player all that the repair keeps undisturbed.
class RepairingStartSweep : public testing::TestWithParam<bool> {};

TEST_P(RepairingStartSweep, LeavesThePlayerAllThatTheRepairKeeps) {
  Sweep sweep;
  sweep.HarmSave(/*emptied=*/GetParam());
  const int operations = sweep.CountRepairingStart();
  for (int first = 1; first <= operations && !HasFailure(); ++first) {
    sweep.TryRepairingStart(first, /*kill=*/true);
    sweep.TryRepairingStart(first, /*kill=*/false);
  }
  fmt::print("{} operations up to the repair's end\n", operations);
}

INSTANTIATE_TEST_SUITE_P(Harmed, RepairingStartSweep, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "EmptiedBesideItsLog" : "FailingOnlyItsCheck";
                         });

// A power cut takes back what the disk never synced; the store must not have closed the purchase by then.
TEST(FaultyDisk, TellsTheStoreOfAGrantOnlyOnceNotEvenAPowerCutCanTakeItBack) {
  const ScratchFolder folder;
  RunInOwnProcess([&] {
    FaultyDisk::Install();
    Driver game({.dataFolder = folder.path, .preferences = {"MainLevelIndex=20"}});
    OpenShop(game);
    FaultyDisk::Fail(1, true, FileStep::sync, /*databaseOnly=*/true);
    Buy(game, "Coin1/Buy");
    game.Wait(3);
    EXPECT_EQ(Purchases(), 1);
    EXPECT_THAT(ReceivedCalls(sdk::Service::store, "confirm"), testing::IsEmpty());
    FaultyDisk::Heal();
    game.Wait(3);
    EXPECT_THAT(ReceivedCalls(sdk::Service::store, "confirm"), testing::SizeIs(1));
  });
}

// A won level is a quiet moment: its log is folded into the file, so a log lost with the power loses nothing.
TEST(FaultyDisk, KeepsAWonLevelWhenTheLogIsLost) {
  Shopper player(20);
  player.LaunchAndKill([](Driver& game) {
    ReachMenu(game);
    driver::Play(game, 1);
  });
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::remove(player.options.dataFolder / fmt::format("preferences.db{}", suffix));
  }
  player.Launch([](Driver&) { EXPECT_EQ(LevelHelper::GetLevelIndex(), 21); });
}

}  // namespace
}  // namespace belay::test
