#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace belay::inline engine {

struct Wave {
  int sampleRate = 0;
  std::vector<int16_t> samples;
};

// The sound card. Until it is opened, and when there is none, every call does nothing.
class AudioDevice {
 public:
  enum class Voice : unsigned { None };

  // Without a device the game runs silent.
  static void Open();

  static Voice Start(const std::string& clip, float volume, float pitch, bool loop);
  static void SetVolume(Voice voice, float volume);
  // Silences it within a few milliseconds, without a click, and frees it soon after.
  static void Release(Voice voice);
};

// A clip is a mono 16-bit WAV file in the audio folder of the resources. A missing one is logged once and is silent.
Wave LoadClip(const std::string& clip);
float ClipSeconds(const std::string& clip);

}  // namespace belay::inline engine
