#pragma once

#include <optional>

#include "engine/core/event.h"
#include "framework/audio/audio_type.h"
#include "framework/events/level_event_handler_name.h"

namespace belay::inline framework {

// Every sound and music track, on pooled sources that go with their scene.
class AudioManager {
 public:
  // Its place among the level event handlers.
  static constexpr LevelEventHandlerName kHubName{"AudioManager"};
  BELAY_MEMBER_ENUM(AudioPlayType, Audio, Music);
  // The menu scene, the game scene, the whole run.
  BELAY_MEMBER_ENUM(AudioLifetime, Saga, Gameplay, Session);

  static void Init();

  // Dropped during a scene load.
  static void PlayAudio(AudioType audioType, bool loop = false) { PlayAudio(audioType, 1.0f, loop); }
  static void PlayAudio(AudioType audioType, float pitch, bool loop = false);
  // The scene's own music is silent until StopMusic.
  static void PlayMusic(AudioType audioType);
  static void PlayAllMusics();

  // Stops the first source that is playing it.
  static void StopAudio(AudioType audioType);
  static void StopMusic(AudioType musicType);
  static void StopAllAudio(AudioPlayType type, AudioLifetime lifetime = AudioLifetime::Session, bool isFadeOut = false);
  static void StopAllMusic();

  static bool IsAudioOn();
  static bool IsMusicOn();
  static void SetAudioOn(bool on);
  static void SetMusicOn(bool on);

  static inline constinit Event<> OnSoundOn;
  static inline constinit Event<> OnSoundOff;
  static inline constinit Event<bool> OnMusicEnableChange;
};

}  // namespace belay::inline framework
