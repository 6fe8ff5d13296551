#include <sstream>

#include "score.h"

namespace synth {
namespace {

using enum Instrument;

constexpr int kStepsPerBar = 8;

struct Tune {
  const char* name;
  float beatsPerMinute;
  Instrument lead;
  // One chord a bar, by its root's step of the scale: 0 is C, 3 F, 4 G, 5 A minor.
  std::vector<int> chords;
  // Quavers, as steps of the scale from the C above middle C; a dot holds or rests.
  const char* melody;
};

float PitchOf(int scaleStep) {
  constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
  const int shifted = scaleStep + 7 * 4;
  return static_cast<float>(kMajor[shifted % 7] + 12 * (shifted / 7 - 4));
}

void AddAccompaniment(Samples& track, int chord, float start, float step) {
  const int root = chord > 3 ? chord - 7 : chord;
  const float bar = step * kStepsPerBar;
  for (int third : {0, 2, 4}) AddNote(track, Pad, PitchOf(root + third - 7), start, bar * 1.3f, 0.1f);
  AddNote(track, Bass, PitchOf(root - 14), start, bar * 0.5f, 0.4f);
  AddNote(track, Bass, PitchOf(root - 10), start + bar / 2, bar * 0.4f, 0.25f);

  constexpr int kPicking[kStepsPerBar] = {0, 4, 7, 4, 9, 7, 4, 7};
  for (int i = 0; i < kStepsPerBar; ++i) {
    AddNote(track, Pluck, PitchOf(root + kPicking[i] - 7), start + step * i, step * 2.5f, i % 2 == 0 ? 0.13f : 0.08f);
  }
}

Samples Render(const Tune& tune) {
  const float step = 30 / tune.beatsPerMinute;
  Samples track;
  for (size_t bar = 0; bar < tune.chords.size(); ++bar) {
    AddAccompaniment(track, tune.chords[bar], step * static_cast<float>(kStepsPerBar * bar), step);
  }

  std::istringstream melody(tune.melody);
  float time = 0;
  for (std::string note; melody >> note; time += step) {
    if (note == ".") continue;
    AddNote(track, tune.lead, PitchOf(std::stoi(note)), time, step * 5, 0.34f);
    AddNote(track, tune.lead, PitchOf(std::stoi(note)), time + step * 1.5f, step * 4, 0.06f);
  }

  // What rings on past the end is heard over the start, which makes the seam like any other moment.
  const auto length = static_cast<size_t>(step * static_cast<float>(kStepsPerBar * tune.chords.size()) * kSampleRate);
  for (size_t i = length; i < track.size(); ++i) track[i - length] += track[i];
  track.resize(length);
  return track;
}

}  // namespace

std::map<std::string, Samples> RenderMusic() {
  const Tune tunes[] = {
      {"MenuMusic",
       96,
       Marimba,
       {0, 5, 3, 4, 0, 5, 1, 4, 3, 4, 2, 5, 3, 0, 4, 0},
       "2 . 4 . 7 . 4 .   5 . . 4 2 . . .   3 . 5 . 7 . 5 .   4 . . . 1 . . . "
       "2 . 4 . 7 . 8 .   9 . . 7 5 . . .   8 . 5 . 3 . 5 .   4 . . . . . . . "
       "5 . 5 7 . . 5 .   4 . 4 6 . . 4 .   2 . 4 . 6 . 4 .   5 . . . 2 . . . "
       "3 . 5 . 7 . 9 .   7 . . 4 2 . 4 .   1 . 4 . 6 . 8 .   7 . . . . . . . "},
      {"LevelMusic",
       80,
       Bell,
       {0, 3, 5, 4, 0, 3, 1, 4, 5, 2, 3, 0, 3, 0, 1, 4},
       "4 . . . . . 2 .   . . . . . . . .   5 . . . 2 . . .   1 . . . . . . . "
       "4 . . . . . 7 .   5 . . . . . . .   3 . . . 5 . . .   4 . . . . . . . "
       ". . 7 . . . 5 .   4 . . . . . . .   . . 5 . . . 3 .   2 . . . . . . . "
       "0 . . . 3 . . .   2 . . . 4 . . .   5 . . . 3 . . .   1 . . . . . . . "},
      {"SeasonalEventMusic",
       112,
       Bell,
       {0, 3, 0, 4, 0, 3, 4, 0},
       "7 . 4 7 9 . 7 .   10 . 9 . 7 . 5 .   4 . 7 . 9 . 7 .   8 . . . 4 . . . "
       "7 . 4 7 9 . 11 .   12 . 10 . 7 . 10 .   11 . 8 . 6 . 8 .   7 . . . . . . . "},
      {"ValentineThemeMusic",
       76,
       Pluck,
       {3, 4, 2, 5, 1, 4, 0, 0},
       "5 . . 7 9 . . 7   8 . . . 6 . . .   4 . . 6 9 . . 8   7 . . . 5 . . . "
       "3 . . 5 8 . . 7   6 . . . 8 . . .   7 . . . 4 . 2 .   4 . . . . . . . "},
      {"LimitedTimeOfferMusic",
       104,
       Marimba,
       {5, 5, 1, 2, 5, 3, 1, 2},
       "5 . 7 5 . 2 . 5   7 . 9 . 7 . . .   8 . 5 8 . 3 . 5   6 . 4 . 2 . . . "
       "5 . 7 5 . 9 . 7   10 . 7 . 5 . . .   8 . 10 . 8 . 5 .   6 . . . 9 . . . "},
  };
  std::map<std::string, Samples> clips;
  for (const Tune& tune : tunes) clips[tune.name] = Render(tune);
  return clips;
}

}  // namespace synth
