/*
 * Reads 16-bit samples and lengths from WAV files in the audio resource folder. Both functions
 * parse the header through ClipFile; one goes on to read the samples, while the other needs the
 * header alone and remembers its result.
 */
#include <cstring>
#include <fstream>
#include <map>

#include "engine/audio/audio_device.h"
#include "engine/core/resources.h"

namespace belay::inline engine {
namespace {

// Our synthesiser writes the plain 44-byte header and nothing else.
constexpr int kHeaderBytes = 44;
constexpr int kSampleRateAt = 24;
constexpr int kDataBytesAt = 40;

struct ClipFile {
  explicit ClipFile(const std::string& clip) : file(Resources::Folder() / "audio" / (clip + ".wav"), std::ios::binary) {
    char header[kHeaderBytes];
    // On failure the rate and size stay 0, which callers see as an empty clip. On success the
    // stream stands at the first sample.
    if (!file.read(header, kHeaderBytes) || std::memcmp(header, "RIFF", 4) != 0) return;
    // Copies the bytes as they lie, so the host must be little-endian like the file.
    std::memcpy(&sampleRate, header + kSampleRateAt, 4);
    std::memcpy(&dataBytes, header + kDataBytesAt, 4);
  }

  std::ifstream file;
  int32_t sampleRate = 0;
  uint32_t dataBytes = 0;
};

}  // namespace

Wave LoadClip(const std::string& clip) {
  ClipFile source(clip);
  Wave wave{source.sampleRate, std::vector<int16_t>(source.dataBytes / sizeof(int16_t))};
  source.file.read(reinterpret_cast<char*>(wave.samples.data()), std::ssize(wave.samples) * sizeof(int16_t));
  return wave;
}

float ClipSeconds(const std::string& clip) {
  static std::map<std::string, float> lengths;
  // A missing clip is remembered as 0 too, so its error is logged once.
  const auto [entry, isNew] = lengths.try_emplace(clip, 0.0f);
  if (!isNew) return entry->second;

  if (const ClipFile source(clip); source.sampleRate > 0) {
    // Counts a single channel: 88200 bytes are 44100 samples, which at 44100 Hz last 1 s.
    entry->second = static_cast<float>(source.dataBytes / sizeof(int16_t)) / static_cast<float>(source.sampleRate);
  } else {
    Log::Error("[resources] Missing sound: {}", clip);
  }
  return entry->second;
}

}  // namespace belay::inline engine
