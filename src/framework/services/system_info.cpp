/*
 * Searches the resource folder's path for the name, so a match in a parent folder counts too.
 */
#include "framework/services/system_info.h"

#include "engine/core/resources.h"

namespace belay::inline framework {

bool FrameworkChecker::IsInFramework() {
  return Resources::Folder().string().find("VanuModularFramework") != std::string::npos;
}

}  // namespace belay::inline framework
