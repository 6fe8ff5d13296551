#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>

#include "engine/platform/application.h"

namespace belay::inline engine {
namespace {

constinit ALCdevice* device = nullptr;

ALuint BufferOf(const std::string& clip) {
  static std::map<std::string, ALuint> buffers;
  const auto [entry, isNew] = buffers.try_emplace(clip, 0);
  if (isNew) {
    const Wave wave = LoadClip(clip);
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, AL_FORMAT_MONO16, wave.samples.data(),
                 static_cast<ALsizei>(wave.samples.size() * sizeof(int16_t)), wave.sampleRate);
  }
  return entry->second;
}

void Close() {
  ALCcontext* context = alcGetCurrentContext();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(std::exchange(device, nullptr));
}

}  // namespace

void AudioDevice::Open() {
  device = alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (!context || !alcMakeContextCurrent(context)) {
    if (device) alcCloseDevice(std::exchange(device, nullptr));
    return Log::Warning("[audio] No sound device; the game runs silent");
  }

  Application::OnPause.Subscribe(kForever, [](bool paused) {
    if (device) paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
  });
  Application::OnQuit.Subscribe(kForever, Close);
}

AudioDevice::Voice AudioDevice::Start(const std::string& clip, float volume, float pitch, bool loop) {
  ALuint source = 0;
  if (device) alGenSources(1, &source);
  if (source == 0) return Voice::None;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
  alSourcef(source, AL_GAIN, volume);
  alSourcef(source, AL_PITCH, pitch);
  alSourcei(source, AL_LOOPING, loop);
  alSourcePlay(source);
  return Voice{source};
}

void AudioDevice::SetVolume(Voice voice, float volume) {
  if (device && voice != Voice::None) alSourcef(static_cast<ALuint>(voice), AL_GAIN, volume);
}

void AudioDevice::Release(Voice voice) {
  const auto source = static_cast<ALuint>(voice);
  if (device && voice != Voice::None) alDeleteSources(1, &source);
}

}  // namespace belay::inline engine
