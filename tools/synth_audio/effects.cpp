/*
 * Holds the game's sound effects as short scores and renders each into a clip of samples. A recipe
 * is a list of phrases that are mixed on top of one another, each with its own instrument and its
 * own start, and RenderEffects hands their notes one by one to AddNote. The name of a recipe
 * becomes the name of its clip, and later that of its WAV file. Noise is seeded afresh for each
 * note, so a recipe sounds the same wherever it stands in the table.
 */
#include "score.h"

namespace synth {
namespace {

using enum Instrument;

// Notes of one length, one step apart; a chord when the step is 0.
struct Phrase {
  Instrument instrument;
  // In semitones from the C above middle C, so -12 is middle C itself.
  std::vector<float> pitches;
  // The length of each note, not of the phrase. When it is longer than the step, the notes ring
  // into one another.
  float seconds;
  // From the start of one note to the start of the next, in seconds.
  float step = 0;
  // Counted from the start of the clip, not from the end of the phrase before, so phrases overlap
  // unless this keeps them apart.
  float start = 0;
  // Sets the balance between the phrases of one recipe. How loud the whole clip ends up is decided
  // when it is levelled for writing.
  float gain = 1;
};

using Recipe = std::vector<Phrase>;

// The fifth note starts 0.22 s after the first and lasts 0.35 s, so the glitter takes 0.57 s in
// all.
Phrase Glitter(float start) { return {Bell, {19, 24, 21, 28, 24}, 0.35f, 0.055f, start, 0.25f}; }

// A run of short notes into a held chord.
Recipe Fanfare(std::vector<float> run, std::vector<float> chord, float step, float hold) {
  // The chord comes in one step after the last note of the run: four notes at 0.09 s start at 0,
  // 0.09, 0.18 and 0.27, and the chord at 0.36.
  const float landing = step * static_cast<float>(run.size());
  // Notes of the run last 1.3 steps, so each laps over the next and the last one over the chord.
  // The bass doubles the chord's first pitch two octaves down, which means the chord must not be
  // empty and its order matters.
  return {{Horn, run, step * 1.3f, step},
          {Horn, chord, hold, 0, landing, 0.55f},
          {Bass, {chord.front() - 24}, hold, 0, landing, 0.8f},
          Glitter(landing)};
}

std::map<std::string, Recipe> Recipes() {
  // The values follow the order of Phrase's fields: instrument, pitches, seconds, step, start,
  // gain. Setting a gain therefore means writing out the step and start too, even as 0. A name
  // listed twice keeps just one of its recipes, without an error.
  std::map<std::string, Recipe> recipes = {
      {"Button", {{Bubble, {-3}, 0.07f}, {Marimba, {7}, 0.09f, 0, 0, 0.4f}}},
      {"ItemLocked", {{Marimba, {-12, -13}, 0.12f, 0.09f}, {Snap, {12}, 0.03f, 0, 0, 0.3f}}},
      {"Confetti", {{Snap, {14}, 0.09f}, {Thump, {-12}, 0.12f}, Glitter(0.06f)}},
      {"SuccessHit", {{Thump, {-14}, 0.16f}, {Bell, {7, 12}, 0.4f, 0, 0.01f, 0.5f}}},
      {"GrandPrize", Fanfare({-5, 0, 4, 7}, {0, 7, 12, 16}, 0.09f, 0.9f)},

      // A lift: two notes stepping up, under a soft upward blip.
      {"ClimberPick", {{Pluck, {0, 7}, 0.12f, 0.04f}, {Bubble, {12}, 0.08f, 0, 0, 0.35f}}},
      {"ClimberDrop", {{Thump, {-10}, 0.12f}, {Marimba, {-5}, 0.14f, 0, 0, 0.6f}}},
      {"ClimbCorrect", {{Marimba, {4, 7, 12}, 0.28f, 0.06f}}},
      {"ClimberDisappear", {{Rise, {0}, 0.26f, 0, 0, 0.5f}, {Bell, {12, 16, 19}, 0.4f, 0.06f, 0.08f}}},
      {"Crash", {{Thump, {-15}, 0.22f}, {Fall, {-8}, 0.26f, 0, 0.02f, 0.5f}}},
      {"CutBooster", {{Snap, {30, 34}, 0.06f, 0.07f}, {Pluck, {-12}, 0.3f, 0, 0.09f, 0.8f}}},
      {"FreezeBooster", {{Whoosh, {24}, 0.6f, 0, 0, 0.3f}, {Bell, {28, 24, 21, 19, 16, 12}, 0.7f, 0.06f}}},
      {"LevelSuccess", Fanfare({0, 4, 7}, {0, 4, 7, 12}, 0.12f, 0.9f)},
      {"LevelFail", {{Horn, {-5, -8, -10}, 0.26f, 0.22f}, {Horn, {-15, -12}, 0.7f, 0, 0.66f, 0.7f}}},
      {"InLevelCountDown", {{Marimba, {9}, 0.11f}, {Snap, {24}, 0.02f, 0, 0, 0.2f}}},
      {"InLevelTimerStart", {{Marimba, {7, 7, 12}, 0.18f, 0.11f}}},
      {"TimeFailedMissed", {{Pluck, {2, -3}, 0.3f, 0.14f}}},
      {"TimeBarProgress", {{Rise, {-5}, 0.4f}, {Marimba, {7}, 0.2f, 0, 0.32f}}},

      {"CoinCollect", {{Bell, {19, 24}, 0.28f, 0.06f}}},
      {"RewardCoinHitToBar", {{Bell, {24}, 0.14f}}},
      {"RewardScreenOpen", {{Pluck, {-5, 0, 4, 7, 12, 16}, 0.6f, 0.05f}, Glitter(0.3f)}},
      {"RewardScreenItemFlow", {{Whoosh, {7}, 0.34f}}},
      {"RewardBoostersHitToButton", {{Thump, {-7}, 0.1f}, {Marimba, {12}, 0.22f}}},
      {"DailyRewardClaim", {{Bell, {4, 7, 12, 16}, 0.55f, 0.08f}}},
      {"DailyQuestGiftOpen", {{Snap, {19}, 0.1f}, {Bell, {9, 12, 16, 21}, 0.5f, 0.07f, 0.08f}}},
      {"SagaChestClaim",
       {{Thump, {-17, -12}, 0.13f, 0.12f}, {Pluck, {0, 7, 12, 16}, 0.6f, 0.06f, 0.24f}, Glitter(0.4f)}},
      {"FreeChestClaim", {{Thump, {-15}, 0.14f}, {Pluck, {5, 9, 12, 17}, 0.6f, 0.06f, 0.12f}, Glitter(0.3f)}},
      {"SkipAdTicketTear", {{Snap, {22, 25, 23, 27, 26, 30}, 0.05f, 0.03f}}},
      {"HeartIncrease", {{Thump, {-14, -12}, 0.12f, 0.13f}, {Bell, {9, 16}, 0.4f, 0.08f, 0.2f, 0.6f}}},
      {"FortuneWheelSpin", {{Marimba, {12, 14, 12, 14, 12, 14, 12, 14, 12, 14}, 0.07f, 0.08f}}},
      {"FortuneWheelClaim", Fanfare({7, 9}, {0, 4, 12}, 0.1f, 0.6f)},

      {"x2Fly", {{Whoosh, {12}, 0.3f}, {Rise, {4}, 0.3f, 0, 0, 0.3f}}},
      {"x2Sticker", {{Snap, {12}, 0.06f}, {Marimba, {7, 19}, 0.2f, 0.07f}}},
      {"x2CoinReward", {{Bell, {19, 24, 21, 26, 24, 28}, 0.26f, 0.06f}}},
      {"StarCollectionItemFlow", {{Whoosh, {16}, 0.3f, 0, 0, 0.5f}, Glitter(0.05f)}},
      {"StarCollectionBarProgress", {{Marimba, {0, 2, 4, 7, 9}, 0.13f, 0.06f}}},
      {"StarCollectionBarSuccess", {{Bell, {7, 12, 16, 19}, 0.6f, 0.05f}}},

      {"LeagueSuccessScreenOpen", {{Whoosh, {0}, 0.3f, 0, 0, 0.5f}, {Pluck, {0, 4, 7, 12}, 0.7f, 0.04f, 0.14f}}},
      {"LeagueRankUp", Fanfare({-5, -3, 0, 2, 4}, {-5, 2, 7, 11}, 0.08f, 0.8f)},
      {"LeagueRankDown", {{Pluck, {9, 5, 2, -3}, 0.5f, 0.15f}}},
      {"LevelRaceWin", Fanfare({7, 7, 7, 9}, {0, 7, 12}, 0.1f, 0.8f)},
      {"TournamentParticipating", {{Bubble, {-5, 0, -3, 4, 2, 7, 4, 9}, 0.08f, 0.1f}}},
      {"TournamentBadgeFly", {{Whoosh, {4}, 0.4f}, {Bell, {16}, 0.3f, 0, 0.28f, 0.4f}}},
      {"TournamentIntroFill", {{Pluck, {-12, -8, -5, 0, 4, 7, 12}, 0.25f, 0.09f}}},
      {"TournamentIntroShine", {Glitter(0), {Pad, {12, 19}, 0.7f, 0, 0, 0.15f}}},
      {"TournamentReward", Fanfare({0, 0, 4}, {-7, 0, 5, 9}, 0.11f, 0.9f)},

      {"WinStreakEventBalloonBurst1", {{Snap, {12}, 0.11f}, {Thump, {-5}, 0.08f}}},
      {"WinStreakEventBalloonBurst2", {{Snap, {19}, 0.09f}, {Thump, {0}, 0.07f}}},
      {"WinStreakEventBalloonFall", {{Fall, {12}, 0.8f}}},
      {"WinStreakEventBigWin", Fanfare({0, 4, 7, 4, 7, 9}, {0, 7, 12, 16}, 0.1f, 1.1f)},
      {"WinStreakEventSmallWin", {{Pluck, {4, 7, 12}, 0.45f, 0.09f}}},
      {"WinStreakEventSadFail", {{Horn, {0, -1, -3}, 0.32f, 0.28f}, {Fall, {-8}, 0.7f, 0, 0.84f}}},
      {"WinStreakEventStageRise", {{Whoosh, {-5}, 0.9f}, {Rise, {-12}, 0.9f, 0, 0, 0.4f}}},
      {"WinStreakEventStageRiseFinish", {{Bell, {7, 14}, 0.5f, 0.09f}}},
      {"WinStreakEventOtherPlayerJoin", {{Bubble, {4}, 0.08f}}},

      {"HyperchargeAddProgress", {{Rise, {7}, 0.16f}, {Snap, {28}, 0.05f, 0, 0.12f, 0.4f}}},
      {"HyperchargeInGameScreenOpen", {{Rise, {-12, -5, 0}, 0.55f}, {Bell, {12, 19}, 0.6f, 0, 0.45f}}},
      {"HyperchargeActivationScreenOpen",
       {{Rise, {-17, -10}, 0.7f}, {Horn, {0, 7, 12}, 0.8f, 0, 0.6f, 0.6f}, Glitter(0.6f)}},
      {"HyperchargeLose", {{Fall, {0, -5}, 0.7f}, {Snap, {16, 9}, 0.05f, 0.1f, 0, 0.4f}}},

      {"SeasonalEventSliderFill", {{Bell, {4, 7, 9, 12, 14, 16}, 0.18f, 0.07f}}},
      {"SeasonalEventStageUnlock", {{Snap, {17}, 0.05f}, {Bell, {0, 7, 12, 19}, 0.7f, 0.1f, 0.08f}}},
      {"SeasonalEventLights", {{Bell, {24, 28, 24, 31, 28, 24}, 0.3f, 0.11f}}},
      {"SeasonalEventButtonUnlock", {{Snap, {21}, 0.04f}, {Marimba, {9, 16}, 0.26f, 0.08f, 0.04f}}},
      {"SeasonalEventBarComplete", {{Bell, {12, 12, 12, 16, 19}, 0.5f, 0.1f}}},
      {"UpperRightHeartComing", {{Bubble, {7, 12}, 0.12f, 0.08f}}},
      {"HighComboSwipe", {{Whoosh, {19}, 0.22f}}},
      {"HighestCombo", {{Marimba, {12, 16, 19, 24}, 0.3f, 0.05f}, Glitter(0.15f)}},
      {"ComboLost", {{Marimba, {4, -1, -5}, 0.22f, 0.08f}}},

      {"LimitedTimeOfferCardTap", {{Snap, {16}, 0.05f}, {Marimba, {2}, 0.1f, 0, 0, 0.5f}}},
      {"LimitedTimeOfferCardDeal", {{Snap, {24, 22, 24, 22}, 0.06f, 0.1f}}},
      {"LimitedTimeOfferCardTurnAll", {{Whoosh, {14, 17, 21}, 0.18f, 0.1f}}},
      {"LimitedTimeOfferCardGlow", {{Pad, {4, 12}, 0.7f, 0, 0, 0.4f}, {Bell, {16}, 0.6f}}},
      {"LimitedTimeOfferCardGlowLegendary", {{Pad, {0, 7, 16}, 1.2f, 0, 0, 0.3f}, Glitter(0.1f), Glitter(0.45f)}},
  };

  // The combo climbs the scale.
  const char* counts[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};
  // The major scale from C, running on past the octave to the E above, with one entry for each of
  // the ten names.
  const float scale[] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16};
  // Each count plays its note and, 0.05 s later, the octave above: the fourth takes scale[3] and
  // plays 5 and 17. These entries are added after the table and would replace one of the same name
  // there.
  for (int i = 0; i < 10; ++i)
    recipes[std::string("Combo") + counts[i]] = {{Marimba, {scale[i], scale[i] + 12}, 0.25f, 0.05f}};
  return recipes;
}

}  // namespace

// The clips are merged with the music before writing, and merge keeps what is already there, so an
// effect that shared a tune's name would keep that tune from being written.
std::map<std::string, Samples> RenderEffects() {
  std::map<std::string, Samples> clips;
  for (const auto& [name, recipe] : Recipes()) {
    for (const Phrase& phrase : recipe) {
      // Starts over for each phrase. In LevelFail the three horn notes begin at 0, 0.22 and 0.44,
      // and the closing chord at its own 0.66, which is just where a fourth note would fall.
      float start = phrase.start;
      for (float pitch : phrase.pitches) {
        // The first note creates the clip, empty, and AddNote lengthens it as needed without ever
        // shortening it, so phrases may come in any order. LevelFail ends with its chord at 0.66 +
        // 0.7 = 1.36 s. A recipe without notes would leave no clip at all.
        AddNote(clips[name], phrase.instrument, pitch, start, phrase.seconds, phrase.gain);
        // With a step of 0 the start stays put and the pitches sound together as a chord.
        start += phrase.step;
      }
    }
  }
  return clips;
}

}  // namespace synth
