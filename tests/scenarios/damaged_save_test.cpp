#include <regex>

#include "economy/shopping.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/storage/database.h"
#include "gameplay/progress/level_helper.h"
#include "support/keen_player.h"

namespace belay::test {
namespace {

namespace fs = std::filesystem;

constexpr int kLevel = 40, kPackCoins = 2500;

std::string Replace(const std::string& text, const char* pattern, const char* replacement) {
  return std::regex_replace(text, std::regex(pattern), replacement);
}

// What becomes of a stored JSON text, and whether the game must say so. A harm that leaves a well-formed record of
// the right shape (a senseless number, an emptied list) is the game's to take in its stride, unreported.
struct Damage {
  const char* name;
  std::string (*spoil)(const std::string& text);
  bool reported;
};

const Damage kDamages[] = {
    {"Truncated", [](const std::string& text) { return text.substr(0, text.size() / 2); }, true},
    {"WrongType", [](const std::string& text) { return std::string(text.starts_with('[') ? R"({"a":7})" : "[7]"); },
     true},
    {"Empty", [](const std::string&) { return std::string(); }, true},
    {"Garbage", [](const std::string&) { return std::string("\x01\xfe{\"garbage"); }, true},
    {"NumbersAsLists", [](const std::string& text) { return Replace(text, R"(":\s*-?\d[\d.e+-]*)", R"(":[[]])"); },
     true},
    {"TextsAsNumbers", [](const std::string& text) { return Replace(text, R"(":\s*"[^"\\]*")", R"(":7)"); }, true},
    {"NegativeNumbers", [](const std::string& text) { return Replace(text, R"(":\s*\d+)", R"(":-3)"); }, false},
    {"LargeNumbers", [](const std::string& text) { return Replace(text, R"(":\s*\d+)", R"(":99999)"); }, false},
    {"EmptiedLists", [](const std::string& text) { return Replace(text, R"(\[[^\[\]]+\])", "[]"); }, false},
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

bool IsJson(const std::string& text) { return text.starts_with('{') || text.starts_with('['); }

// What a harmed value reads as after a run.
using Reader = std::function<std::string(const fs::path& folder)>;

class DamagedSave : public testing::Test {
 protected:
  // A save with every feature under way.
  void SetUp() override {
    _veteran.options.tunables = {"PreBoosterEnabled=true", "WinStreakPreBoosterEnabled=true",
                                 "RewardedWSBEnabled=true"};
    _veteran.options.preferences.push_back("RewardedTestAutoSuccess=1");
    _veteran.Launch([](Driver& game) {
      OpenShop(game);
      Buy(game, "Coin1/Buy");
      game.TapWhenReady("Close");
      game.TapWhenReady("WinStreakEvent");
      game.TapWhenReady("WatchAd");
      PlayKeenly(game, 2);
      driver::EnterLevel(game);
    });
  }

  // Plays on from a copy of the save, after the harm. With a `reader`, the damage must be logged by a line that
  // names `what`, unless that reader never looked at it: then the damaged value must still be there as it was, so
  // that nothing was quietly reset.
  void ExpectGameGoesOn(const std::string& what, const std::function<void(const fs::path&)>& harm,
                        const Reader& reader = {}) {
    SCOPED_TRACE(what);
    const ScratchFolder copy;
    fs::copy(Folder(), copy.path, fs::copy_options::recursive);
    harm(copy.path);
    const std::string damaged = reader ? reader(copy.path) : "";
    driver::Options options = _veteran.options;
    options.dataFolder = copy.path;
    // Offline, so that the remote configuration falls back on its copy on file.
    options.services.push_back("remote_config=fail");
    const fs::path reported = copy.path / "reported";
    RunInOwnProcess([&] {
      Log::SetHandler(
          [](LogLevel level, std::string_view message) { EXPECT_NE(level, LogLevel::Exception) << message; });
      Driver game(options);
      PlayKeenly(game, 1);
      driver::EnterLevel(game);
      EXPECT_EQ(gameplay::LevelHelper::GetLevelIndex(), kLevel + 3);
      // The pack that was bought is neither lost nor granted again.
      EXPECT_EQ(OwnedCoins() / kPackCoins, 1);
      if (std::ranges::any_of(Log::Errors(),
                              [&](const std::string& error) { return error.find(what) != std::string::npos; })) {
        WriteFile(reported, "");
      }
      Application::Shutdown();
    });
    if (reader && !fs::exists(reported)) {
      EXPECT_EQ(reader(copy.path), damaged) << what << " was reset unreported";
    }
  }

  const fs::path& Folder() const { return _veteran.options.dataFolder; }

 private:
  Shopper _veteran{kLevel};
};

Database OpenSave(const fs::path& folder) { return Database(folder / "preferences.db", "SELECT 1"); }

class DamagedRecord : public DamagedSave, public testing::WithParamInterface<Damage> {};

// Records that a launch from this save writes anew before it reads them, so that their damage is gone unseen.
const std::set<std::string> kRewrittenUnread = {
    // The save was left inside a level, which costs the pre-booster track its progress.
    "WinStreakPreBoosterPersistedData",
    // The stand-in attribution delivers its answer again at each launch.
    "conversion_data_attr",
};

std::string StoredText(const fs::path& folder, const std::string& key) {
  const auto rows = OpenSave(folder).Run("SELECT value FROM preferences WHERE key = ?", {key});
  return rows.empty() ? "(deleted)" : testing::PrintToString(rows[0][0]);
}

TEST_P(DamagedRecord, EachInTurnIsReportedAndTheGameGoesOn) {
  const Damage& damage = GetParam();
  const auto rows = OpenSave(Folder()).Run("SELECT key, value FROM preferences WHERE typeof(value) = 'text'");
  for (const Database::Row& row : rows) {
    const std::string key = std::get<std::string>(row[0]), text = std::get<std::string>(row[1]);
    if (!IsJson(text) || damage.spoil(text) == text) continue;
    const auto stored = [&](const fs::path& folder) { return StoredText(folder, key); };
    const bool checked = damage.reported && !kRewrittenUnread.contains(key);
    ExpectGameGoesOn(
        key,
        [&](const fs::path& folder) {
          OpenSave(folder).Run("UPDATE preferences SET value = ? WHERE key = ?", {damage.spoil(text), key});
        },
        checked ? Reader(stored) : Reader());
  }
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(Folder())) {
    if (!file.is_regular_file() || file.path().extension() == ".jsonl") continue;
    const std::string text = ReadFile(file).value_or(""), name = fs::relative(file, Folder());
    if (!IsJson(text) || damage.spoil(text) == text) continue;
    const auto stored = [&](const fs::path& folder) { return ReadFile(folder / name).value_or("(deleted)"); };
    ExpectGameGoesOn(
        file.path().filename(), [&](const fs::path& folder) { WriteFile(folder / name, damage.spoil(text)); },
        damage.reported ? Reader(stored) : Reader());
  }
}

INSTANTIATE_TEST_SUITE_P(With, DamagedRecord, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST_F(DamagedSave, SenselessCountersLeaveAGameThatGoesOn) {
  for (const Database::Cell& value : std::initializer_list<Database::Cell>{-3, 0, 99999}) {
    ExpectGameGoesOn(testing::PrintToString(value), [&](const fs::path& folder) {
      OpenSave(folder).Run(
          "UPDATE preferences SET value = ? WHERE typeof(value) = 'integer' "
          "AND key NOT IN ('MainLevelIndex', 'inventory_Currency1')",
          {value});
    });
  }
}

// The queue of analytics events that await the backend, cut short or overwritten.
TEST_F(DamagedSave, ADamagedEventQueueIsReportedAndTheGameGoesOn) {
  const fs::path queue = "server_analytics";
  const std::string bytes = ReadFile(Folder() / queue).value();
  ASSERT_GT(bytes.size(), 1000);
  for (const std::string& damaged : {bytes.substr(0, bytes.size() / 2), std::string(bytes.size(), '\x5a')}) {
    ExpectGameGoesOn(
        queue, [&](const fs::path& folder) { WriteFile(folder / queue, damaged); },
        [&](const fs::path& folder) { return ReadFile(folder / queue).value_or("(deleted)"); });
  }
}

// Counters of the wrong kind, or beyond what the game counts in, are damage, which is reported.
TEST_F(DamagedSave, CountersOfTheWrongKindAreReportedAndTheGameGoesOn) {
  for (const Database::Cell& value : std::initializer_list<Database::Cell>{0.5, "text", int64_t{1} << 40}) {
    ExpectGameGoesOn(
        "[storage] The saved",
        [&](const fs::path& folder) {
          OpenSave(folder).Run(
              "UPDATE preferences SET value = ? WHERE typeof(value) = 'integer' "
              "AND key NOT IN ('MainLevelIndex', 'inventory_Currency1')",
              {value});
        },
        [](const fs::path& folder) {
          return testing::PrintToString(OpenSave(folder).Run("SELECT * FROM preferences"));
        });
  }
}

}  // namespace
}  // namespace belay::test
