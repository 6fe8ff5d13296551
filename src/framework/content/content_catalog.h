#pragma once

#include <filesystem>

#include "engine/core/record.h"

namespace belay::inline framework {

inline constexpr const char* kContentPlatform = "Android";
inline constexpr const char* kCatalogFileName = "remote_catalog.json";

// Letters, digits, "_", "-" and inner dots only, so that it cannot lead out of a folder or an address.
bool IsPlainName(std::string_view name);

// Where a catalog version's files lie below the content server's base address.
std::string GetCdnPath(std::string_view applicationId, std::string_view version);

struct ContentAsset {
  // "MainLevels1/level7.txt"
  std::string Key;
  int Size = 0;
  BELAY_RECORD(Key, Size);
};

// The file is its assets' texts end to end, gzipped.
struct ContentBundle {
  // The file's name. It holds the checksum, so one name is one content in every catalog.
  std::string Key;
  // Of the unpacked bytes.
  std::string Checksum;
  std::vector<ContentAsset> Assets;
  BELAY_RECORD(Key, Checksum, Assets);

  // Nothing when the bytes are not this bundle's.
  std::optional<std::string> Unpack(std::string_view bytes) const;
};

struct ContentCatalog {
  using BundleLocator = std::function<std::filesystem::path(const ContentBundle&)>;

  std::vector<ContentBundle> Bundles;
  BELAY_RECORD(Bundles);

  // Throws when the file is missing, malformed or empty, or names a bundle by anything but a plain name.
  static ContentCatalog Load(const std::filesystem::path& file);

  // Nothing for a key that it does not list. Throws when the key's bundle is missing or damaged.
  std::optional<std::string> ReadAsset(std::string_view key, const BundleLocator& locate) const;
};

// Packs every file under `source` into bundles in `destination`, with their catalog and its gzip twin. Throws on
// failure.
void PackContent(const std::filesystem::path& source, const std::filesystem::path& destination);

}  // namespace belay::inline framework
