/*
 * Flies multiplier tokens to the map's gage and makes the gage climb as they land. The gage shows
 * the total over a divider that starts as the total itself, so it opens at x1. A token flies to
 * whatever node is registered as the gage target, reports to MultiplierManager, and the manager's
 * onDivide event shrinks the divider. The builders at the end put these components on nodes, and
 * the gage must exist before a factor is reported, as a factor raised earlier finds no subscriber.
 */
#include "live_events/multipliers/multiplier_collectibles.h"

#include "engine/core/routine.h"
#include "framework/audio/audio_manager.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/services/haptic_manager.h"
#include "live_events/multipliers/multiplier_manager.h"
#include "meta/presentation/curved_collect.h"
#include "ui_kit/kit.h"
#include "views/multiplier_gage.h"

namespace belay::live_events {

using namespace ui_kit;
using views::FactorText;

namespace {

// Drives the map's gage, which starts at x1 and climbs as each factor is reported to it.
class MultiplierController : public Component {
 public:
  bool animationsEnabled = true;
  Handle<views::MultiplierGageVisual> gageVisual;

 protected:
  void OnCreate() override;

 private:
  void SetDivider(float divider);
  void Refresh();

  // Total over divider is what the gage shows. With a total of 6 and tokens of 2 and 3, the
  // divider goes 6, 3, 1 and the gage reads 1, 2, 6.
  float _multiplierDivider = 1;
  bool _isEventEnded = false;
};

void MultiplierController::OnCreate() {
  // A closed gage hides itself and subscribes to nothing, so later factors pass it by.
  if (!MultiplierManager::IsMultiplierGageOpen(false)) return GetNode().SetActive(false);
  // Follows the x2 item as it runs out and starts again.
  InventoryHelper::RegisterTracker(this, InventoryItemType::X2Multiplier, [this](int seconds) {
    // Lets through only the tick at 0 and the first one above 0 after it. The seconds in between
    // change no factor.
    if (seconds != 0 && !_isEventEnded) return;
    _isEventEnded = seconds == 0;
    Refresh();
  });
  // Without animations the divider stays 1 and the full total shows from the start.
  if (!animationsEnabled) return Refresh();

  MultiplierManager::onDivide.Subscribe(this, [this](float factor) { SetDivider(_multiplierDivider / factor); });
  MultiplierManager::onDividerMultiplyRequested.Subscribe(
      this, [this](float factor) { SetDivider(_multiplierDivider * factor); });
  SetDivider(MultiplierManager::GetTotalMultiplier());
}

void MultiplierController::SetDivider(float divider) {
  _multiplierDivider = divider;
  Refresh();
}

void MultiplierController::Refresh() {
  gageVisual->UpdateVisuals(MultiplierManager::GetTotalMultiplier() / _multiplierDivider, animationsEnabled);
}

}  // namespace

Node* MultiplierTarget::GetTargetRect(InventoryItemType itemType) {
  // Any type other than X2Button counts as the gage here, so for the x2 item one of the two kinds
  // accepts at any time and the other returns null.
  const bool isButton = type == meta::RewardTargetType::X2Button;
  const bool takesIt = itemType == InventoryItemType::X2Multiplier && isButton == MultiplierManager::IsX2Active();
  return takesIt ? GetFirstTargetRect() : nullptr;
}

void MultiplierTarget::OnSequenceComplete(InventoryItemType) {
  if (targetAnimation) targetAnimation->Play("Hit");
}

void MultiplierCollectible::GoToTarget() {
  if (isLevelBatch) GetNode().SetActive(false);
  const auto gage = meta::RewardTargetHelper::TryGetTarget(meta::RewardTargetType::MultiplierGage);
  flight.StartingFrom = GetNode();
  flight.GoingTo = gage.rect;
  meta::CurvedCollect::Build(flight)
      .SetOnSingleComplete([] { AudioManager::PlayAudio(AudioType::RewardBoostersHitToButton); })
      .SetOnSequenceComplete([self = Handle<MultiplierCollectible>(*this), gage] {
        if (self) self->OnTargetReached(gage);
      })
      .Play();
  CallAfter(this, startDelay, [] { AudioManager::PlayAudio(AudioType::x2Fly); });
}

// After a normal landing the token is no longer queued, so this second report divides nothing.
void MultiplierCollectible::OnDestroy() { MultiplierManager::OnCollectibleArriveOnTarget(*this); }

void MultiplierCollectible::OnTargetReached(const meta::FoundRewardTarget& gage) {
  MultiplierManager::OnCollectibleArriveOnTarget(*this);
  HitGage(gage);
}

void HitGage(const meta::FoundRewardTarget& gage) {
  if (gage.target) gage.target->OnSequenceComplete(InventoryItemType::X2Multiplier);
  HapticManager::Play(HapticType::Medium_Intensity);
}

Node& AddMapGage(Node& parent) {
  views::MultiplierGageVisual& visual = views::AddMultiplierGage(parent);
  Node& root = visual.GetNode();
  // Refresh uses gageVisual without a check, so it has to be set before OnCreate gets that far.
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
  // The curve dips to -0.15 at 0.3, so the badge draws back a little before it speeds to the
  // target.
  token.flight.movementCurve = {{0, 0}, {0.3f, -0.15f}, {1, 1, Ease::InQuad}};
  // The amount is read when the badge spawns, so callers may set multiplyAmount after this
  // returns. The size is copied because the parameter is gone by then.
  token.flight.spawnPrefab = [&token, size](Node& flyer) {
    Node& badge = PlateOf(AddBadge(flyer.Sized(Vec2(size)), FactorText(token.multiplyAmount), Hue::Purple, size));
    Animate(badge, Clip("Fly").Scale(badge, {{0, 1}, {0.25f, 1.6f}, {0.6f, 0.9f}}));
  };
  return token;
}

}  // namespace belay::live_events
