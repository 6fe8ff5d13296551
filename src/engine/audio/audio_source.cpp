/*
 * Starting a clip releases the previous voice first, then stores an end time that alone decides
 * whether the source is playing; the voice only carries volume changes and the release to the
 * device.
 */
#include "engine/audio/audio_source.h"

#include <limits>
#include <utility>

#include "engine/core/time.h"

namespace belay::inline engine {

void AudioSource::Play(std::string clip, float volume, float pitch, bool loop) {
  Stop();
  _clip = std::move(clip);
  _volume = volume;
  const float seconds = ClipSeconds(_clip);
  if (seconds <= 0 || pitch <= 0) return;
  // A 3-second clip at pitch 2 ends after 1.5 seconds; a loop lasts until Stop zeroes this.
  _endTime = loop ? std::numeric_limits<double>::infinity() : Time::SinceStart(TimeBase::Real) + seconds / pitch;
  _voice = AudioDevice::Start(_clip, volume, pitch, loop);
}

void AudioSource::Stop() {
  _endTime = 0;
  AudioDevice::Release(std::exchange(_voice, AudioDevice::Voice::None));
}

bool AudioSource::IsPlaying() const { return Time::SinceStart(TimeBase::Real) < _endTime; }

void AudioSource::SetVolume(float volume) {
  _volume = volume;
  AudioDevice::SetVolume(_voice, volume);
}

}  // namespace belay::inline engine
