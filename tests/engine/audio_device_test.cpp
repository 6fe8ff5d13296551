/*
 * Runs the real audio device against a mixer set up through a configuration file, with its output
 * sent to a wave file instead of a speaker. One test plays and releases a voice, shuts the device
 * down and measures the end of the recording; the other makes the output impossible to open and
 * reads what is printed. The configuration has to be in the environment before the device opens.
 */
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/platform/application.h"
#include "support/processes.h"

namespace belay::test {
namespace {

using namespace std::chrono_literals;

// The samples of the mixer's wave writer, mono 32-bit float.
std::vector<float> ReadWaveWriter(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // Past the RIFF tag, the file size and the WAVE tag, four bytes each, to the first chunk.
  file.seekg(12);
  char id[4];
  uint32_t bytes = 0;
  while (file.read(id, 4) && file.read(reinterpret_cast<char*>(&bytes), 4)) {
    if (std::string_view(id, 4) != "data") {
      file.seekg(bytes, std::ios::cur);
      continue;
    }
    std::vector<float> samples(bytes / sizeof(float));
    file.read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * sizeof(float));
    return samples;
  }
  return {};
}

// Largest distance from zero; the span must not be empty.
float Peak(std::span<const float> samples) {
  return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

TEST(AudioDevice, AStoppedVoiceFadesOutInsteadOfClicking) {
  const ScratchFolder folder;
  const auto heard = folder.path / "heard.wav";
  std::ofstream(folder.path / "mixer.conf") << "[general]\ndrivers=wave\nchannels=mono\nsample-type=float32\n"
                                            << "frequency=32000\n[wave]\nfile=" << heard.string() << "\n";
  setenv("ALSOFT_CONF", (folder.path / "mixer.conf").c_str(), 1);

  AudioDevice::Open();
  const AudioDevice::Voice voice = AudioDevice::Start("LevelMusic", 1, 1, true);
  std::this_thread::sleep_for(400ms);
  AudioDevice::Release(voice);
  std::this_thread::sleep_for(300ms);
  Application::OnSettled.Raise();
  Application::OnQuit.Raise();

  const std::vector<float> samples = ReadWaveWriter(heard);
  // Searches backwards for the last audible sample, as silence may follow the fade.
  const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), [](float s) { return std::abs(s) > 1e-4f; });
  ASSERT_NE(last, samples.rend());
  // The base of a reverse iterator lies one past its element, so the count includes that last
  // audible sample.
  const auto end = std::distance(samples.begin(), last.base());
  // A quarter of a second at 32000 samples a second, which also guarantees the 3200 samples taken
  // below.
  ASSERT_GT(end, 32000 / 4);
  // Its last two milliseconds are a whisper of what came just before.
  const std::span<const float> heardSamples(samples.data(), end);
  // Compares the last 64 samples, 2 ms, with the stretch from 100 ms to 50 ms before the end. A
  // voice cut off at once would be about as loud in both.
  EXPECT_LT(Peak(heardSamples.last(64)), 0.15f * Peak(heardSamples.last(3200).first(1600)));
}

TEST(AudioDevice, WithNoDeviceToBeHadTheGameSaysSoInOneLineOfItsOwn) {
  const ScratchFolder folder;
  // The wave driver is the only one allowed and its folder does not exist, so no device can open.
  std::ofstream(folder.path / "mixer.conf")
      << "[general]\ndrivers=wave\n[wave]\nfile=" << (folder.path / "no such folder" / "heard.wav").string() << "\n";
  setenv("ALSOFT_CONF", (folder.path / "mixer.conf").c_str(), 1);

  testing::internal::CaptureStderr();
  AudioDevice::Open();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: [audio] No sound device; the game runs silent\n");
}

}  // namespace
}  // namespace belay::test
