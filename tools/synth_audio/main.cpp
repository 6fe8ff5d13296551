// Writes every sound and music loop of the game into a folder, as mono 16-bit WAV files.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/audio/loudness.h"
#include "score.h"

namespace synth {
namespace {

// Every clip is levelled to the same loudness, unless that would take its peak above the ceiling.
constexpr float kLoudness = -13;
constexpr float kHighestPeak = 0.7f;

float LevellingGain(const Samples& samples) {
  const float peak = std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); });
  const float gain = std::pow(10.0f, (kLoudness - belay::Loudness(samples, kSampleRate)) / 20);
  return std::min(gain, kHighestPeak / std::abs(peak));
}

bool WriteWave(const std::filesystem::path& path, const Samples& samples) {
  std::string bytes;
  const auto put = [&](uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> 8 * i);
  };
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  bytes += "RIFF", put(36 + dataBytes, 4);
  bytes += "WAVEfmt ", put(16, 4), put(1, 2), put(1, 2), put(kSampleRate, 4), put(kSampleRate * 2, 4), put(2, 2),
      put(16, 2);
  bytes += "data", put(dataBytes, 4);
  const float gain = LevellingGain(samples);
  for (float sample : samples) put(static_cast<uint32_t>(std::lround(sample * gain * 32767)), 2);
  return static_cast<bool>(std::ofstream(path, std::ios::binary) << bytes << std::flush);
}

}  // namespace
}  // namespace synth

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: belay-synth-audio FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  auto clips = synth::RenderEffects();
  clips.merge(synth::RenderMusic());
  for (const auto& [name, samples] : clips) {
    if (synth::WriteWave(folder / (name + ".wav"), samples)) continue;
    std::cerr << "Could not write " << name << " to " << folder << '\n';
    return 1;
  }
}
