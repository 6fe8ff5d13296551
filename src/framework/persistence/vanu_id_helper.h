#pragma once

#include <string>

namespace belay::inline framework {

class VanuIdHelper {
 public:
  // The player's id: a GUID, made at the first call and kept for as long as the saved state is.
  static const std::string& GetID();
};

}  // namespace belay::inline framework
