#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "framework/game_hooks.h"
#include "support/frames.h"
#include "views/profiles_bubble.h"

namespace belay::test {
namespace {

TEST(ProfilesBubble, PutsThePlayerInFrontAtEveryShowing) {
  Hooks().playerAvatar = [] { return std::pair(6, 6); };
  Hooks().avatarPictures = [](int icon, int frame) {
    return std::pair(fmt::format("avatars/icon_{}", icon), fmt::format("avatars/frame_{}", frame));
  };
  views::ProfilesBubble& bubble = views::AddProfilesBubble(Scenes::Root());
  // Everyone else gets id 1, so the player's 6 can be told apart.
  const std::vector<int> ids(bubble.GetBubblesCount(), 1);
  int completions = 0;
  for (int showing = 1; showing <= 2; ++showing) {
    // Switched off and on again, so the second round starts from what the first one left behind.
    bubble.GetNode().Inactive().SetActive(true);
    bubble.StartBubble(ids, ids, 100, [&] { ++completions; });
    StepSeconds(3);
    EXPECT_EQ(completions, showing);
    EXPECT_EQ(bubble.counterText->GetText(), "100/100");
    EXPECT_EQ(bubble.avatars.back()->icon->SpriteName(), "avatars/icon_6");
    EXPECT_EQ(bubble.avatars.front()->icon->SpriteName(), "avatars/icon_1");
  }
}

}  // namespace
}  // namespace belay::test
