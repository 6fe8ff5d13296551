/*
 * Plays each chosen visit at every window size, one forked child per size, and saves the pictures
 * in a folder named after the size, such as 540x1170. The parent only starts children and collects
 * their exit statuses, so a failed visit makes the final exit code 1 without stopping the others.
 * A full run ends with one more child that lists the screens without a picture.
 */
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "engine/scene/templates.h"
#include "framework/screens/screen_type.h"
#include "visit.h"

namespace belay::gallery {
namespace {

namespace fs = std::filesystem;

// Phones tall and short, a tablet, the narrowest portrait display, and windows wider than any display, which box it.
constexpr Vec2 kSizes[] = {{540, 1170}, {540, 960},   {768, 1024},  {540, 1260},
                           {1280, 800}, {1920, 1080}, {1000, 1000}, {2400, 1000}};

// Services are process-wide, so each run of the game is a child process, with a data folder of its own.
void Start(const std::string& what, const std::function<void(const fs::path& dataFolder)>& run) {
  // Output still buffered here would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child > 0) return;

  const fs::path dataFolder = fs::temp_directory_path() / fmt::format("belay-gallery-{}", getpid());
  int status = 0;
  try {
    run(dataFolder);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", what, error.what());
    status = 1;
  }
  fs::remove_all(dataFolder);
  std::fflush(nullptr);
  // Leaves without the parent's exit handlers and never returns into the caller's loop; buffers
  // are not flushed by this call, hence the flush before it.
  _exit(status);
}

// True when every child succeeded.
bool WaitForAll() {
  bool allOk = true;
  // wait gives -1 once no child is left; a status is nonzero after a failure exit or a fatal
  // signal.
  for (int status = 0; wait(&status) > 0;) allOk &= status == 0;
  return allOk;
}

void ListUnreached(const fs::path& folder, const fs::path& dataFolder) {
  driver::Options options;
  options.dataFolder = dataFolder;
  const driver::Driver game(options);
  for (const ScreenType type : EnumValues<ScreenType>()) {
    const std::string name = EnumName(type);
    if (Templates::Exists("Screens/" + name) && !fs::exists(folder / (name + ".png"))) {
      fmt::print("not reached: {}\n", name);
    }
  }
}

fs::path FolderOf(const fs::path& output, Vec2 size) { return output / fmt::format("{}x{}", size.x, size.y); }

bool MakeGallery(const fs::path& output, float notch, const std::vector<std::string>& only) {
  bool allOk = true;
  for (Visit visit : ParseVisits(ReadFile(Resources::Folder() / "visits.txt").value())) {
    if (!only.empty() && std::ranges::count(only, visit.name) == 0) continue;
    for (const Vec2 size : kSizes) {
      const fs::path folder = FolderOf(output, size);
      fs::create_directories(folder);
      Start(fmt::format("{} at {}", visit.name, folder.filename().string()), [&](const fs::path& dataFolder) {
        visit.options.dataFolder = dataFolder;
        visit.options.size = size;
        visit.options.notch = notch;
        PlayVisit(visit, folder);
      });
    }
    // Finishing all sizes of one visit first caps the children at eight and lets the next visit
    // see which pictures exist.
    allOk &= WaitForAll();
  }
  if (only.empty()) {
    Start("the list of screens",
          [&](const fs::path& dataFolder) { ListUnreached(FolderOf(output, kSizes[0]), dataFolder); });
  }
  // Waiting comes first, since an earlier failure would otherwise short-circuit past the last
  // child.
  return WaitForAll() && allOk;
}

}  // namespace
}  // namespace belay::gallery

int main(int argc, char** argv) {
  std::filesystem::path output;
  float notch = 0;
  std::vector<std::string> only;
  CLI::App cli("Plays Belay and takes a picture of every screen at each window size.");
  cli.add_option("folder", output, "A new folder for the pictures")->required()->check(CLI::NonexistentPath);
  cli.add_option("--notch", notch, "Pixels of the top edge that a notch covers");
  cli.add_option("--visit", only, "Plays only these visits");
  CLI11_PARSE(cli, argc, argv);
  return belay::gallery::MakeGallery(output, notch, only) ? 0 : 1;
}
