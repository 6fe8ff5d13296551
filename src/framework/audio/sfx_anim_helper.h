#pragma once

#include "framework/audio/audio_manager.h"

namespace belay::inline framework {

struct SFXAnimHelper {
  // An animation event that plays the sound once: clip.At(0.4f, SFXAnimHelper::PlayAudio(AudioType::Confetti)).
  static Action PlayAudio(AudioType type) {
    return [type] { AudioManager::PlayAudio(type); };
  }
};

}  // namespace belay::inline framework
