#include "live_events/multipliers/multiplier_collectibles.h"
#include "live_events/multipliers/multiplier_manager.h"
#include "ui_kit/kit.h"

namespace belay::views {

using live_events::FactorText;
using live_events::MultiplierManager;

using namespace ui_kit;

MultiplierGageVisual& AddMultiplierGage(Node& parent) {
  constexpr float kHubY = -14;
  Node& root = parent.AddChild("MultiplierGage").Sized(Vec2(230));
  auto& gage = root.Add<MultiplierGageVisual>();
  AddImage(root, "multipliers/dial").GetNode().At(0, kHubY + 25);
  gage.gageImage = AddImage(root, "multipliers/needle").GetNode().Pivoted({0.5f, 0.2f}).At(0, kHubY).Rotated(90);
  Node& plate = AddImage(root, InHue("kit/tag", Hue::Purple), {200, 84}).GetNode().At(0, -78);
  gage.multiplierText = AddText(plate, "", Outlined(62), {170, 76}).GetNode().Named("Factor").At(0, 6).Get<Text>();
  return gage;
}

Node& AddMapGage(Node& parent) {
  MultiplierGageVisual& visual = AddMultiplierGage(parent);
  Node& root = visual.GetNode();
  root.Add<MultiplierController>().gageVisual = visual;
  AddMultiplierTarget(root, meta::RewardTargetType::MultiplierGage);
  return root;
}

void AddMultiplierTarget(Node& node, meta::RewardTargetType type) {
  auto& target = node.Add<MultiplierTarget>(type);
  target.AddRect(node.AddChild("Landing").Sized(Vec2(130)), {InventoryItemType::X2Multiplier});
  Particles& sparkles = AddSparkleBurst(node, 170);
  target.targetAnimation = node.Add<Animator>().Add(Punch(node).At(0, [&sparkles] { sparkles.Play(); }).Named("Hit"));
}

MultiplierCollectible& AddMultiplierToken(Node& node, float size) {
  auto& token = node.Add<MultiplierCollectible>();
  token.startDelay = 0.2f;
  token.flight.MovementDuration = 0.6f;
  token.flight.movementCurve = {{0, 0}, {0.3f, -0.15f}, {1, 1, Ease::InQuad}};
  token.flight.spawnPrefab = [&token, size](Node& flyer) {
    Node& badge = PlateOf(AddBadge(flyer.Sized(Vec2(size)), FactorText(token.multiplyAmount), Hue::Purple, size));
    Animate(badge, Clip("Fly").Scale(badge, {{0, 1}, {0.25f, 1.6f}, {0.6f, 0.9f}}));
  };
  return token;
}

}  // namespace belay::views
