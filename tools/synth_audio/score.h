#pragma once

#include <map>
#include <string>

#include "instruments.h"

namespace synth {

// By clip name. Everything is in C major.
std::map<std::string, Samples> RenderEffects();
std::map<std::string, Samples> RenderMusic();

}  // namespace synth
