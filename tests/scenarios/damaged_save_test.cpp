#include <regex>

#include "economy/shopping.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/storage/database.h"
#include "gameplay/progress/level_helper.h"
#include "support/keen_player.h"

namespace belay::test {
namespace {

namespace fs = std::filesystem;

constexpr int kLevel = 40, kPackCoins = 2500;

// What becomes of a JSON text: each match of the pattern is replaced.
struct Damage {
  const char* name;
  const char* pattern;
  const char* replacement;
};

constexpr Damage kDamages[] = {
    {"Truncated", R"([\]}]+\s*$)", ""},
    {"NumbersAsLists", R"(":\s*-?\d[\d.e+-]*)", R"(":[[]])"},
    {"TextsAsNumbers", R"(":\s*"[^"\\]*")", R"(":7)"},
    {"NegativeNumbers", R"(":\s*\d+)", R"(":-3)"},
    {"LargeNumbers", R"(":\s*\d+)", R"(":99999)"},
    {"EmptiedLists", R"(\[[^\[\]]+\])", "[]"},
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

bool IsJson(const std::string& text) { return text.starts_with('{') || text.starts_with('['); }

class DamagedSave : public testing::Test {
 protected:
  // A save with every feature under way.
  void SetUp() override {
    _veteran.options.tunables = {"PreBoosterEnabled=true", "WinStreakPreBoosterEnabled=true"};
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

  // Plays on from a copy of the save, after the harm.
  void ExpectGameGoesOn(const std::string& what, const std::function<void(const fs::path&)>& harm) {
    SCOPED_TRACE(what);
    const ScratchFolder copy;
    fs::copy(Folder(), copy.path, fs::copy_options::recursive);
    harm(copy.path);
    driver::Options options = _veteran.options;
    options.dataFolder = copy.path;
    RunInOwnProcess([&] {
      Log::SetHandler(
          [](LogLevel level, std::string_view message) { EXPECT_NE(level, LogLevel::Exception) << message; });
      Driver game(options);
      PlayKeenly(game, 1);
      driver::EnterLevel(game);
      EXPECT_EQ(gameplay::LevelHelper::GetLevelIndex(), kLevel + 3);
      // The pack that was bought is neither lost nor granted again.
      EXPECT_EQ(OwnedCoins() / kPackCoins, 1);
    });
  }

  const fs::path& Folder() const { return _veteran.options.dataFolder; }

 private:
  Shopper _veteran{kLevel};
};

Database OpenSave(const fs::path& folder) { return Database(folder / "preferences.db", "SELECT 1"); }

class DamagedRecord : public DamagedSave, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedRecord, EachInTurnLeavesAGameThatGoesOn) {
  const auto spoil = [](const std::string& text) {
    return std::regex_replace(text, std::regex(GetParam().pattern), GetParam().replacement);
  };
  const auto rows = OpenSave(Folder()).Run("SELECT key, value FROM preferences WHERE typeof(value) = 'text'");
  for (const Database::Row& row : rows) {
    const std::string key = std::get<std::string>(row[0]), text = std::get<std::string>(row[1]);
    if (!IsJson(text) || spoil(text) == text) continue;
    ExpectGameGoesOn(key, [&](const fs::path& folder) {
      OpenSave(folder).Run("UPDATE preferences SET value = ? WHERE key = ?", {spoil(text), key});
    });
  }
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(Folder())) {
    if (!file.is_regular_file() || file.path().extension() == ".jsonl") continue;
    const std::string text = ReadFile(file).value_or(""), name = fs::relative(file, Folder());
    if (!IsJson(text) || spoil(text) == text) continue;
    ExpectGameGoesOn(name, [&](const fs::path& folder) { WriteFile(folder / name, spoil(text)); });
  }
}

INSTANTIATE_TEST_SUITE_P(With, DamagedRecord, testing::ValuesIn(kDamages));

TEST_F(DamagedSave, SenselessCountersLeaveAGameThatGoesOn) {
  for (const Database::Cell& value : std::initializer_list<Database::Cell>{-3, 0, 99999, 0.5, "text"}) {
    ExpectGameGoesOn(testing::PrintToString(value), [&](const fs::path& folder) {
      OpenSave(folder).Run(
          "UPDATE preferences SET value = ? WHERE typeof(value) = 'integer' "
          "AND key NOT IN ('MainLevelIndex', 'inventory_Currency1')",
          {value});
    });
  }
}

}  // namespace
}  // namespace belay::test
