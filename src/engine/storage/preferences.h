#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/parameters.h"

namespace belay::inline engine {

// Integers, floats and texts by key, read from memory. All that changed in a frame is saved in one transaction at its
// end, so the stored state is always that of a whole frame. Until opened, it lives in memory only.
class Preferences {
 public:
  // False when another copy of the game has the folder. Any other trouble is logged and the game can go on.
  static bool Open(const std::filesystem::path& folder);

  // A key that holds another type, or an integer beyond 32 bits, reads as the fallback, and is logged as damage.
  static int GetInt(std::string_view key, int fallback = 0);
  // For what may pass 32 bits, such as epoch seconds; it reads whole numbers stored by SetInt alike.
  static int64_t GetInt64(std::string_view key, int64_t fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  // Null when absent.
  static Value GetValue(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetInt64(std::string_view key, int64_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string value);

  static bool HasKey(std::string_view key);
  // Whether the last change to the key is on disk, and with it everything else of that frame.
  static bool IsSaved(std::string_view key);
  // Whether it is saved so that not even a power cut can take it back.
  static bool IsDurable(std::string_view key);
  // At this frame's end, makes all that is saved by then durable. For the quiet moments after what must not be lost.
  static void SaveDurably();
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
};

}  // namespace belay::inline engine
