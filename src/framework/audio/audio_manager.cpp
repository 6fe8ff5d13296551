/*
 * Plays music and effects through pools of sources, one pool for each pairing of play type and
 * lifetime. Init loads the items and subscribes to scene and game events, which from then on start
 * and fade music by themselves. The public calls look up an item, check the saved switches and
 * borrow an idle source. Session pools hang from the persistent root and the others from the
 * scene's root. Until Init has run there are no items, and requests by identifier do nothing.
 */
#include "framework/audio/audio_manager.h"

#include <map>

#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/scene/scenes.h"
#include "framework/events/game_controller_data.h"
#include "framework/events/game_event_hub.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/scenes/scene_handler.h"

namespace belay::inline framework {
namespace {

using PlayType = AudioManager::AudioPlayType;
using Span = AudioManager::AudioLifetime;

constexpr float kFadeOutSeconds = 0.1f;

struct PersistedTypes {
  static constexpr PersistedItem<bool> MusicOn{"MusicOn", true};
  static constexpr PersistedItem<bool> SoundOn{"SoundOn", true};
};

// LoadItems fills in the first two fields by position for effects and leaves the rest at their
// defaults, so those two must stay first.
struct AudioItem {
  framework::AudioType AudioType{};
  std::string AudioClip;
  AudioManager::AudioPlayType PlayType{};
  Span AudioLifetime{};
  bool AutoPlayEnabled = true;
  framework::GameType GameType{};
  bool ActiveInAllGameTypes = false;
  float Volume = 1;
  BELAY_RECORD(AudioType, AudioClip, PlayType, AudioLifetime, AutoPlayEnabled, GameType, ActiveInAllGameTypes, Volume);
};

// The handles go empty when the scene that holds the nodes is unloaded; GetAvailableSource then
// builds the player again.
struct AudioPlayer {
  Handle<Node> node;
  std::vector<Handle<AudioSource>> sources;
};

struct AudioState {
  std::vector<AudioItem> items;
  std::map<std::pair<PlayType, Span>, AudioPlayer> players;
  // Set once session music has been asked for, so that later returns to the menu do not start it a
  // second time.
  bool isSessionSet = false;
};

AudioState& State() {
  static AudioState state;
  return state;
}

// The resource lists the music; every other identifier is an effect with the clip of its own name.
void LoadItems() {
  // If the resource fails to load, the effects are still added below.
  State().items = Resources::Load<std::vector<AudioItem>>("Audio").value_or(std::vector<AudioItem>{});
  for (AudioType type : EnumValues<AudioType>()) State().items.push_back({type, EnumName(type)});
}

// The first match wins. The resource's items come before the generated ones, so an identifier
// listed there keeps its own clip and volume although LoadItems adds it again. The pointer is good
// until the items change.
const AudioItem* FindItem(AudioType type) {
  const auto item = std::ranges::find(State().items, type, &AudioItem::AudioType);
  return type != AudioType::None && item != State().items.end() ? &*item : nullptr;
}

// Scenes other than the game and the menu count as Session, whose players outlive a scene change.
Span SpanOf(SceneType scene) {
  return scene == SceneType::Game ? Span::Gameplay : scene == SceneType::Menu ? Span::Saga : Span::Session;
}

Span CurrentSpan() { return SpanOf(SceneHandler::GetCurrentScene()); }

AudioSource& GetAvailableSource(PlayType type, Span span) {
  AudioPlayer& player = State().players[{type, span}];
  if (!player.node) {
    Node& parent = span == Span::Session ? Scenes::PersistentRoot() : Scenes::Root();
    // Replacing the whole player also drops the handles to sources that went with the old node.
    player = {parent.AddChild(fmt::format("AudioPlayer({}, {})", type, span))};
  }
  for (const auto& source : player.sources) {
    if (!source || source->IsPlaying()) continue;
    // A fade of what it last played must not stop what it plays next.
    KillTweens(source);
    return *source;
  }
  // With no idle source the pool grows by one, so sounds overlap instead of cutting each other
  // off.
  return *player.sources.emplace_back(player.node->AddChild("Source").Add<AudioSource>());
}

void StartMusic(const AudioItem& item, Span span) {
  // Music asked for while the switch is off is dropped, not remembered; SetMusicOn starts it
  // afresh. Here it plays at pitch 1 and loops.
  if (AudioManager::IsMusicOn()) GetAvailableSource(PlayType::Music, span).Play(item.AudioClip, item.Volume, 1, true);
}

void StartSessionMusic() {
  State().isSessionSet = true;
  for (const AudioItem& item : State().items) {
    if (item.PlayType == PlayType::Music && item.AudioLifetime == Span::Session) StartMusic(item, Span::Session);
  }
}

void StartSceneMusic(Span span) {
  for (const AudioItem& item : State().items) {
    if (!item.AutoPlayEnabled || item.PlayType != PlayType::Music || item.AudioLifetime != span) continue;
    const bool suitsGame = item.ActiveInAllGameTypes || item.GameType == GameControllerData::GetActiveGameType();
    // The game type narrows gameplay music alone. The span picks the items, but the current scene
    // picks the player; the two differ when SetMusicOn asks for Saga items in a scene that is
    // neither game nor menu.
    if (span != Span::Gameplay || suitsGame) StartMusic(item, CurrentSpan());
  }
}

// Mutes instead of stopping, so the tracks run on and can be made audible again. Sources are
// matched to items by clip, and items without autoplay are left as they are.
void SetSceneMusicAudible(bool audible) {
  for (const auto& source : State().players[{PlayType::Music, CurrentSpan()}].sources) {
    for (const AudioItem& item : State().items) {
      if (source && item.AutoPlayEnabled && source->Clip() == item.AudioClip)
        source->SetVolume(audible ? item.Volume : 0);
    }
  }
}

void FadeOutGameMusic() { AudioManager::StopAllAudio(PlayType::Music, Span::Gameplay, true); }

void OnSceneLoad(SceneType scene) {
  if (scene == SceneType::Menu && !State().isSessionSet) StartSessionMusic();
  if (SpanOf(scene) != Span::Session) StartSceneMusic(SpanOf(scene));
}

// A scene's players go with it, and the next sound makes new ones.
void OnSceneUnload(SceneType scene) {
  if (scene == SceneType::Game) FadeOutGameMusic();
}

}  // namespace

void AudioManager::Init() {
  LoadItems();
  SceneHandler::OnSceneLoad.Subscribe(kForever, OnSceneLoad);
  SceneHandler::OnSceneUnload.Subscribe(kForever, OnSceneUnload);

  using enum GameEventType;
  GameEventHubHelper::Register(kForever, EndGameOfferUsed,
                               {.gather = [](Parameters&) { StartSceneMusic(Span::Gameplay); }, .name = &kHubName});
  // A won level's music plays on under the level-complete screen, until the map's takes over with the scene.
  GameEventHubHelper::Register(kForever, {LevelFail, OnSurvivorTimeEnd},
                               {.gather = [](Parameters&) { FadeOutGameMusic(); }, .name = &kHubName});
}

void AudioManager::PlayAudio(AudioType audioType, float pitch, bool loop) {
  const AudioItem* item = FindItem(audioType);
  // A sound that cannot play now is dropped, not queued, and that includes sounds asked for during
  // a scene load.
  if (!item || !IsAudioOn() || SceneHandler::IsSceneLoadInProgress()) return;
  GetAvailableSource(PlayType::Audio, CurrentSpan()).Play(item->AudioClip, item->Volume, pitch, loop);
}

void AudioManager::PlayMusic(AudioType audioType) {
  const AudioItem* item = FindItem(audioType);
  if (!item) return;
  // Must come before StartMusic: the new track joins the same pool, and would be muted too if its
  // item has autoplay.
  SetSceneMusicAudible(false);
  StartMusic(*item, CurrentSpan());
}

void AudioManager::StopMusic(AudioType musicType) {
  StopAudio(musicType);
  SetSceneMusicAudible(true);
}

void AudioManager::PlayAllMusics() {
  for (const AudioItem& item : State().items) {
    // Lifetime, autoplay and game type are ignored here, and the tracks all go to the current
    // scene's pool.
    if (item.PlayType == PlayType::Music) StartMusic(item, CurrentSpan());
  }
}

void AudioManager::StopAudio(AudioType audioType) {
  const AudioItem* item = FindItem(audioType);
  if (!item) return;
  for (const auto& [key, player] : State().players) {
    for (const auto& source : player.sources) {
      // The return leaves both loops, so one call stops one source even when several play the
      // clip.
      if (source && source->IsPlaying() && source->Clip() == item->AudioClip) return source->Stop();
    }
  }
}

void AudioManager::StopAllAudio(AudioPlayType type, AudioLifetime lifetime, bool isFadeOut) {
  // A pairing not used so far gets an empty player here, and the loop has nothing to do.
  for (const auto& source : State().players[{type, lifetime}].sources) {
    if (!source) continue;
    if (!isFadeOut) {
      source->Stop();
      continue;
    }
    // The handle is captured by value because the tween outlives this loop. The tween is tied to
    // the source, which lets GetAvailableSource kill it if the clip ends before the fade does.
    TweenFloat(source, source->Volume(), 0, kFadeOutSeconds, [source](float volume) {
      source->SetVolume(volume);
    }).OnComplete([source] { source->Stop(); });
  }
}

void AudioManager::StopAllMusic() {
  for (Span span : EnumValues<Span>()) StopAllAudio(PlayType::Music, span);
}

bool AudioManager::IsAudioOn() { return PersistenceManager::Get(PersistedTypes::SoundOn); }

bool AudioManager::IsMusicOn() { return PersistenceManager::Get(PersistedTypes::MusicOn); }

void AudioManager::SetAudioOn(bool on) {
  if (!on) {
    for (Span span : EnumValues<Span>()) StopAllAudio(PlayType::Audio, span);
  }
  (on ? OnSoundOn : OnSoundOff).Raise();
  PersistenceManager::Set(PersistedTypes::SoundOn, on);
}

void AudioManager::SetMusicOn(bool on) {
  // Stored first because StartMusic asks IsMusicOn: with the old value still in place, switching
  // on would start nothing.
  PersistenceManager::Set(PersistedTypes::MusicOn, on);
  OnMusicEnableChange.Raise(on);
  // Also when switching on, so that no track ever plays twice over.
  StopAllMusic();
  if (!on) return;
  StartSessionMusic();
  // Starts what scene loads would have started: gameplay music in the game, and Saga music
  // anywhere else.
  StartSceneMusic(CurrentSpan() == Span::Gameplay ? Span::Gameplay : Span::Saga);
}

}  // namespace belay::inline framework
