#include "meta/map/menu_play_button.h"
#include "meta/presentation/reward_target.h"
#include "ui_kit/kit.h"
#include "views/level_looks.h"

namespace belay::meta {

using views::kLevelLooks;
using views::LevelLook;

using namespace ui_kit;

MenuPlayButton& AddPlayButton(Node& parent) {
  constexpr Vec2 kSize(680, 240);
  Node& root = parent.AddChild("PlayButton").Sized(kSize);
  auto& play = root.Add<MenuPlayButton>();
  Node& glow = AddShine(root, 1000, Face(Hue::Yellow)).Inactive();
  glow.scale.y = 0.6f;
  play.x2VFX = glow;

  Node& body = root.AddChild("Body").Sized(kSize);
  play.button = AddBlankButton(body, "Play", kSize);
  // It is shut only while the menu's pop-ups and the map's moves play out.
  KeepColoursWhenShut(*play.button);
  Node& face = FaceOf(*play.button);
  Node& plates = face.AddChild("Plates").Stretched();
  play.levelText = AddText(face, "", Outlined(104), {580, 150});
  play.levelText->GetNode().At(0, 15);
  Node& names = face.AddChild("LevelNames").At(kTop, 0, 4);
  play.levelNamesParent = names;
  for (const LevelLook& look : kLevelLooks) {
    play.levelTypeVisuals.emplace_back(AddImage(plates, InHue("kit/button", look.hue)).GetNode().Stretched());
    if (*look.label) play.levelTypeTexts.emplace_back(PlateOf(AddTag(names, look.label, look.hue, {360, 84})));
  }

  play.animator = body.Add<Animator>()
                      .Add(Pulse(body, 1.03f, 1.6f).Named("PlayButtonNormal"))
                      // Holds still under the finger, so that the pulse does not fight the press.
                      .Add(Clip("PlayButtonPressed").Scale(body, {{0, 1}}))
                      .Add(Punch(body)
                               .With(PopIn(names))
                               .At(0, [&play] { play.UpdateVisuals(); })
                               .Named("UpdatePlayButtonVisuals")
                               .Then("PlayButtonNormal"));

  Particles& sparkles = AddSparkleBurst(root, 320);
  auto& target = root.Add<PlayButtonRewardTarget>(RewardTargetType::PlayButton);
  target.targetAnimation = play.x2HitAnimation =
      root.Add<Animator>().Add(Punch(root, 1.12f).At(0, [&sparkles] { sparkles.Play(); }).Named("Hit"));
  // Last in the scene, so it takes whatever has no target of its own.
  target.AddRect(root.AddChild("Landing").Sized(Vec2(150)), EnumValues<InventoryItemType>());
  return play;
}

}  // namespace belay::meta
