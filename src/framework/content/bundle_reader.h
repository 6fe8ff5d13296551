#pragma once

#include <memory>
#include <variant>

#include "engine/core/routine.h"
#include "framework/content/content_catalog.h"

namespace belay::inline framework {

using UnpackedBundle = std::shared_ptr<const std::string>;

// Reads the file when given one, then unpacks and checks the bytes, off the main thread. Null when they are missing or
// not the bundle's.
Routine UnpackOffMainThread(ContentBundle bundle, std::variant<std::filesystem::path, std::string> packed,
                            UnpackedBundle* unpacked);

// Serves the assets of a catalog's bundles, unpacking each bundle once and keeping it.
class BundleReader {
 public:
  // `unpacked`: bundles already unpacked, by key.
  BundleReader(ContentCatalog catalog, ContentCatalog::BundleLocator locate,
               std::map<std::string, UnpackedBundle> unpacked = {});

  bool Lists(std::string_view key) const;

  // Answers on a later frame: nothing for a key that the catalog does not list, or whose bundle is missing or damaged
  // (which is logged, and tried again at the next read).
  void Read(const std::string& key, std::function<void(std::optional<std::string>)> onComplete);

 private:
  struct Shelf;
  std::shared_ptr<Shelf> _shelf;
};

}  // namespace belay::inline framework
