#pragma once

#include <span>

namespace belay::inline engine {

// How loud a sound seems: its loudest tenth of a second, weighted as the ear hears (presence above 1.5 kHz counts
// more, rumble not at all), in decibels below a full-scale sine. Our synthesiser levels every effect by it.
float Loudness(std::span<const float> samples, int sampleRate);

}  // namespace belay::inline engine
