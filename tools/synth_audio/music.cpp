#include <sstream>

#include "score.h"

namespace synth {
namespace {

using enum Instrument;

constexpr int kStepsPerBar = 8;

// How much plays under the lead: everything, a lighter picking, or only held chords.
enum class Texture { Full, Light, Open };

// A stretch of a tune, with its own lead and accompaniment, so that a long loop does not sound like a short one.
struct Section {
  Texture texture;
  Instrument lead;
  // One chord a bar, by its root's step of the scale: 0 is C, 1 D minor, 2 E minor, 3 F, 4 G, 5 A minor.
  std::vector<int> chords;
  // Quavers, as steps of the scale from the C above middle C; a dot holds or rests.
  const char* melody;
};

struct Tune {
  const char* name;
  float beatsPerMinute;
  std::vector<Section> sections;
};

float PitchOf(int scaleStep) {
  constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
  const int shifted = scaleStep + 7 * 4;
  return static_cast<float>(kMajor[shifted % 7] + 12 * (shifted / 7 - 4));
}

void AddAccompaniment(Samples& track, Texture texture, int chord, float start, float step) {
  const int root = chord > 3 ? chord - 7 : chord;
  const float bar = step * kStepsPerBar;
  const float padGain = texture == Texture::Open ? 0.13f : 0.1f;
  for (int third : {0, 2, 4}) AddNote(track, Pad, PitchOf(root + third - 7), start, bar * 1.3f, padGain);
  if (texture == Texture::Open) return AddNote(track, Bass, PitchOf(root - 14), start, bar * 0.9f, 0.25f);
  AddNote(track, Bass, PitchOf(root - 14), start, bar * 0.5f, 0.4f);
  if (texture == Texture::Full) AddNote(track, Bass, PitchOf(root - 10), start + bar / 2, bar * 0.4f, 0.25f);

  constexpr int kPicking[kStepsPerBar] = {0, 4, 7, 4, 9, 7, 4, 7};
  for (int i = 0; i < kStepsPerBar; ++i) {
    if (texture == Texture::Light && i % 2 == 1) continue;
    const float gain = texture == Texture::Light ? 0.09f : i % 2 == 0 ? 0.13f : 0.08f;
    AddNote(track, Pluck, PitchOf(root + kPicking[i] - 7), start + step * i, step * 2.5f, gain);
  }
}

void AddMelody(Samples& track, const Section& section, float start, float step) {
  std::istringstream melody(section.melody);
  float time = start;
  for (std::string note; melody >> note; time += step) {
    if (note == ".") continue;
    const float pitch = PitchOf(std::stoi(note));
    // A held horn needs no echo; the struck leads get a soft one.
    if (section.lead == Horn) {
      AddNote(track, Horn, pitch, time, step * 7, 0.2f);
      continue;
    }
    AddNote(track, section.lead, pitch, time, step * 5, 0.34f);
    AddNote(track, section.lead, pitch, time + step * 1.5f, step * 4, 0.06f);
  }
}

Samples Render(const Tune& tune) {
  const float step = 30 / tune.beatsPerMinute;
  Samples track;
  int bars = 0;
  for (const Section& section : tune.sections) {
    const float start = step * static_cast<float>(kStepsPerBar * bars);
    for (size_t bar = 0; bar < section.chords.size(); ++bar) {
      AddAccompaniment(track, section.texture, section.chords[bar], start + step * kStepsPerBar * bar, step);
    }
    AddMelody(track, section, start, step);
    bars += static_cast<int>(section.chords.size());
  }

  // What rings on past the end is heard over the start, which makes the seam like any other moment.
  const auto length = static_cast<size_t>(step * static_cast<float>(kStepsPerBar * bars) * kSampleRate);
  for (size_t i = length; i < track.size(); ++i) track[i - length] += track[i];
  track.resize(length);
  return track;
}

}  // namespace

std::map<std::string, Samples> RenderMusic() {
  using enum Texture;
  // The map and the level each loop for over a minute and a half: two full sections, a lighter one with another
  // lead, a held one to breathe, and the map's opening tune once more, in bells.
  const char* const mapOpening =
      "2 . 4 . 7 . 4 .   5 . . 4 2 . . .   3 . 5 . 7 . 5 .   4 . . . 1 . . . "
      "2 . 4 . 7 . 8 .   9 . . 7 5 . . .   8 . 5 . 3 . 5 .   4 . . . . . . . ";
  const Tune tunes[] = {
      {"MenuMusic",
       96,
       {{Full, Marimba, {0, 5, 3, 4, 0, 5, 1, 4}, mapOpening},
        {Full,
         Marimba,
         {3, 4, 2, 5, 3, 0, 4, 0},
         "5 . 5 7 . . 5 .   4 . 4 6 . . 4 .   2 . 4 . 6 . 4 .   5 . . . 2 . . . "
         "3 . 5 . 7 . 9 .   7 . . 4 2 . 4 .   1 . 4 . 6 . 8 .   7 . . . . . . . "},
        {Light,
         Bell,
         {5, 3, 0, 4, 5, 3, 1, 4},
         "9 . . . 7 . . .   10 . . . 7 . . .   11 . . . 9 . 7 .   8 . . . . . . . "
         "12 . . . 9 . . .   10 . . . 12 . 10 .   8 . . . 5 . . .   6 . . . . . 4 . "},
        {Open,
         Horn,
         {3, 0, 3, 4, 3, 0, 1, 4},
         "7 . . . . . . .   4 . . . . . . .   5 . . . . . . .   6 . . . . . . . "
         "5 . . . . . . .   4 . . . 2 . . .   3 . . . . . . .   4 . . . . . . . "},
        {Full, Bell, {0, 5, 3, 4, 0, 5, 1, 4}, mapOpening}}},
      {"LevelMusic",
       80,
       {{Full,
         Bell,
         {0, 3, 5, 4, 0, 3, 1, 4},
         "4 . . . . . 2 .   . . . . . . . .   5 . . . 2 . . .   1 . . . . . . . "
         "4 . . . . . 7 .   5 . . . . . . .   3 . . . 5 . . .   4 . . . . . . . "},
        {Full,
         Bell,
         {5, 2, 3, 0, 3, 0, 1, 4},
         ". . 7 . . . 5 .   4 . . . . . . .   . . 5 . . . 3 .   2 . . . . . . . "
         "0 . . . 3 . . .   2 . . . 4 . . .   5 . . . 3 . . .   1 . . . . . . . "},
        {Light,
         Pluck,
         {5, 2, 3, 0, 1, 4, 0, 4},
         ". . 9 . . . 7 .   6 . . . . . 4 .   5 . . . 7 . . .   4 . . . . . . . "
         ". . 5 . . . 3 .   4 . . . 6 . . .   7 . . . 4 . . .   6 . . . . . . . "},
        {Open,
         Horn,
         {3, 0, 5, 4, 3, 0, 1, 4},
         "5 . . . . . . .   4 . . . . . . .   2 . . . . . . .   4 . . . . . . . "
         "3 . . . . . . .   2 . . . 0 . . .   1 . . . . . . .   6 . . . . . . . "}}},
      {"SeasonalEventMusic",
       112,
       {{Full,
         Bell,
         {0, 3, 0, 4, 0, 3, 4, 0},
         "7 . 4 7 9 . 7 .   10 . 9 . 7 . 5 .   4 . 7 . 9 . 7 .   8 . . . 4 . . . "
         "7 . 4 7 9 . 11 .   12 . 10 . 7 . 10 .   11 . 8 . 6 . 8 .   7 . . . . . . . "}}},
      {"ValentineThemeMusic",
       76,
       {{Full,
         Pluck,
         {3, 4, 2, 5, 1, 4, 0, 0},
         "5 . . 7 9 . . 7   8 . . . 6 . . .   4 . . 6 9 . . 8   7 . . . 5 . . . "
         "3 . . 5 8 . . 7   6 . . . 8 . . .   7 . . . 4 . 2 .   4 . . . . . . . "}}},
      {"LimitedTimeOfferMusic",
       104,
       {{Full,
         Marimba,
         {5, 5, 1, 2, 5, 3, 1, 2},
         "5 . 7 5 . 2 . 5   7 . 9 . 7 . . .   8 . 5 8 . 3 . 5   6 . 4 . 2 . . . "
         "5 . 7 5 . 9 . 7   10 . 7 . 5 . . .   8 . 10 . 8 . 5 .   6 . . . 9 . . . "}}},
  };
  std::map<std::string, Samples> clips;
  for (const Tune& tune : tunes) clips[tune.name] = Render(tune);
  return clips;
}

}  // namespace synth
