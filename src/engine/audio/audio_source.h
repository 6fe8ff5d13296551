#pragma once

#include <string>

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace belay::inline engine {

// Plays one clip at a time. Whether it is playing follows the engine's clock, with a sound card or without.
class AudioSource : public Component {
 public:
  void Play(std::string clip, float volume = 1, float pitch = 1, bool loop = false);
  void Stop();
  bool IsPlaying() const;
  const std::string& Clip() const { return _clip; }

  float Volume() const { return _volume; }
  void SetVolume(float volume);

 protected:
  void OnDisable() override { Stop(); }

 private:
  std::string _clip;
  AudioDevice::Voice _voice = AudioDevice::Voice::None;
  float _volume = 1;
  double _endTime = 0;
};

}  // namespace belay::inline engine
