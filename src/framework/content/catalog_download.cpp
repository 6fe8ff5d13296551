/*
 * Brings a published catalog and its unshipped bundles into the data folder and hands them over as
 * a BundleReader. An attempt fetches the catalog text if the stored one is not this version's,
 * loads it on a worker, then checks or downloads one bundle after another. The persisted version
 * name ties the steps together: it is cleared before the catalog file changes and set again only
 * when each listed bundle is shipped or has been unpacked and checked. A failed attempt sets no
 * result, but the bundles it stored are reused by the next.
 */
#include "framework/content/catalog_download.h"

#include <unordered_set>

#include "engine/core/files.h"
#include "engine/core/worker.h"
#include "engine/net/gzip.h"
#include "engine/platform/application.h"
#include "framework/persistence/persistence_manager.h"
#include "sdk/content_server.h"
#include "sdk/crash_reporter.h"

namespace belay::inline framework {
namespace {

namespace fs = std::filesystem;
using Method = HttpRequest::Method;

constexpr int kHttpOk = 200;
// Set only while the stored catalog is wholly that version's.
constexpr PersistedItem<std::string> kStoredVersion{"remote_catalog_version", ""};

fs::path StoreFolder() { return Application::DataFolder() / "ContentAssets" / kContentPlatform; }

bool IsShipped(const ContentBundle& bundle) {
  return std::ranges::count(ContentLoader::BuiltInCatalog().Bundles, bundle.Key, &ContentBundle::Key) > 0;
}

fs::path Locate(const ContentBundle& bundle) {
  return (IsShipped(bundle) ? ContentLoader::BuiltInFolder() : StoreFolder()) / bundle.Key;
}

Routine Request(Method method, std::string url, HttpResponse* response, size_t mostBytes = kMostContentBytes) {
  // Held jointly with the callback, which can then still write its answer if this routine is
  // destroyed while it waits.
  const auto answer = std::make_shared<std::optional<HttpResponse>>();
  sdk::ContentServer::Send(method, url, mostBytes, [answer](const HttpResponse& received) { *answer = received; });
  while (!*answer) co_await NextFrame();
  *response = std::move(**answer);
  // Turns any status but 200 into an error text, such as "HTTP 404", so that callers can test the
  // error alone. An error that is already there is kept.
  if (response->status != kHttpOk && response->error.empty())
    response->error = fmt::format("HTTP {}", response->status);
}

// On a worker, as bundles are unpacked, and under their limit: a small twin may inflate to far more.
Routine GunzipOffMainThread(std::string packed, std::optional<std::string>* unpacked) {
  // The outer optional tells that the worker has answered, the inner one whether the text could be
  // unpacked. With one level, a damaged text would look like no answer and the wait would not end.
  const auto answer = std::make_shared<std::optional<std::optional<std::string>>>();
  RunOffMainThread<std::optional<std::string>>(
      [packed = std::move(packed)] { return Gunzip(packed, kMostContentBytes); },
      [answer](std::optional<std::string> text) { *answer = std::move(text); });
  while (!*answer) co_await NextFrame();
  *unpacked = std::move(**answer);
}

// What the build ships and a catalog lacks, which is then read from the build: one example and how many.
std::optional<std::pair<std::string, size_t>> FindUnlisted(const ContentCatalog& catalog) {
  std::unordered_set<std::string_view> listed;
  for (const ContentBundle& bundle : catalog.Bundles) {
    for (const ContentAsset& asset : bundle.Assets) listed.insert(asset.Key);
  }
  std::optional<std::pair<std::string, size_t>> unlisted;
  for (const ContentBundle& bundle : ContentLoader::BuiltInCatalog().Bundles) {
    for (const ContentAsset& asset : bundle.Assets) {
      if (listed.contains(asset.Key)) continue;
      // The first missing asset becomes the example, entered with 0 and counted by the next line
      // like the others: three missing give the first key and 3.
      if (!unlisted) unlisted.emplace(asset.Key, 0);
      ++unlisted->second;
    }
  }
  return unlisted;
}

struct StoredCatalog {
  std::optional<ContentCatalog> catalog;
  std::string error;
  std::optional<std::pair<std::string, size_t>> unlisted;
};

// On a worker, as a catalog may be tens of megabytes.
Routine LoadStoredCatalog(std::optional<ContentCatalog>* catalog) {
  const auto answer = std::make_shared<std::optional<StoredCatalog>>();
  const auto load = [file = StoreFolder() / kCatalogFileName] {
    // An exception is caught here and carried back as text, so that it does not leave the worker's
    // function. The routine then tells failure by the empty catalog.
    try {
      StoredCatalog stored{ContentCatalog::Load(file)};
      stored.unlisted = FindUnlisted(*stored.catalog);
      return stored;
    } catch (const std::exception& exception) {
      return StoredCatalog{.error = exception.what()};
    }
  };
  RunOffMainThread<StoredCatalog>(load, [answer](StoredCatalog stored) { *answer = std::move(stored); });
  while (!*answer) co_await NextFrame();
  StoredCatalog& stored = **answer;
  if (!stored.catalog) {
    // Damaged data, not a fault of the game: the next attempt fetches the catalog anew.
    co_return LogContentError(
        fmt::format("The stored {} is unusable, and is fetched anew: {}", kCatalogFileName, stored.error));
  }
  if (stored.unlisted) {
    LogContentError(fmt::format("The catalog lacks {} of the build's assets, such as {}: they are read from the build",
                                stored.unlisted->second, stored.unlisted->first));
  }
  *catalog = std::move(stored.catalog);
}

// Attempt calls it only after a complete download. Files with another extension stay, the catalog
// file among them.
void DeleteUnlistedBundles(const ContentCatalog& catalog) {
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(StoreFolder(), ignored)) {
    const bool listed = std::ranges::count(catalog.Bundles, entry.path().filename().string(), &ContentBundle::Key) > 0;
    if (!listed && entry.path().extension() == ".bundle") fs::remove(entry.path(), ignored);
  }
}

}  // namespace

void LogContentError(std::string_view message) { Log::Error("[RemoteContentSystem] {}", message); }

void ReportContentError(std::string_view message) {
  sdk::CrashReporter::ReportNonFatal(message);
  LogContentError(message);
}

CatalogDownload::CatalogDownload(std::string version)
    : _version(std::move(version)), _url(sdk::ContentServer::BaseUrl() + GetCdnPath(Application::Id(), _version)) {}

Routine CatalogDownload::Attempt() {
  const fs::path file = StoreFolder() / kCatalogFileName;
  // Both must hold to skip the fetch: a file without its version's name may be left from a
  // broken-off attempt, and a name without a file is of no use.
  if (!fs::exists(file) || PersistenceManager::Get(kStoredVersion) != _version) {
    std::string text;
    co_await FetchCatalogText(&text);
    if (text.empty()) co_return ReportContentError("Remote catalog is empty");

    // The frame's end saves this, so that a kill cannot leave the new catalog under the old version's name.
    PersistenceManager::Set(kStoredVersion, "");
    co_await NextFrame();
    if (!WriteFile(file, text)) co_return ReportContentError("Failed to save remote catalog to " + file.string());
  }

  std::optional<ContentCatalog> catalog;
  co_await LoadStoredCatalog(&catalog);
  std::map<std::string, UnpackedBundle> unpacked;
  bool complete = false;
  if (catalog) co_await DownloadNewBundles(&*catalog, &unpacked, &complete);
  // Whatever failed, the catalog may be the cause: the next attempt fetches it anew.
  PersistenceManager::Set(kStoredVersion, complete ? _version : "");
  if (!complete) co_return;

  DeleteUnlistedBundles(*catalog);
  _result = std::make_shared<BundleReader>(*catalog, Locate, std::move(unpacked));
}

Routine CatalogDownload::FetchCatalogText(std::string* text) {
  const std::string plainUrl = fmt::format("{}/{}", _url, kCatalogFileName);
  const std::string gzipUrl = plainUrl + ".gz";
  HttpResponse response;
  // A HEAD request asks whether the gzip twin exists, without its body. Any status but 200 falls
  // back to the plain file, and the GET below overwrites this response.
  co_await Request(Method::Head, gzipUrl, &response);
  const bool gzipped = response.status == kHttpOk;
  const std::string& url = gzipped ? gzipUrl : plainUrl;
  co_await Request(Method::Get, url, &response);
  if (response.status != kHttpOk) co_return ReportContentError("Failed to load remote catalog: " + response.error);

  std::optional<std::string> body;
  if (gzipped) {
    co_await GunzipOffMainThread(std::move(response.body), &body);
  } else {
    body = std::move(response.body);
  }
  // Only the gzip branch can leave the body empty. The text stays untouched on each failure, and
  // Attempt takes an empty text as the sign of it.
  if (!body) co_return ReportContentError("Failed to load remote catalog: its gzip twin is damaged or too large");
  *text = std::move(*body);
}

// Goes through the bundles in order and stops at the first that fails. Those stored before it stay
// on disk, so the next attempt unpacks them from there instead of downloading them. The success
// flag is set only after the last one. The catalog and both outputs belong to the caller, which
// must keep them alive until this routine ends.
Routine CatalogDownload::DownloadNewBundles(const ContentCatalog* catalog,
                                            std::map<std::string, UnpackedBundle>* unpacked, bool* succeeded) {
  for (const ContentBundle& bundle : catalog->Bundles) {
    if (IsShipped(bundle)) continue;
    UnpackedBundle bytes;
    co_await UnpackOffMainThread(bundle, Locate(bundle), &bytes);
    if (bytes) {
      (*unpacked)[bundle.Key] = std::move(bytes);
      continue;
    }
    if (fs::exists(Locate(bundle))) {
      LogContentError(fmt::format("The stored {} is damaged, and is fetched anew", bundle.Key));
    }
    const std::string url = fmt::format("{}/{}", _url, bundle.Key);
    HttpResponse response;
    // The limit comes from the catalog's sizes: a bundle of 25600 unpacked bytes may be 25600 +
    // 100 + 1024 = 26724 bytes long.
    co_await Request(Method::Get, url, &response, bundle.MostPackedBytes());
    if (response.error.empty()) co_await UnpackOffMainThread(bundle, response.body, &bytes);
    if (response.error.empty() && !bytes) response.error = "it does not match its checksum";
    // Written only after the bytes have passed the check, so that a bad download does not replace
    // the file. A failed write leaves the error empty, and then only the general line below is
    // logged.
    if (response.error.empty() && WriteFile(Locate(bundle), response.body)) {
      (*unpacked)[bundle.Key] = std::move(bytes);
      continue;
    }

    LogContentError("Failed to download new bundles");
    if (!response.error.empty()) LogContentError(fmt::format("{}: {}", bundle.Key, response.error));
    co_return;
  }
  *succeeded = true;
}

}  // namespace belay::inline framework
