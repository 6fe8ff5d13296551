#pragma once

#include <filesystem>

#include "engine/core/record.h"

namespace belay::inline framework {

inline constexpr const char* kContentPlatform = "Android";
inline constexpr const char* kCatalogFileName = "remote_catalog.json";
// What a catalog may hold: a served one could otherwise fill the device and stall every level read.
inline constexpr size_t kMostBundles = 1000;
inline constexpr size_t kMostAssetsPerBundle = 1000;
inline constexpr size_t kMostAssets = 20000;
inline constexpr size_t kMostContentBytes = 32 << 20;

// Letters, digits, "_", "-" and inner dots only, so that it cannot lead out of a folder or an address.
bool IsPlainName(std::string_view name);
// Plain names joined by "/": neither absolute nor climbing out of its folder.
bool IsPlainPath(std::string_view path);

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
  // Of its assets together.
  size_t UnpackedSize() const;
  // What a download of it may be: gzip adds little even to bytes that do not compress.
  size_t MostPackedBytes() const { return UnpackedSize() + UnpackedSize() / 256 + 1024; }
};

struct ContentCatalog {
  using BundleLocator = std::function<std::filesystem::path(const ContentBundle&)>;

  std::vector<ContentBundle> Bundles;
  BELAY_RECORD(Bundles);

  // Where an asset lies: in which bundle, and where in its unpacked bytes.
  struct Place {
    const ContentBundle* bundle;
    size_t offset;
    size_t size;
  };

  // Throws when the file is missing, malformed or empty, names a bundle by anything but a plain name or an asset by
  // anything but a plain path, or holds more than kMostBundles, kMostAssetsPerBundle, kMostAssets or kMostContentBytes.
  static ContentCatalog Load(const std::filesystem::path& file);

  std::optional<Place> Find(std::string_view key) const;

  // Nothing for a key that it does not list. Throws when the key's bundle is missing or damaged.
  std::optional<std::string> ReadAsset(std::string_view key, const BundleLocator& locate) const;
};

// Packs every file under `source` into bundles in `destination`, with their catalog and its gzip twin. Throws on
// failure.
void PackContent(const std::filesystem::path& source, const std::filesystem::path& destination);

}  // namespace belay::inline framework
