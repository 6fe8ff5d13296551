/*
 * Plays clips through OpenAL, with one source for each started voice and one shared buffer for
 * each clip. Open sets up the device and subscribes to the application's events, which pause the
 * device, sweep out faded voices and close it all on quit. Releasing a voice silences it and
 * queues it, and a later sweep deletes its source. Without a device, starting yields no voice and
 * the other calls do nothing.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <vector>

#include "engine/platform/application.h"

namespace belay::inline engine {
namespace {

using Clock = std::chrono::steady_clock;

// Null both before opening and after closing, so it doubles as the test for whether sound is
// available.
constinit ALCdevice* device = nullptr;

// Cutting a voice off mid-swing clicks. So it is turned down first, which the mixer ramps smoothly, and let go once
// that ramp has surely been played.
constexpr auto kFadeTime = std::chrono::milliseconds(100);

struct Fading {
  ALuint source;
  Clock::time_point silentAt;
};

std::vector<Fading>& FadingVoices() {
  static std::vector<Fading> voices;
  return voices;
}

// Passing the latest possible time lets go of every queued voice, which is how Close empties the
// queue.
void LetGoOfSilentVoices(Clock::time_point now) {
  std::erase_if(FadingVoices(), [now](const Fading& voice) {
    if (voice.silentAt > now) return false;
    alDeleteSources(1, &voice.source);
    return true;
  });
}

ALuint BufferOf(const std::string& clip) {
  static std::map<std::string, ALuint> buffers;
  const auto [entry, isNew] = buffers.try_emplace(clip, 0);
  // The first use of a clip pays for reading its file; later voices share the buffer.
  if (isNew) {
    const Wave wave = LoadClip(clip);
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, AL_FORMAT_MONO16, wave.samples.data(),
                 static_cast<ALsizei>(wave.samples.size() * sizeof(int16_t)), wave.sampleRate);
  }
  return entry->second;
}

void Close() {
  // Sources must be deleted while their context is current, and the context destroyed before its
  // device is closed.
  LetGoOfSilentVoices(Clock::time_point::max());
  ALCcontext* context = alcGetCurrentContext();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(std::exchange(device, nullptr));
}

// The sound libraries print their own lines while they look for a device; where there is none, our one line says all.
class QuietStandardError {
 public:
  QuietStandardError() : _saved(dup(STDERR_FILENO)) {
    // Pushes out lines buffered earlier while they still reach the real stream.
    std::fflush(stderr);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~QuietStandardError() {
    // Negative if the stream could not be duplicated, and then there is nothing to restore.
    if (_saved < 0) return;
    // Flushed before the stream is restored, so that leftover library output is dropped too.
    std::fflush(stderr);
    dup2(_saved, STDERR_FILENO);
    close(_saved);
  }
  // A copy would restore and close the same descriptor twice.
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int _saved;
};

}  // namespace

void AudioDevice::Open() {
  // The lambda ends the redirection before the warning below is logged.
  device = [] {
    const QuietStandardError quiet;
    return alcOpenDevice(nullptr);
  }();
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (!context || !alcMakeContextCurrent(context)) {
    // Clears the device if only the context failed, so the later checks treat sound as absent.
    if (device) alcCloseDevice(std::exchange(device, nullptr));
    return Log::Warning("[audio] No sound device; the game runs silent");
  }

  Application::OnPause.Subscribe(kForever, [](bool paused) {
    if (device) paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
  });
  Application::OnSettled.Subscribe(kForever, [] { LetGoOfSilentVoices(Clock::now()); });
  Application::OnQuit.Subscribe(kForever, Close);
}

AudioDevice::Voice AudioDevice::Start(const std::string& clip, float volume, float pitch, bool loop) {
  // Stays 0 without a device or when no source can be made.
  ALuint source = 0;
  if (device) alGenSources(1, &source);
  if (source == 0) return Voice::None;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
  alSourcef(source, AL_GAIN, volume);
  alSourcef(source, AL_PITCH, pitch);
  alSourcei(source, AL_LOOPING, loop);
  alSourcePlay(source);
  // A voice that has played out keeps its source until it is passed to Release.
  return Voice{source};
}

void AudioDevice::SetVolume(Voice voice, float volume) {
  if (device && voice != Voice::None) alSourcef(static_cast<ALuint>(voice), AL_GAIN, volume);
}

void AudioDevice::Release(Voice voice) {
  if (!device || voice == Voice::None) return;
  const auto source = static_cast<ALuint>(voice);
  alSourcef(source, AL_GAIN, 0);
  // A voice released at 2.00 s goes in the first sweep from 2.10 s on. The caller must not use it
  // again, as its source will be deleted.
  FadingVoices().push_back({source, Clock::now() + kFadeTime});
}

}  // namespace belay::inline engine
