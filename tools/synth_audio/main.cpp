// Writes every sound and music loop of the game into a folder, as mono 16-bit WAV files.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "score.h"

namespace synth {
namespace {

constexpr float kLoudness = 0.16f;
constexpr float kHighestPeak = 0.7f;

// Matches clips by their loudest twentieth of a second, which is near enough what the ear does.
float LevellingGain(const Samples& samples) {
  constexpr size_t kWindow = kSampleRate / 20;
  double energy = 0;
  double loudest = 0;
  float peak = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i] - (i >= kWindow ? samples[i - kWindow] * samples[i - kWindow] : 0);
    loudest = std::max(loudest, energy);
    peak = std::max(peak, std::abs(samples[i]));
  }
  return std::min(kLoudness / static_cast<float>(std::sqrt(loudest / kWindow)), kHighestPeak / peak);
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
