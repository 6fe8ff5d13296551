#pragma once

#include "engine/core/routine.h"
#include "framework/content/bundle_reader.h"
#include "framework/content/content_catalog.h"
#include "framework/content/content_loader.h"

namespace belay::inline framework {

void LogContentError(std::string_view message);
// Tells the crash reporter too.
void ReportContentError(std::string_view message);

// Brings one published catalog, and those of its bundles that were not shipped, into the data folder. What is there
// already and intact is not fetched again.
class CatalogDownload {
 public:
  // Throws when the version is not a plain name.
  explicit CatalogDownload(std::string version);

  // Logs why it failed, if it does.
  Routine Attempt();
  // Null until an attempt has succeeded.
  const std::shared_ptr<BundleReader>& Result() const { return _result; }

 private:
  Routine FetchCatalogText(std::string* text);
  // Keeps what it has unpacked to check it, so that no read unpacks it again.
  Routine DownloadNewBundles(const ContentCatalog* catalog, std::map<std::string, UnpackedBundle>* unpacked,
                             bool* succeeded);

  std::string _version;
  // The version's folder on the server.
  std::string _url;
  std::shared_ptr<BundleReader> _result;
};

}  // namespace belay::inline framework
