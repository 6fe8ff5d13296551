// Writes every league file, offset file and list of bot names into the folder given.
#include <cstdio>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "leagues.h"

using namespace belay;
using namespace belay::competitions;

namespace {

struct Difficulty {
  int folder;
  float strength;
};
// The last is what a league falls back to when its own folder is missing.
constexpr Difficulty kDifficulties[] = {{0, 0.75f}, {1, 1}, {2, 1.3f}, {100, 1}};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return std::fputs("usage: belay-bake-leagues FOLDER\n", stderr), 2;
  const auto write = [&](const std::string& path, const std::string& text) {
    WriteFile(std::filesystem::path(argv[1]) / path, text);
  };

  for (const auto [folder, strength] : kDifficulties) {
    for (const TournamentType type : EnumValues<TournamentType>()) {
      for (const LeagueType tier : EnumValues<LeagueType>()) {
        write(EventDataPath(type, folder, tier) + ".json", ToJson(MakeLeague(type, tier, strength)));
      }
    }
    write(OffsetDataPath(TournamentType::Tournament1, folder) + ".json", ToJson(MakeOffsets()));
  }
  const auto lists = MakeBotNameLists();
  for (int list = 0; list < kBotNameListCount; ++list) write(BotNameListPath(list) + ".txt", Join(lists[list], "\n"));
  return Log::Errors().empty() ? 0 : 1;
}
