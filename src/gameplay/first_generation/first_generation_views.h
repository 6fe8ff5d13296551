#pragma once

namespace belay::gameplay {

// The templates of the first-generation board.
void RegisterFirstGenerationViews();

}  // namespace belay::gameplay
