/*
 * Loads the pictures of the SVG files named on the command line, in order, and hands them to the
 * atlas writer together, so a bad file stops the run before the atlas is begun.
 */
#include <fmt/core.h>

#include "atlas_writer.h"

int main(int argc, char** argv) {
  using namespace belay::bake_art;
  if (argc < 4) {
    fmt::print(stderr, "Usage, from assets/art: belay-bake-art ATLAS CACHE_FOLDER SVG_FILE...\n");
    return 2;
  }
  const std::filesystem::path atlas = argv[1], cache = argv[2];
  std::string subject = atlas;
  try {
    std::filesystem::create_directories(atlas.parent_path());
    std::filesystem::create_directories(cache);
    std::vector<Picture> pictures;
    for (int i = 3; i < argc; ++i) {
      // Kept current so that the message below names what was being worked on.
      subject = argv[i];
      for (Picture& picture : LoadPictures(subject, cache)) pictures.push_back(std::move(picture));
    }
    subject = atlas;
    WriteAtlas(atlas, pictures);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", subject, error.what());
    return 1;
  }
}
