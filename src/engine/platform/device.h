#pragma once

#include <cstdint>
#include <string>

#include "engine/core/enum.h"

namespace belay::inline engine {

BELAY_ENUM(HapticKind, None, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact, Selection, Success,
           Warning, Failure);

// In bytes.
struct MemoryFigures {
  int64_t heapUsed;
  int64_t heapSize;
  int64_t resident;
};

// Empty until the renderer has started.
struct GraphicsInfo {
  std::string name;
  std::string vendor;
  std::string version;
  int maxTextureSize = 0;
  int renderTargetCount = 0;
};

// The machine that the game runs on. With no window open, nothing here reaches outside the process.
class Device {
 public:
  static std::string OperatingSystem();
  static std::string Model();
  static std::string Maker();
  static std::string ProcessorName();
  static int ProcessorCount();
  static int ProcessorMegahertz();
  static int SystemMemoryMegabytes();
  static MemoryFigures Memory();
  static GraphicsInfo& Graphics();

  static void SetClipboard(const std::string& text);
  static void OpenUrl(const std::string& url);
  // What was last given to the two above.
  static const std::string& LastCopiedText();
  static const std::string& LastOpenedUrl();

  static bool SupportsHaptics();
  static void PlayHaptic(HapticKind kind);
};

}  // namespace belay::inline engine
