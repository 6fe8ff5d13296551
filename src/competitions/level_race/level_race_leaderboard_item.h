#pragma once

#include "competitions/level_race/level_race_data.h"
#include "competitions/ui/success/success_screen_banner.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"
#include "views/avatar_visual_updater.h"

namespace belay::competitions {

// One racer, on a board or on the banner.
class LevelRaceLeaderboardItem : public Component {
 public:
  Handle<Image> plate;
  Handle<Text> nameText;
  Handle<Slider> slider;
  Handle<Image> medal;
  Handle<Text> progressText;
  Handle<views::AvatarVisualUpdater> avatar;

  void Prepare(const LevelRaceStanding& row);
};

using LevelRaceItems = std::vector<Handle<LevelRaceLeaderboardItem>>;

// Shows the present standings, first to last.
void PrepareStandings(const LevelRaceItems& items);
std::string LevelRaceMedalSprite(int place);

class LevelRaceCompleteBanner : public Component, public ISuccessScreenBanner {
 public:
  LevelRaceItems Items;

  void Prepare() override { PrepareStandings(Items); }
};

}  // namespace belay::competitions
