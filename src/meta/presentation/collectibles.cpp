/*
 * Holds the collectibles waiting in the scene and sends them off together, each after its own
 * delay. CollectibleExists starts the flights and keeps the completion, which
 * UnregisterCollectible later runs. A currency collectible flies as a stream of copies and reports
 * each landing and the last one through its events.
 */
#include "meta/presentation/collectibles.h"

#include "engine/core/routine.h"
#include "framework/audio/audio_manager.h"
#include "meta/presentation/curved_collect.h"

namespace belay::meta {
namespace {

struct Registry {
  std::vector<Handle<CollectibleBase>> collectibles;
  Action flowAction;
};

Registry& State() {
  static Registry registry;
  return registry;
}

}  // namespace

void CurrencyCollectible::GoToTarget() {
  // With no amount set the label stays as it is, but the copies still fly.
  if (_collectibleAmount > 0) {
    if (collectibleTextAnimation) collectibleTextAnimation->Play("Show");
    if (collectibleAmountText) collectibleAmountText->SetText(fmt::format("+{}", _collectibleAmount));
  }
  AudioManager::PlayAudio(AudioType::StarCollectionItemFlow);
  flight.StartingFrom = GetNode();
  // The copies may land after the collectible itself is gone.
  const Handle<CurrencyCollectible> self = this;
  CurvedCollect::Build(
      flight,
      [self] {
        if (self) self->onSingleComplete.Raise();
      },
      [self] {
        if (self) self->onSequenceComplete.Raise();
      })
      .Play();
}

float CurrencyCollectible::GetTotalTime() const {
  // The last copy leaves count - 1 cooldowns after the first: 5 copies at 0.1 add 0.4.
  return startDelay + flight.MovementDuration + flight.cooldown * static_cast<float>(flight.count - 1);
}

void CollectibleHelper::RegisterCollectible(CollectibleBase& collectible) {
  State().collectibles.emplace_back(collectible);
}

void CollectibleHelper::UnregisterCollectible(CollectibleBase& collectible) {
  std::erase(State().collectibles, Handle<CollectibleBase>(collectible));
  if (State().collectibles.empty()) Invoke(State().flowAction);
}

bool CollectibleHelper::CollectibleExists(Action onComplete) {
  // Handles whose collectible is gone equal the empty handle and are dropped, so they do not count
  // below.
  std::erase(State().collectibles, Handle<CollectibleBase>());
  // The completion is neither kept nor run here, so on false the caller has to go on by itself.
  if (State().collectibles.empty()) return false;
  State().flowAction = std::move(onComplete);
  // The list is emptied before the flights start, so a later call does not send the same ones
  // again.
  for (const Handle<CollectibleBase>& each : std::exchange(State().collectibles, {})) {
    CallAfter(
        each, each->startDelay, [each] { each->GoToTarget(); }, TimeBase::Real);
  }
  return true;
}

}  // namespace belay::meta
