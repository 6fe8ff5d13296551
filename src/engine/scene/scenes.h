#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace belay::inline engine {

// One scene is loaded at a time. A scene is a builder function registered under its name.
class Scenes {
 public:
  static void Register(std::string name, Node::Builder builder);

  // Takes place at the start of the next frame; the caller goes on in the old scene.
  static void Load(std::string name);
  static bool IsLoadPending();
  static const std::string& CurrentName();

  // What is under this goes with the scene.
  static Node& Root();
  // What is under this stays for the whole run.
  static Node& PersistentRoot();

  // The first active node with that tag.
  static Node* FindByTag(std::string_view tag);

  // With the old scene's name, once its nodes are destroyed.
  static inline constinit Event<const std::string&> OnUnloaded;
  // After the new scene's creation and enable hooks, before its first-run hooks.
  static inline constinit Event<const std::string&> OnLoaded;

  // Called by the frame loop.
  static void RunPendingLoad();
};

}  // namespace belay::inline engine
