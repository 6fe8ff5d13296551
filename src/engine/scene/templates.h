#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace belay::inline engine {

// Builder functions by resource path, for what is looked up by name at run time: "Screens/ShopScreen".
// Whoever knows the builder itself calls Node::Build.
class Templates {
 public:
  static void Register(std::string path, Node::Builder builder);
  static bool Exists(std::string_view path);
  static std::vector<std::string> Paths();

  // The new node is named after the last step of the path. A missing template is logged and gives null.
  static Node* Instantiate(std::string_view path, Node& parent, bool active = true);
};

}  // namespace belay::inline engine
