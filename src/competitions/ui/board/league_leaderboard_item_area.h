#pragma once

#include "competitions/ui/board/board_entries.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "framework/ui/vanu_button.h"
#include "views/avatar_visual_updater.h"

namespace belay::competitions {

// What one row of a board shows: place, face, name, prize and trophies.
class LeagueLeaderboardItemArea : public Component {
 public:
  Handle<Image> background;
  Handle<Text> placeText;
  Handle<Image> medal;
  Handle<views::AvatarVisualUpdater> avatar;
  Handle<Text> nameText;
  Handle<Image> trophyIcon;
  Handle<Text> trophyText;
  Handle<VanuButton> rewardButton;
  Handle<Image> rewardIcon;
  Handle<Text> rewardText;
  Handle<Animator> animator;

  void UpdateUIForPrepare(const CellData& row);
  // Only what changes in a climb.
  void UpdateUI(int order, int trophies, const EndInfo& prize);
  void OnScrollAnimComplete();

 protected:
  void OnCreate() override;

 private:
  void ShowTooltip();

  EndInfo _prize;
};

// As wide as the parent.
LeagueLeaderboardItemArea& AddLeaderboardRow(Node& parent);
// For the spacer it builds nothing.
void BuildSeperaterItem(Node& cell, LeaderBordItemType type);

}  // namespace belay::competitions
