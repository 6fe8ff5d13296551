/*
 * Checks the game's sound at three depths. The clips are measured sample by sample, the
 * AudioManager is driven directly and through game events, and a whole game is played from a win
 * to the map. Outside the clip measurements, the tests judge by the audio sources found in the
 * node tree, so they see what is playing rather than what was asked for.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/loudness.h"
#include "engine/scene/scenes.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_event_hub.h"
#include "framework/scenes/scene_handler.h"
#include "support/frames.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

using testing::ElementsAre;

// Lists one entry per playing source, in tree order. A clip playing on two sources appears twice,
// which is how ElementsAre catches doubled music.
std::vector<std::string> Playing() {
  std::vector<std::string> clips;
  for (const AudioSource* source : Node::Top().GetAllInChildren<AudioSource>()) {
    if (source->IsPlaying()) clips.push_back(source->Clip());
  }
  return clips;
}

// Level-matched: an effect may sit a little under the others when its peak would otherwise pass the ceiling.
TEST(Sounds, EveryOneIsAudibleUnclippedLevelledAndFreeOfClicksAtItsEdges) {
  std::vector<std::string> clips{"MenuMusic", "LevelMusic"};
  for (AudioType type : EnumValues<AudioType>()) {
    // Each sound's enum name doubles as its clip name. Names ending in "Music" are checked as
    // loops below, the others as effects.
    if (type != AudioType::None) clips.push_back(EnumName(type));
  }
  std::map<std::string, float> effects;
  for (const std::string& clip : clips) {
    const Wave wave = LoadClip(clip);
    const std::vector<int16_t>& samples = wave.samples;
    ASSERT_GT(samples.size(), 1u) << clip;
    // The signs before low and high turn both into int: -32768 can then be negated without
    // overflow, and std::max gets two arguments of one type.
    const auto [low, high] = std::ranges::minmax(samples);
    EXPECT_THAT(std::max(-low, +high), testing::AllOf(testing::Gt(5000), testing::Lt(30000))) << clip;
    if (!clip.ends_with("Music")) {
      // In from silence and out to it again.
      EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 400) << clip;
      std::vector<float> scaled(samples.begin(), samples.end());
      for (float& sample : scaled) sample /= 32768;
      effects[clip] = Loudness(scaled, wave.sampleRate);
      continue;
    }
    // The map's and the level's loops last long enough not to grate.
    if (clip == "MenuMusic" || clip == "LevelMusic") {
      EXPECT_GE(samples.size(), 90u * wave.sampleRate) << clip;
    }
    // The seam is a step like any other in the loop.
    std::vector<int> steps(samples.size() - 1);
    for (size_t i = 0; i + 1 < samples.size(); ++i) steps[i] = std::abs(samples[i + 1] - samples[i]);
    // Puts the 90th percentile in its sorted place without sorting the rest: of 1000 steps, the
    // one at index 900. The jump from the last sample back to the first may be no larger.
    std::ranges::nth_element(steps, steps.begin() + std::ssize(steps) * 9 / 10);
    EXPECT_LE(std::abs(samples.front() - samples.back()), steps[steps.size() * 9 / 10]) << clip;
  }
  std::vector<float> levels;
  for (const auto& [clip, level] : effects) levels.push_back(level);
  // The median is the yardstick, so one stray effect cannot shift the level that the others are
  // held to. With an even count it is the upper of the middle two.
  std::ranges::nth_element(levels, levels.begin() + std::ssize(levels) / 2);
  for (const auto& [clip, level] : effects) EXPECT_NEAR(level, levels[levels.size() / 2], 3.5) << clip;
}

TEST(AudioManager, StoppingPicksThePlayingSourceAndTheSwitchSilencesALoop) {
  AudioManager::Init();
  AudioManager::PlayAudio(AudioType::Button);
  // The second argument makes this one loop. After a second the first has run out, leaving an idle
  // and a playing source for the same clip, and StopAudio has to find the playing one.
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

TEST(AudioManager, SourcesArePooledAndReusedOnceIdle) {
  AudioManager::Init();
  const auto sources = [] { return Node::Top().GetAllInChildren<AudioSource>().size(); };
  AudioManager::PlayAudio(AudioType::Button);
  AudioManager::PlayAudio(AudioType::Crash);
  // Overlapping sounds need a source each. A second later both are idle, so the next sound must
  // take one of them instead of adding a third.
  EXPECT_EQ(sources(), 2u);
  StepSeconds(1);
  AudioManager::PlayAudio(AudioType::ClimberPick);
  EXPECT_EQ(sources(), 2u);
  EXPECT_THAT(Playing(), ElementsAre("ClimberPick"));

  AudioManager::SetAudioOn(false);
  AudioManager::PlayAudio(AudioType::Button);
  AudioManager::PlayAudio(AudioType::Crash);
  EXPECT_EQ(sources(), 2u);
  EXPECT_THAT(Playing(), ElementsAre());
}

TEST(AudioManager, OneTrackPlaysThroughSwitchesAndAContinueInsideTheFade) {
  AudioManager::Init();
  Scenes::Register("Game", [](Node&) {});
  SceneHandler::LoadScene(SceneType::Game, "test");
  StepFrames(2);
  AudioManager::SetMusicOn(true);
  // Switching on what is already on must not start a second track.
  AudioManager::SetMusicOn(true);
  EXPECT_THAT(Playing(), ElementsAre("LevelMusic"));

  GameEventHubHelper::TriggerEvent(GameEventType::LevelFail);
  StepFrames(2);
  // Comes two frames into the fade that the fail began. The second of waiting outlasts that fade,
  // as the last fail shows by ending in silence, so a stop left pending would be noticed.
  GameEventHubHelper::TriggerEvent(GameEventType::EndGameOfferUsed);
  StepSeconds(1);
  EXPECT_THAT(Playing(), ElementsAre("LevelMusic"));
  GameEventHubHelper::TriggerEvent(GameEventType::LevelFail);
  StepSeconds(1);
  EXPECT_THAT(Playing(), ElementsAre());
}

bool IsMusicPlaying() {
  return std::ranges::any_of(Playing(), [](const std::string& clip) { return clip.ends_with("Music"); });
}

TEST(AudioScenario, MusicPlaysOnFromTheWinThroughTheLevelCompleteScreenToTheMap) {
  Scenario().Launch([](Driver& game) {
    game.TapWhenReady("Accept");
    game.UntilScene("Game");
    game.Run("solve");
    // Looks every half second for at most ten seconds, and ends early once the button can be
    // tapped. UntilButton below then waits for it if it is still not there.
    for (int i = 0; i < 20 && !CanTap("Claim"); ++i) {
      EXPECT_TRUE(IsMusicPlaying()) << "at " << i * 0.5f << " s after the win";
      game.Wait(0.5f);
    }
    game.UntilButton("Claim");
    game.Wait(5);
    EXPECT_TRUE(IsMusicPlaying()) << "on the level-complete screen";
    game.TapWhenReady("Claim");
    game.UntilScene("Menu");
    game.Wait(1);
    // Contains, unlike ElementsAre, lets other sounds play alongside the music.
    EXPECT_THAT(Playing(), testing::Contains("MenuMusic"));
  });
}

}  // namespace
}  // namespace belay::test
