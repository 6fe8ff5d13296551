/*
 * Answers questions about the machine from SDL, glibc and Linux's system files, and passes
 * clipboard text, addresses and vibration on to it. The last copied text and opened address are
 * kept in one shared Outbox even when no window lets them out.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace belay::inline engine {
namespace {

struct Outbox {
  std::string copiedText;
  std::string openedUrl;
};

Outbox& State() {
  static Outbox outbox;
  return outbox;
}

// The rest of the first line that starts with the label, after its colon if it has one.
std::string SystemFileEntry(const char* path, std::string_view label = {}) {
  // A file that can't be opened yields no lines, and so "unknown".
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    // "model name : X" gives "X". Without a colon, find returns npos, and adding 1 wraps to 0,
    // which keeps the whole line. An empty label takes the first line.
    if (line.starts_with(label)) return std::string(Trim(label.empty() ? line : line.substr(line.find(':') + 1)));
  }
  return "unknown";
}

bool HasWindow() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) != "offscreen";
}

SDL_Haptic* Vibrator() {
  // Tested before the static below, so that a call made before the window opens doesn't settle on
  // null for good.
  if (!HasWindow()) return nullptr;
  static SDL_Haptic* const vibrator = []() -> SDL_Haptic* {
    SDL_Haptic* haptic = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
    return haptic && SDL_HapticRumbleInit(haptic) == 0 ? haptic : nullptr;
  }();
  return vibrator;
}

}  // namespace

std::string Device::OperatingSystem() {
  utsname system{};
  uname(&system);
  return fmt::format("{} {}", system.sysname, system.release);
}

std::string Device::Model() { return SystemFileEntry("/sys/class/dmi/id/product_name"); }
std::string Device::Maker() { return SystemFileEntry("/sys/class/dmi/id/sys_vendor"); }
std::string Device::ProcessorName() { return SystemFileEntry("/proc/cpuinfo", "model name"); }
int Device::ProcessorCount() { return SDL_GetCPUCount(); }
int Device::SystemMemoryMegabytes() { return SDL_GetSystemRAM(); }

int Device::ProcessorMegahertz() {
  // An entry that isn't a number, such as "unknown", gives 0; a fraction of a megahertz is cut
  // off.
  return static_cast<int>(ParseFloat(SystemFileEntry("/proc/cpuinfo", "cpu MHz")).value_or(0));
}

MemoryFigures Device::Memory() {
  // Blocks that malloc maps separately are counted in hblkhd and not in the arena, so they are
  // added to both figures.
  const struct mallinfo2 heap = mallinfo2();
  int64_t totalPages = 0;
  int64_t residentPages = 0;
  // The file counts in pages, hence the multiplication below. If it can't be read, the figure is
  // 0.
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return {static_cast<int64_t>(heap.uordblks + heap.hblkhd), static_cast<int64_t>(heap.arena + heap.hblkhd),
          residentPages * sysconf(_SC_PAGESIZE)};
}

GraphicsInfo& Device::Graphics() {
  static GraphicsInfo info;
  return info;
}

void Device::SetClipboard(const std::string& text) {
  State().copiedText = text;
  if (HasWindow()) SDL_SetClipboardText(text.c_str());
}

void Device::OpenUrl(const std::string& url) {
  State().openedUrl = url;
  if (HasWindow() && SDL_OpenURL(url.c_str()) != 0) Log::Error("[device] Could not open {}: {}", url, SDL_GetError());
}

const std::string& Device::LastCopiedText() { return State().copiedText; }
const std::string& Device::LastOpenedUrl() { return State().openedUrl; }

bool Device::SupportsHaptics() { return Vibrator() != nullptr; }

void Device::PlayHaptic(HapticKind kind) {
  struct Buzz {
    float strength;
    Uint32 milliseconds;
  };
  // Indexed by HapticKind, so the order must match the enum: HeavyImpact, at index 3, is full
  // strength for 30 ms. A new kind needs an entry here.
  constexpr Buzz kBuzzes[] = {{0, 0},     {0.3f, 15}, {0.6f, 20}, {1, 30},    {0.9f, 10},
                              {0.3f, 35}, {0.2f, 10}, {0.6f, 60}, {0.7f, 90}, {1, 140}};
  const Buzz buzz = kBuzzes[static_cast<int>(kind)];
  if (buzz.milliseconds > 0 && Vibrator()) SDL_HapticRumblePlay(Vibrator(), buzz.strength, buzz.milliseconds);
}

}  // namespace belay::inline engine
