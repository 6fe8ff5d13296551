#pragma once

#include <string>

#include "engine/platform/device.h"

namespace belay::inline framework {

// The device as the backend wants it described.
class VANUSystemInfo {
 public:
  static const std::string& OperatingSystem() {
    static const std::string text = Device::OperatingSystem();
    return text;
  }
  static const std::string& DeviceModel() {
    static const std::string text = Device::Model();
    return text;
  }
  static const std::string& DeviceBrand() {
    static const std::string text = Device::Maker();
    return text;
  }
  static std::string Platform() { return "android"; }
};

class FrameworkChecker {
 public:
  // Whether this runs inside the framework's own project, not in a game.
  static bool IsInFramework();
};

}  // namespace belay::inline framework
