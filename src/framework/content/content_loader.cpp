/*
 * Serves texts by key from one shared State, which holds either a catalog function or a bundle
 * reader. LoadText sets up the built-in reader on first need and picks the source for each
 * request. UseCatalog and UseBundles replace the whole State, so that later requests go to the new
 * source. The built-in catalog is loaded once and kept for the life of the program.
 */
#include "framework/content/content_loader.h"

#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/core/strings.h"
#include "framework/content/bundle_reader.h"
#include "framework/content/content_catalog.h"

namespace belay::inline framework {
namespace {

// One of the two is set.
struct State {
  std::string version = ContentLoader::BuiltInVersion();
  ContentLoader::Catalog catalog;
  std::shared_ptr<BundleReader> bundles;
  // For what a downloaded catalog lacks.
  std::shared_ptr<BundleReader> builtIn;
};

std::filesystem::path LocateBuiltIn(const ContentBundle& bundle) { return ContentLoader::BuiltInFolder() / bundle.Key; }

// Read when first needed, so that a broken install is reported by the read that meets it.
std::shared_ptr<BundleReader> BuiltInBundles() {
  return std::make_shared<BundleReader>(ContentLoader::BuiltInCatalog(), LocateBuiltIn);
}

State& GetState() {
  static State state;
  return state;
}

}  // namespace

void ContentLoader::LoadText(std::string key, std::function<void(std::optional<std::string>)> onComplete) {
  State& state = GetState();
  // If this throws, builtIn stays null and the next LoadText tries again.
  if (!state.builtIn) CallGuarded([&] { state.builtIn = BuiltInBundles(); });
  if (!state.catalog && !state.bundles) state.bundles = state.builtIn;
  // The fallback is for bundles only: with a catalog function set, bundles is null and the
  // function's answer stands.
  if (state.bundles && !state.bundles->Lists(key) && state.builtIn && state.builtIn->Lists(key)) {
    return state.builtIn->Read(key, std::move(onComplete));
  }
  if (state.bundles) return state.bundles->Read(key, std::move(onComplete));
  const auto answer = [key = std::move(key), onComplete = std::move(onComplete)] {
    std::optional<std::string> text;
    // With neither source set, catalog is an empty function: calling it throws, and the text stays
    // empty.
    CallGuarded([&] { text = GetState().catalog(key); });
    onComplete(std::move(text));
  };
  CallAfter(kForever, 0, answer, TimeBase::Real);
}

void ContentLoader::UseCatalog(std::string version, Catalog catalog) {
  // builtIn is not in the list and so becomes null. The next LoadText makes it again.
  GetState() = {std::move(version), std::move(catalog), nullptr};
}

void ContentLoader::UseBundles(std::string version, std::shared_ptr<BundleReader> bundles) {
  GetState() = {std::move(version), nullptr, std::move(bundles)};
}

const std::string& ContentLoader::CatalogVersion() { return GetState().version; }

bool ContentLoader::Lists(std::string_view key) {
  const State& state = GetState();
  bool listed = state.bundles && state.bundles->Lists(key);
  if (!listed) CallGuarded([&] { listed = BuiltInCatalog().Find(key).has_value(); });
  return listed;
}

std::string ContentLoader::BuiltInVersion() {
  return std::string(Trim(Resources::LoadText("catalog_version").value_or("")));
}

std::filesystem::path ContentLoader::BuiltInFolder() { return Resources::Folder() / "bundles" / kContentPlatform; }

const ContentCatalog& ContentLoader::BuiltInCatalog() {
  // A static whose initializer throws counts as not initialized, so after a failed read the next
  // call tries again.
  static const ContentCatalog catalog = ContentCatalog::Load(BuiltInFolder() / kCatalogFileName);
  return catalog;
}

std::optional<std::string> ContentLoader::ReadBuiltIn(const std::string& key) {
  return BuiltInCatalog().ReadAsset(key, LocateBuiltIn);
}

}  // namespace belay::inline framework
