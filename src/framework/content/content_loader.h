#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace belay::inline framework {

struct ContentCatalog;
class BundleReader;

// Texts by key, such as "MainLevels1/level7.txt", from the catalog in use: the built-in one unless another is set.
class ContentLoader {
 public:
  // Nothing for a key that the catalog cannot serve. It answers at once, on the main thread.
  using Catalog = std::function<std::optional<std::string>(const std::string& key)>;

  // Answers once, on a later frame. What a downloaded catalog lacks comes from the build, so that a catalog cannot take
  // away a level that the game ships.
  static void LoadText(std::string key, std::function<void(std::optional<std::string>)> onComplete);

  static void UseCatalog(std::string version, Catalog catalog);
  // What is unpacked already need not be again. Until another is set, the built-in catalog is served so.
  static void UseBundles(std::string version, std::shared_ptr<BundleReader> bundles);
  static const std::string& CatalogVersion();
  // Whether the build or the catalog in use holds the key.
  static bool Lists(std::string_view key);

  static std::string BuiltInVersion();
  static std::filesystem::path BuiltInFolder();
  // Throws when it cannot be read, as does ReadBuiltIn.
  static const ContentCatalog& BuiltInCatalog();
  static std::optional<std::string> ReadBuiltIn(const std::string& key);
};

}  // namespace belay::inline framework
