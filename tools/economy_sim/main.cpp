// A month of play for three players, through the driver as a person plays: one who spends nothing and watches no ad,
// one who watches every ad offered, one who buys the $1.99 offer once. Prints a table per week for each.
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "analytics/analytics.h"
#include "competitions/league/league_helper.h"
#include "competitions/tournament/tournament_helper.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "framework/inventory/inventory_helper.h"
#include "gameplay/progress/level_helper.h"
#include "person.h"

namespace belay::economy_sim {
namespace {

namespace fs = std::filesystem;
using namespace competitions;

constexpr int64_t kDay = 86400;
// The two sittings of a day, in hours after midnight UTC.
constexpr int kSittingHours[] = {8, 19};

// Hears every analytics event as it is sent, while the board it speaks of still stands.
class Listener final : public IAnalyticsPlatform {
 public:
  Listener(Person& person, int64_t firstDay) : _person(person), _firstDay(firstDay) {}

 private:
  void SendEvent(std::string_view name, const Parameters& parameters, const Parameters& custom) override {
    // Events of every name are passed on; the ledger itself drops those that are neither a gain
    // nor a spend.
    _person.ledger.Add(std::string(name), custom);
    // Days count from 1: at 19:00 on the third day two whole days have passed, which gives 3.
    const int day = static_cast<int>((WallClock::Seconds() - _firstDay) / kDay) + 1;
    if ((name == "tournament_1" || name == "tournament_2" || name == "trophy_league") &&
        parameters.Get<std::string>("type") == "end") {
      // Indexed by the league type's numeric value, so the order here must follow that
      // enumeration.
      constexpr const char* kTiers[] = {"Bronze", "Silver", "Gold", "Platinum", "Ruby", "Legend"};
      int bestOther = 0;
      const auto rankings = LeagueHelper::GetRankings(false);
      // The user's own row is left out. With no other row, the best stays 0.
      for (const LeagueViewData& row : rankings) {
        if (!row.IsUser) bestOther = std::max(bestOther, row.Progress);
      }
      const TournamentType type = TournamentHelper::GetActiveTournamentType();
      const std::string what =
          type == TournamentType::Tournament3
              ? fmt::format("Trophy League {}", kTiers[static_cast<int>(LeagueHelper::GetLeagueType())])
              : TournamentHelper::GetTournamentName(type);
      // Rank and score are read as text here and converted. A missing one becomes 0, but text that
      // does not start with a number would make stoi throw.
      _person.ledger.finishes.push_back({what, day, std::stoi(parameters.Get<std::string>("league_rank").value_or("0")),
                                         static_cast<int>(rankings.size()),
                                         std::stoi(parameters.Get<std::string>("league_score").value_or("0")),
                                         bestOther});
    }
    if (name == "level_race" && parameters.Get<std::string>("event_type") == "complete") {
      // The 5 places and the best other score of 0 are fixed entries, not values read from the
      // event.
      _person.ledger.finishes.push_back({"Level Race", day, parameters.Get<int>("user_rank").value_or(0), 5,
                                         parameters.Get<int>("user_comp_level").value_or(0), 0});
    }
  }

  Person& _person;
  int64_t _firstDay;
};

// Reads the inventory as it stands at the moment of the call, so it must run before the next day's
// play. Timed life is held in seconds and cut to whole minutes.
Holdings Hold() {
  using enum InventoryItemType;
  const auto held = [](InventoryItemType type) { return InventoryHelper::GetInventoryItem(type); };
  return {.coins = held(Currency1),
          .lives = held(Life),
          .boosters = held(Booster1) + held(Booster2) + held(Booster3) + held(Booster4),
          .unlimitedLifeMinutes = held(UnlimitedLifeTimed) / 60,
          .level = gameplay::LevelHelper::GetLevelIndex()};
}

// Plays one person's whole span and returns the finished report. It creates a Driver, so it can
// run only once in a process.
std::string Live(Habit habit, int days, int levels, uint64_t seed, const fs::path& dataFolder) {
  driver::Options options;
  options.dataFolder = dataFolder;
  options.seed = seed;
  options.recordEvents = false;
  // Cuts the default clock back to midnight UTC: 1767614400 less 43200 is 1767571200. The first
  // sitting then starts 8 hours later, at 1767600000.
  const int64_t firstDay = options.clock - options.clock % kDay;
  options.clock = firstDay + kSittingHours[0] * 3600;
  driver::Driver game(options);

  // The same luck for all three, so that their habits alone set them apart.
  Person person{.habit = habit, .seed = seed, .chance = Random(seed * 7919)};
  // Added once the driver has started, so events sent during start-up do not reach the ledger.
  Analytics::AddPlatform(std::make_shared<Listener>(person, firstDay));
  for (int day = 0; day < days; ++day) {
    for (const int hour : kSittingHours) {
      const int64_t start = firstDay + day * kDay + hour * 3600;
      // If the last sitting ran past this start, the clock is not turned back and the next sitting
      // begins at once.
      if (WallClock::Seconds() < start) {
        // The clock jumps between pause and resume, so the game takes the hours as time away and
        // not as time in play.
        game.Run("pause");
        game.Run(fmt::format("clock {}", start - WallClock::Seconds()));
        game.Run("resume");
      }
      PlaySitting(game, person, levels);
    }
    // The last day closes a week even when it is short: 30 days give 1-7, 8-14, 15-21, 22-28 and
    // 29-30.
    if ((day + 1) % 7 == 0 || day + 1 == days) {
      person.ledger.CloseWeek(fmt::format("days {}-{}", day / 7 * 7 + 1, day + 1), Hold());
    }
  }
  return person.ledger.Report(EnumName(habit));
}

}  // namespace
}  // namespace belay::economy_sim

int main(int argc, char** argv) {
  using namespace belay;
  using namespace belay::economy_sim;
  CLI::App app("Plays a month for three players and prints their weeks.");
  int days = 30;
  int levels = 8;
  uint64_t seed = 1;
  app.add_option("--days", days, "days to play")->check(CLI::PositiveNumber);
  app.add_option("--levels", levels, "levels a sitting, two sittings a day")->check(CLI::PositiveNumber);
  app.add_option("--seed", seed, "chance of losing, and the game's own");
  CLI11_PARSE(app, argc, argv);

  // Services are process-wide, so each player is a child process with a data folder of its own.
  const fs::path scratch = fs::temp_directory_path() / fmt::format("belay-economy-{}", getpid());
  std::vector<std::pair<pid_t, fs::path>> players;
  for (const Habit habit : EnumValues<Habit>()) {
    const fs::path folder = scratch / EnumName(habit);
    // A fork copies text still waiting in the output buffers, and both processes would then print
    // it.
    std::fflush(nullptr);
    // The parent goes straight on to the next player, so all of them run side by side.
    const pid_t child = fork();
    if (child < 0) return std::perror("fork"), 1;
    if (child == 0) {
      int status = 0;
      // An exception has to end here, inside the child, so that it becomes an exit status the
      // parent can read.
      try {
        // The report travels through a file, because the child's memory is not shared with the
        // parent.
        WriteFile(scratch / (EnumName(habit) + ".txt"), Live(habit, days, levels, seed, folder / "data"));
      } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", EnumName(habit), error.what());
        status = 1;
      }
      std::fflush(nullptr);
      // Leaves without the exit handlers and static destructors inherited from the parent, and
      // keeps the child from going on with the loop and forking players of its own. It flushes
      // nothing, hence the call before it.
      _exit(status);
    }
    players.emplace_back(child, scratch / (EnumName(habit) + ".txt"));
  }
  bool allOk = true;
  // Waiting in starting order keeps the reports in the order of the habits, whichever child ends
  // first.
  for (const auto& [child, report] : players) {
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal counts as a failure too; its exit status has meaning only if it
    // exited normally.
    allOk &= WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (const auto text = ReadFile(report)) fmt::print("{}\n", *text);
  }
  // Comes after every child has been waited for, since their data folders lie in here as well.
  fs::remove_all(scratch);
  return allOk ? 0 : 1;
}
