/*
 * Unpacks content bundles on a worker and cuts single assets out of the unpacked bytes. A read
 * looks its key up in the catalog, then takes the bytes from the shelf or queues until the bundle
 * is unpacked. Deliver shelves the result and answers the whole queue. Callers never get their
 * answer inside the Read call itself.
 */
#include "framework/content/bundle_reader.h"

#include "engine/core/files.h"
#include "engine/core/worker.h"

namespace belay::inline framework {
namespace {

using Completion = std::function<void(std::optional<std::string>)>;

struct Waiting {
  std::string key;
  size_t offset = 0;
  size_t size = 0;
  Completion onComplete;
};

void Unpack(const ContentBundle& bundle, std::variant<std::filesystem::path, std::string> packed,
            std::function<void(UnpackedBundle)> then) {
  auto work = [bundle, packed = std::move(packed)]() -> UnpackedBundle {
    const auto* file = std::get_if<std::filesystem::path>(&packed);
    const std::optional<std::string> bytes = file ? ReadFile(*file) : std::get<std::string>(packed);
    std::optional<std::string> unpacked = bytes ? bundle.Unpack(*bytes) : std::nullopt;
    return unpacked ? std::make_shared<const std::string>(std::move(*unpacked)) : nullptr;
  };
  RunOffMainThread<UnpackedBundle>(std::move(work), std::move(then));
}

}  // namespace

Routine UnpackOffMainThread(ContentBundle bundle, std::variant<std::filesystem::path, std::string> packed,
                            UnpackedBundle* unpacked) {
  // Two levels of empty: no value means the worker is still busy, while a null pointer inside
  // means it finished without usable bytes. Testing the outer level alone lets a failed bundle end
  // the loop too.
  const auto answer = std::make_shared<std::optional<UnpackedBundle>>();
  Unpack(bundle, std::move(packed), [answer](UnpackedBundle bytes) { *answer = std::move(bytes); });
  while (!*answer) co_await NextFrame();
  *unpacked = std::move(**answer);
}

struct BundleReader::Shelf {
  ContentCatalog catalog;
  ContentCatalog::BundleLocator locate;
  std::map<std::string, UnpackedBundle> unpacked;
  // By bundle, the reads that wait for it to be unpacked.
  std::map<std::string, std::vector<Waiting>> waiting;

  void Deliver(const std::string& bundle, const UnpackedBundle& bytes) {
    if (bytes) unpacked[bundle] = bytes;
    // The queue is emptied before any callback runs. A callback may then read from the same bundle
    // without changing the list being walked, and after a failure that read finds an empty queue
    // and starts a new attempt.
    for (Waiting& read : std::exchange(waiting[bundle], {})) {
      if (!bytes) Log::Error("[RemoteContentSystem] The bundle {} of {} is missing or damaged", bundle, read.key);
      // An asset is a slice of its bundle: offset 100 and size 20 give bytes 100 to 119.
      read.onComplete(bytes ? std::optional(bytes->substr(read.offset, read.size)) : std::nullopt);
    }
  }
};

BundleReader::BundleReader(ContentCatalog catalog, ContentCatalog::BundleLocator locate,
                           std::map<std::string, UnpackedBundle> unpacked)
    : _shelf(std::make_shared<Shelf>(
          Shelf{.catalog = std::move(catalog), .locate = std::move(locate), .unpacked = std::move(unpacked)})) {}

bool BundleReader::Lists(std::string_view key) const { return _shelf->catalog.Find(key).has_value(); }

void BundleReader::Read(const std::string& key, Completion onComplete) {
  const std::optional<ContentCatalog::Place> place = _shelf->catalog.Find(key);
  if (!place) {
    CallAfter(kForever, 0, std::bind_front(onComplete, std::nullopt), TimeBase::Real);
    return;
  }
  const ContentBundle& bundle = *place->bundle;
  if (const auto shelved = _shelf->unpacked.find(bundle.Key); shelved != _shelf->unpacked.end()) {
    // Sharing the bytes keeps them alive until the delayed answer, even if the reader is gone by
    // then.
    const auto answer = [onComplete, bytes = shelved->second, place = *place] {
      onComplete(bytes->substr(place.offset, place.size));
    };
    CallAfter(kForever, 0, answer, TimeBase::Real);
    return;
  }
  std::vector<Waiting>& waiting = _shelf->waiting[bundle.Key];
  waiting.push_back({key, place->offset, place->size, std::move(onComplete)});
  // Only the first read in the queue starts the work. With three reads of one bundle, the first
  // makes the size 1 and goes on; the others make it 2 and 3, return, and are answered by the same
  // Deliver.
  if (waiting.size() > 1) return;
  Unpack(bundle, _shelf->locate(bundle),
         [shelf = _shelf, key = bundle.Key](const UnpackedBundle& bytes) { shelf->Deliver(key, bytes); });
}

}  // namespace belay::inline framework
