/*
 * Turns a league index into a sprite path and sets that sprite on each enable, adding an image if
 * the node has none.
 */
#include "views/trophy_look.h"

#include "engine/render/image.h"

namespace belay::views {

std::string TrophySprite(int leagueIndex) {
  constexpr const char* kTrophies[] = {"starter", "rookie", "bronze", "silver", "gold", "platinum", "ruby", "legend"};
  // The index must be 0 to 7; 2 gives "trophies/bronze".
  return fmt::format("trophies/{}", kTrophies[leagueIndex]);
}

void TrophyAnimation::OnEnable() { GetNode().GetOrAdd<Image>().SetSprite(TrophySprite(_leagueIndex())); }

}  // namespace belay::views
