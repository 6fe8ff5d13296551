#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_event_hub.h"
#include "framework/scenes/scene_handler.h"
#include "support/frames.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

using testing::ElementsAre;

std::vector<std::string> Playing() {
  std::vector<std::string> clips;
  for (const AudioSource* source : Node::Top().GetAllInChildren<AudioSource>()) {
    if (source->IsPlaying()) clips.push_back(source->Clip());
  }
  return clips;
}

TEST(Sounds, EveryOneIsAudibleUnclippedAndFreeOfClicksAtItsEdges) {
  std::vector<std::string> clips{"MenuMusic", "LevelMusic"};
  for (AudioType type : EnumValues<AudioType>()) {
    if (type != AudioType::None) clips.push_back(EnumName(type));
  }
  for (const std::string& clip : clips) {
    const std::vector<int16_t> samples = LoadClip(clip).samples;
    ASSERT_FALSE(samples.empty()) << clip;
    const auto [low, high] = std::ranges::minmax(samples);
    EXPECT_THAT(std::max(-low, +high), testing::AllOf(testing::Gt(5000), testing::Lt(30000))) << clip;
    // A loop's seam, or an effect's way in from silence and out again.
    const int edge = clip.ends_with("Music") ? samples.front() - samples.back()
                                             : std::abs(samples.front()) + std::abs(samples.back());
    EXPECT_LT(std::abs(edge), 400) << clip;
  }
}

TEST(AudioManager, StoppingPicksThePlayingSourceAndTheSwitchSilencesALoop) {
  AudioManager::Init();
  AudioManager::PlayAudio(AudioType::Button);
  AudioManager::PlayAudio(AudioType::Button, true);
  StepSeconds(1);
  EXPECT_THAT(Playing(), ElementsAre("Button"));
  AudioManager::StopAudio(AudioType::Button);
  EXPECT_THAT(Playing(), ElementsAre());

  AudioManager::PlayAudio(AudioType::Crash, true);
  AudioManager::SetAudioOn(false);
  AudioManager::PlayAudio(AudioType::Crash);
  EXPECT_THAT(Playing(), ElementsAre());
}

TEST(AudioManager, OneTrackPlaysThroughSwitchesAndAContinueInsideTheFade) {
  AudioManager::Init();
  Scenes::Register("Game", [](Node&) {});
  SceneHandler::LoadScene(SceneType::Game, "test");
  StepFrames(2);
  AudioManager::SetMusicOn(true);
  AudioManager::SetMusicOn(true);
  EXPECT_THAT(Playing(), ElementsAre("LevelMusic"));

  GameEventHubHelper::TriggerEvent(GameEventType::LevelFail);
  StepFrames(2);
  GameEventHubHelper::TriggerEvent(GameEventType::EndGameOfferUsed);
  StepSeconds(1);
  EXPECT_THAT(Playing(), ElementsAre("LevelMusic"));
  GameEventHubHelper::TriggerEvent(GameEventType::LevelSuccess);
  StepSeconds(1);
  EXPECT_THAT(Playing(), ElementsAre());
}

}  // namespace
}  // namespace belay::test
