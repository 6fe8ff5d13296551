/*
 * Builds the backdrop of a level for each environment and registers one builder per environment
 * with the factory. The pieces lie in three background layers: sky at 0, cliff wall at 1 and
 * ground at 2. Sprites are found by environment name and piece, so all environments share one
 * layout and differ in pictures and stars.
 */
#include "engine/scene/camera.h"
#include "gameplay/board/board_views.h"
#include "gameplay/board/factory.h"
#include "ui_kit/kit.h"

namespace belay::gameplay {
namespace {

using namespace ui_kit;

struct Environment {
  const char* name;
  bool hasStars;
};

// The position in this table is the environment's index, which also picks the PrefabType it is
// registered under, so reordering the rows changes which scenery a level gets.
constexpr Environment kEnvironments[kEnvironmentCount] = {{"meadow"},     {"forest"},      {"canyon"}, {"glacier"},
                                                          {"dusk", true}, {"night", true}, {"volcano"}};

// From the environment's position, the middle of the board, up to the top of the cliff, in world units.
constexpr float kWallTop = 24;
constexpr float kWidestWall = 39;

// Runs the cliff down off the screen, and out to its sides unless the screen is wide.
class WallFit : public Component {
  void OnLateUpdate() override {
    const Rect visible = Camera::Main().VisibleRect();
    // The height runs from the wall's pivot at its top down to the lower edge of the view: a top
    // at 24 and a view bottom at -20 give 44. The width stops growing at kWidestWall.
    const Vec2 size(std::min(visible.Size().x + 1.6f, kWidestWall), GetNode().GlobalPosition().y - visible.min.y);
    // The node itself is scaled by kArtScale, so the world size is divided by it here to come out
    // right on screen.
    GetNode().Sized(size / kArtScale);
  }
};

void BuildEnvironment(Node& root, int index) {
  const auto add = [&](Node& parent, const char* piece) -> Node& {
    return AddImage(parent, EnvironmentSprite(index, piece)).GetNode();
  };

  Node& back = root.AddCanvas("Sky", SortingLayer::Background, 0);
  add(back, "sky").Stretched().Get<Image>()->preserveAspect = false;
  if (kEnvironments[index].hasStars) AddImage(back, "environments/stars", {2016, 974}).GetNode().Docked(kTop);
  add(back, "prop").At(kTopRight, -300, -380).Scaled(0.7f);
  Node& cloud = add(back, "cloud").At(kTopLeft, 160, -390);
  // The first and last keys are equal, so the drift repeats without a jump.
  Animate(cloud, Clip("Drift").MoveX(cloud, {{0, -40}, {10, 60}, {20, -40}}).Looping());

  add(root, "wall")
      .Pivoted(kTop)
      .At(0, kWallTop)
      .Scaled(kArtScale)
      .SortedAt(SortingLayer::Background, 1)
      .Add<WallFit>();

  Node& front = root.AddCanvas("Ground", SortingLayer::Background, 2);
  add(front, "ground").Docked(kBottom, 0, -50);
  add(front, "left").Docked(kBottomLeft, -130, 190);
  add(front, "right").Docked(kBottomRight, 130, 190);
}

}  // namespace

// The index is not checked against the table; callers must pass 0 up to kEnvironmentCount - 1.
const char* EnvironmentName(int environment) { return kEnvironments[environment].name; }

std::string EnvironmentSprite(int environment, std::string_view piece) {
  return fmt::format("environments/{}_{}", EnvironmentName(environment), piece);
}

void RegisterEnvironmentViews() {
  for (int index = 0; index < kEnvironmentCount; ++index) {
    // PrefabType needs an enumerator named Environment0, Environment1 and so on for each index.
    // The builder captures the index by value because it outlives the loop.
    Factory::Register(ParseEnum<PrefabType>(fmt::format("Environment{}", index)).value(),
                      [index](Node& root) { BuildEnvironment(root, index); });
  }
}

}  // namespace belay::gameplay
