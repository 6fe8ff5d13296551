/*
 * Assembles a landscape from sprites added from back to front: a sky stretched over the parent,
 * two drifting clouds, then land and trees docked to the bottom.
 */
#include "ui_kit/scenery.h"

#include "engine/render/image.h"
#include "ui_kit/clips.h"

namespace belay::ui_kit {

Node& AddMountainScenery(Node& parent) {
  Node& scenery = parent.AddChild("Scenery").Stretched();
  Image& sky = AddImage(scenery, "scenery/sky");
  sky.preserveAspect = false;
  sky.GetNode().Stretched();

  // The drift ends where it began, at -50, so its loop has no jump. Periods of 17 and 23 keep the
  // two clouds out of step: together they repeat only after 391 seconds.
  const auto addCloud = [&](const char* sprite, Vec2 anchor, Vec2 place, float period) {
    Node& cloud = AddImage(scenery, sprite).GetNode().At(anchor, place.x, place.y);
    Animate(cloud, Clip("Drift").MoveX(cloud, {{0, -50}, {period / 2, 50}, {period, -50}}).Looping());
  };
  addCloud("scenery/cloud_1", kTopLeft, {170, -480}, 17);
  addCloud("scenery/cloud_2", kTopRight, {-150, -720}, 23);

  AddImage(scenery, "scenery/mountains").GetNode().Docked(kBottom, 0, 190);
  AddImage(scenery, "scenery/hills").GetNode().Docked(kBottom);
  AddImage(scenery, "scenery/trees_left").GetNode().Docked(kBottomLeft, -70, 330);
  AddImage(scenery, "scenery/trees_right").GetNode().Docked(kBottomRight, 70, 330);
  return scenery;
}

}  // namespace belay::ui_kit
