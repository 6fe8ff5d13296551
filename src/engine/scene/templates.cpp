/*
 * Maps paths to node builders and builds a named node under a given parent on request. Registering
 * a path again replaces its builder.
 */
#include "engine/scene/templates.h"

#include <map>

#include "engine/core/log.h"

namespace belay::inline engine {
namespace {

auto& Builders() {
  static std::map<std::string, Node::Builder, std::less<>> builders;
  return builders;
}

}  // namespace

void Templates::Register(std::string path, Node::Builder builder) { Builders()[std::move(path)] = std::move(builder); }

bool Templates::Exists(std::string_view path) { return Builders().contains(path); }

std::vector<std::string> Templates::Paths() {
  std::vector<std::string> paths;
  for (const auto& entry : Builders()) paths.push_back(entry.first);
  return paths;
}

Node* Templates::Instantiate(std::string_view path, Node& parent, bool active) {
  const auto entry = Builders().find(path);
  if (entry == Builders().end()) {
    Log::Error("[resources] Missing template: {}", path);
    return nullptr;
  }
  // "Screens/ShopScreen" has its last slash at 7, so the name starts at 8: "ShopScreen". Without a
  // slash, npos + 1 wraps to 0 and the whole path is the name.
  return &parent.Build(std::string(path.substr(path.rfind('/') + 1)), [&](Node& node) {
    entry->second(node);
    // Comes after the builder, so it has the last word over whatever the builder set.
    if (!active) node.SetActive(false);
  });
}

}  // namespace belay::inline engine
