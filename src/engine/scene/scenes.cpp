/*
 * Keeps the registered scene builders and swaps the current scene's nodes for those of the next.
 * Load only notes a name; RunPendingLoad later destroys the old root, raises the events and builds
 * the new one, all through the one shared state.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/scene/camera.h"

namespace belay::inline engine {
namespace {

struct SceneState {
  std::map<std::string, Node::Builder> builders;
  std::optional<std::string> pending;
  std::string current;
  Handle<Node> root;
};

SceneState& State() {
  static SceneState state;
  return state;
}

}  // namespace

void Scenes::Register(std::string name, Node::Builder builder) {
  State().builders[std::move(name)] = std::move(builder);
}

void Scenes::Load(std::string name) {
  // An unknown name leaves an earlier request standing, while a known one replaces it.
  if (!State().builders.contains(name)) return Log::Error("[scenes] Missing scene: {}", name);
  State().pending = std::move(name);
}

bool Scenes::IsLoadPending() { return State().pending.has_value(); }

const std::string& Scenes::CurrentName() { return State().current; }

Node& Scenes::Root() {
  if (!State().root) State().root = Node::Top().AddChild("Scene");
  return *State().root;
}

Node& Scenes::PersistentRoot() {
  // The reference is taken once, so this node must not be destroyed while the program runs.
  static Node& root = Node::Top().AddChild("Persistent");
  return root;
}

Node* Scenes::FindByTag(std::string_view tag) {
  Node* match = nullptr;
  Node::Top().ForEach([&](Node& node) {
    if (!match && node.IsActiveInHierarchy() && node.tag == tag) match = &node;
  });
  return match;
}

void Scenes::RunPendingLoad() {
  SceneState& state = State();
  if (!state.pending) return;
  // The request is cleared before any handler runs, so a Load made by a handler or the builder
  // stays pending for the next call.
  const std::string name = *std::exchange(state.pending, std::nullopt);

  Root().Destroy();
  if (!state.current.empty()) OnUnloaded.Raise(state.current);
  // The handlers may have put something under a new root.
  Root().Destroy();

  state.current = name;
  Camera::Main() = {};
  Node::Top().Build(name, [&](Node& root) {
    // Set before the builder runs, so that Scenes::Root() called inside it gives this node and
    // does not make another.
    state.root = root;
    CallGuarded(state.builders[name], root);
  });
  OnLoaded.Raise(name);
}

}  // namespace belay::inline engine
