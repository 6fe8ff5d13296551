#include "competitions/ui/league_look.h"

#include "competitions/league/league_helper.h"
#include "competitions/tournament/tournament_helper.h"
#include "engine/render/image.h"

namespace belay::views {

using namespace competitions;

namespace {

constexpr int kFirstTierIndex = static_cast<int>(TournamentType::Tournament3);

}  // namespace

std::string TrophySprite(int leagueIndex) {
  constexpr const char* kTrophies[] = {"starter", "rookie", "bronze", "silver", "gold", "platinum", "ruby", "legend"};
  return fmt::format("trophies/{}", kTrophies[leagueIndex]);
}

std::string LeagueTitle(int leagueIndex) {
  if (leagueIndex < kFirstTierIndex)
    return TournamentHelper::GetTournamentName(static_cast<TournamentType>(leagueIndex));
  return fmt::format("{} League", static_cast<LeagueType>(leagueIndex - kFirstTierIndex));
}

int LeagueIndexOf(LeagueType tier) { return kFirstTierIndex + static_cast<int>(tier); }

std::string ActiveTrophySprite() { return TrophySprite(TournamentHelper::GetNormalizedLeagueIndex()); }

ui_kit::Hue HueOf(TournamentType type) {
  constexpr ui_kit::Hue kHues[] = {ui_kit::Hue::Blue, ui_kit::Hue::Orange, ui_kit::Hue::Purple};
  return kHues[static_cast<int>(type)];
}

ui_kit::Hue BoardHue() {
  return LeagueHelper::GetLeagueType() == LeagueType::Bronze ? ui_kit::Hue::Blue : ui_kit::Hue::Pink;
}

void TrophyAnimation::OnEnable() { GetNode().GetOrAdd<Image>().SetSprite(ActiveTrophySprite()); }

}  // namespace belay::views
