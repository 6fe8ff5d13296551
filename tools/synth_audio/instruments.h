#pragma once

#include <vector>

namespace synth {

inline constexpr int kSampleRate = 32000;

using Samples = std::vector<float>;

enum class Instrument {
  Marimba,
  Bell,
  Pluck,
  Horn,
  Pad,
  Bass,
  // A quick upward blip, and a thud that falls away.
  Bubble,
  Thump,
  // Whistles that glide an octave.
  Rise,
  Fall,
  // Noise around the note's pitch: a swell, and a short burst.
  Whoosh,
  Snap,
};

// Mixes one note in at that time, lengthening the track as need be. Pitch is in semitones from the C above middle C.
void AddNote(Samples& track, Instrument instrument, float pitch, float start, float seconds, float gain);

}  // namespace synth
