// Makes the shipped levels, their index and their recorded solutions.
#include <atomic>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "gameplay/progress/level_info.h"
#include "level_generator/level_maker.h"

namespace belay::levels {
namespace {

constexpr const char* kFolder = "MainLevels1/";

// Covers the main levels only, and takes the type from PlanFor, so the index agrees with the level
// files without reading them.
gameplay::LevelsInfoData LevelsIndex() {
  gameplay::LevelsInfoData index{.LoopStartLevel = kLoopStartLevel, .LevelCount = kMainLevels};
  for (int level = 1; level <= kMainLevels; ++level) {
    const gameplay::LevelType type = PlanFor(level).type;
    index.LevelsInfo.push_back({level, 1, type, {{InventoryItemType::Currency1, CoinReward(type)}}});
  }
  return index;
}

// The results stand in the order of the numbers, though the progress lines come out as the levels
// are finished.
std::vector<MadeLevel> MakeAll(const std::vector<int>& numbers) {
  std::vector<MadeLevel> levels(numbers.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The counter hands each index to one thread, and the vector already has its full size, so the
    // threads write to separate slots without a lock.
    for (size_t i; (i = next++) < numbers.size();) {
      const MadeLevel& level = levels[i] = MakeLevel(numbers[i]);
      fmt::print("level {} ropes {} crossings {} hooks {} moves {} seconds {}\n", numbers[i],
                 level.data.ropeElementsDatas.size(), level.crossings, level.hooks, level.solution.size(),
                 level.data.levelTime);
      std::fflush(stdout);
    }
  };
  std::vector<std::thread> workers;
  // hardware_concurrency may return 0 when it can't tell, and without a worker nothing would be
  // made.
  for (unsigned i = 0; i < std::max(std::thread::hardware_concurrency(), 1u); ++i) workers.emplace_back(work);
  for (std::thread& worker : workers) worker.join();
  return levels;
}

bool Write(const std::filesystem::path& root, const std::vector<int>& numbers, const std::vector<MadeLevel>& levels) {
  const std::filesystem::path solutionsFile = root / "tools/driver/solutions.json";
  // Starts from the recorded solutions, so that making a few levels keeps the entries of the rest.
  auto solutions = FromJson<std::map<std::string, std::string>>(ReadFile(solutionsFile).value_or("{}"));
  for (size_t i = 0; i < numbers.size(); ++i) {
    const std::string key = fmt::format("{}level{}.txt", kFolder, numbers[i]);
    if (!WriteFile(root / "assets/levels" / key, ToJson(levels[i].data) + "\n")) return false;
    std::vector<std::string> moves;
    for (const Move& move : levels[i].solution)
      moves.push_back(fmt::format("{}>{},{}", move.end, move.to.Item1, move.to.Item2));
    // The first lesson is recorded as "0>1,4": end 0 goes to column 1, row 4.
    solutions[key] = Join(moves, " ");
  }
  return WriteFile(solutionsFile, ToJson(solutions, true) + "\n") &&
         WriteFile(root / "assets/levels" / kFolder / "LevelsInfo.json", ToJson(LevelsIndex()) + "\n");
}

}  // namespace
}  // namespace belay::levels

int main(int argc, char** argv) {
  using namespace belay;
  const std::vector<int> all = levels::AllFileNumbers();
  std::vector<int> numbers;
  for (int i = 2; i < argc; ++i) numbers.push_back(ParseInt(argv[i]).value_or(0));
  // An argument that is no number became 0, which is not a file number, so it ends here too. The
  // binary search needs AllFileNumbers to be ascending.
  if (argc < 2 || !std::ranges::all_of(numbers, [&](int number) { return std::ranges::binary_search(all, number); })) {
    fmt::print(stderr, "usage: belay-levels REPOSITORY [FILE_NUMBER]...\nWith no numbers it makes every level.\n");
    return 2;
  }
  if (numbers.empty()) numbers = all;
  return levels::Write(argv[1], numbers, levels::MakeAll(numbers)) ? 0 : 1;
}
