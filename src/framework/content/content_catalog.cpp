/*
 * Packs a folder of texts into gzipped bundles with a JSON catalog, and reads single texts back
 * out of them. A bundle is its assets' bytes end to end, so an asset is found by adding up the
 * sizes listed before it. The packing side writes those sizes and the checksum. Load bounds what a
 * catalog may claim, and Unpack checks a bundle's bytes against its entry before an offset is used
 * on them.
 */
#include "framework/content/content_catalog.h"

#include "engine/core/files.h"
#include "engine/net/gzip.h"

namespace belay::inline framework {
namespace {

namespace fs = std::filesystem;

// Few enough that one changed level is a small download, and that reading a level unpacks little else.
constexpr size_t kAssetsPerBundle = 10;

// FNV-1a. It tells damage; that the bytes are ours is for TLS to tell.
std::string ChecksumOf(std::string_view bytes) {
  uint64_t hash = 0xcbf29ce484222325;
  // Where char is signed, the cast keeps a byte with its top bit set from widening to a negative
  // number and flipping the hash's upper bits.
  for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001b3;
  return fmt::format("{:016x}", hash);
}

std::string ReadOrThrow(const fs::path& file) {
  std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error("Cannot read " + file.string());
  return std::move(*bytes);
}

void WriteOrThrow(const fs::path& file, std::string_view bytes) {
  if (!WriteFile(file, bytes)) throw std::runtime_error("Cannot write " + file.string());
}

// Shorter keys first puts level9 before level10, so that added levels leave the earlier bundles as they were.
std::map<fs::path, std::vector<std::string>> KeysByFolder(const fs::path& source) {
  std::map<fs::path, std::vector<std::string>> folders;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
    const fs::path key = entry.path().lexically_relative(source);
    if (entry.is_regular_file()) folders[key.parent_path()].push_back(key.generic_string());
  }
  // The iterator gives files in no set order, so sorting is also what makes two runs over the same
  // folder form the same batches.
  for (auto& [folder, keys] : folders) {
    std::ranges::sort(keys, {}, [](const std::string& key) { return std::pair(key.size(), key); });
  }
  return folders;
}

ContentBundle PackBundle(const fs::path& source, std::span<const std::string> keys, const fs::path& destination) {
  ContentBundle bundle;
  std::string bytes;
  for (const std::string& key : keys) {
    const std::string text = ReadOrThrow(source / key);
    bundle.Assets.push_back({key, static_cast<int>(text.size())});
    bytes += text;
  }
  // Taken before gzip, since Unpack compares it with unpacked bytes. It also names the file, so
  // the same texts in the same order give the same key.
  bundle.Checksum = ChecksumOf(bytes);
  bundle.Key = bundle.Checksum + ".bundle";
  WriteOrThrow(destination / bundle.Key, Gzip(bytes));
  return bundle;
}

}  // namespace

bool IsPlainName(std::string_view name) {
  constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";
  return !name.empty() && name.front() != '.' && name.find_first_not_of(kAllowed) == name.npos;
}

// Takes one name per turn: "a/b.txt" is checked as "a", then as "b.txt", where no slash is left.
// An empty piece is not a plain name, so "/a", "a/" and "a//b" fail.
bool IsPlainPath(std::string_view path) {
  for (std::string_view rest = path;;) {
    const size_t slash = rest.find('/');
    if (!IsPlainName(rest.substr(0, slash))) return false;
    if (slash == rest.npos) return true;
    rest.remove_prefix(slash + 1);
  }
}

std::string GetCdnPath(std::string_view applicationId, std::string_view version) {
  if (!IsPlainName(version)) throw std::invalid_argument(fmt::format("\"{}\" cannot be a catalog version", version));
  return fmt::format("{0}/{1}/{2}/{1}", applicationId, kContentPlatform, version);
}

size_t ContentBundle::UnpackedSize() const {
  size_t size = 0;
  // A negative size counts as 0, so that it cannot wrap round to a huge size_t. Unpack turns such
  // a bundle away before it asks for the sum.
  for (const ContentAsset& asset : Assets) size += std::max(asset.Size, 0);
  return size;
}

std::optional<std::string> ContentBundle::Unpack(std::string_view bytes) const {
  if (std::ranges::any_of(Assets, [](const ContentAsset& asset) { return asset.Size < 0; })) return std::nullopt;
  const size_t size = UnpackedSize();
  // Never more than it should hold, whatever the bytes say.
  std::optional<std::string> unpacked = Gunzip(bytes, size);
  if (!unpacked || unpacked->size() != size || ChecksumOf(*unpacked) != Checksum) return std::nullopt;
  return unpacked;
}

ContentCatalog ContentCatalog::Load(const fs::path& file) {
  auto catalog = FromJson<ContentCatalog>(ReadOrThrow(file));
  if (catalog.Bundles.empty()) throw JsonError("The catalog lists no bundles");
  if (catalog.Bundles.size() > kMostBundles) {
    throw JsonError(fmt::format("The catalog lists {} bundles, more than {}", catalog.Bundles.size(), kMostBundles));
  }
  size_t total = 0;
  size_t assets = 0;
  for (const ContentBundle& bundle : catalog.Bundles) {
    if (!IsPlainName(bundle.Key) || !bundle.Key.ends_with(".bundle")) throw JsonError("Bad bundle key " + bundle.Key);
    if (bundle.Assets.size() > kMostAssetsPerBundle) {
      throw JsonError(fmt::format("The bundle {} lists {} assets, more than {}", bundle.Key, bundle.Assets.size(),
                                  kMostAssetsPerBundle));
    }
    if ((assets += bundle.Assets.size()) > kMostAssets) {
      throw JsonError(fmt::format("The catalog lists more than {} assets", kMostAssets));
    }
    for (const ContentAsset& asset : bundle.Assets) {
      if (!IsPlainPath(asset.Key)) throw JsonError("Bad asset key " + asset.Key);
      // The total never exceeds the limit, so the subtraction cannot wrap. With 100 bytes left, a
      // size of 100 passes and 101 throws.
      if (asset.Size < 0 || static_cast<size_t>(asset.Size) > kMostContentBytes - total) {
        throw JsonError(fmt::format("The catalog holds more than {} bytes, or a size below 0", kMostContentBytes));
      }
      total += static_cast<size_t>(asset.Size);
    }
  }
  return catalog;
}

// Walks the catalog in order, so the first of two equal keys wins. After assets of 100 and 250
// bytes, the third has offset 350. The Place points into Bundles and holds only while that vector
// is alive and unchanged.
std::optional<ContentCatalog::Place> ContentCatalog::Find(std::string_view key) const {
  for (const ContentBundle& bundle : Bundles) {
    size_t offset = 0;
    for (const ContentAsset& asset : bundle.Assets) {
      if (asset.Key == key) return Place{&bundle, offset, static_cast<size_t>(asset.Size)};
      offset += static_cast<size_t>(asset.Size);
    }
  }
  return std::nullopt;
}

std::optional<std::string> ContentCatalog::ReadAsset(std::string_view key, const BundleLocator& locate) const {
  const std::optional<Place> place = Find(key);
  if (!place) return std::nullopt;
  // Unpacks the whole bundle for a single asset and keeps nothing for the next call. Unpack has
  // matched the length with the listed sizes, so the offset and size below lie within the bytes.
  const std::optional<std::string> bytes = place->bundle->Unpack(ReadOrThrow(locate(*place->bundle)));
  if (!bytes) throw std::runtime_error(fmt::format("The bundle {} of {} is damaged", place->bundle->Key, key));
  return bytes->substr(place->offset, place->size);
}

void PackContent(const fs::path& source, const fs::path& destination) {
  ContentCatalog catalog;
  for (const auto& [folder, keys] : KeysByFolder(source)) {
    // 23 keys in a folder make batches of 10, 10 and 3. A batch does not cross folders.
    for (size_t first = 0; first < keys.size(); first += kAssetsPerBundle) {
      const auto batch = std::span(keys).subspan(first, std::min(kAssetsPerBundle, keys.size() - first));
      catalog.Bundles.push_back(PackBundle(source, batch, destination));
    }
  }
  // Written after the bundles: if one of them cannot be written, the exception comes before a new
  // catalog could name it.
  const std::string text = ToJson(catalog);
  WriteOrThrow(destination / kCatalogFileName, text);
  WriteOrThrow(destination / fmt::format("{}.gz", kCatalogFileName), Gzip(text));
}

}  // namespace belay::inline framework
