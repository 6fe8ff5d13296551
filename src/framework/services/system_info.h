#pragma once

#include <string>

#include "engine/platform/device.h"

namespace belay::inline framework {

// The device as the backend wants it described.
class VANUSystemInfo {
 public:
  // Read again until the platform has told it.
  static const std::string& OperatingSystem() {
    static std::string text;
    if (text.empty()) text = Device::OperatingSystem();
    return text;
  }
  static std::string DeviceModel() { return Device::Model(); }
  static std::string DeviceBrand() { return Device::Maker(); }
  static std::string Platform() { return "android"; }
};

class FrameworkChecker {
 public:
  // Whether this runs inside the framework's own project, not in a game.
  static bool IsInFramework();
};

}  // namespace belay::inline framework
