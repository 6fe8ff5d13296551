/*
 * Shows a bundle of rewards, optionally after a chest has flown in, and hands the amounts over as
 * the collected items land. Prepare reads the bundle and creates a Handover for the show, then
 * LayOut places the items, either directly or when FlyIn's flight is over. OnCollect detaches the
 * Handover from the screen and lets the flying items release their shares through it. The screen
 * can thus be shown again while items of the last show are still in the air.
 */
#include "meta/presentation/reward_screen.h"

#include "engine/core/routine.h"
#include "framework/audio/audio_manager.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/scenes/scene_handler.h"
#include "live_events/multipliers/multiplier_manager.h"
#include "meta/presentation/curved_collect.h"
#include "ui_kit/kit.h"

namespace belay::meta {
namespace {

constexpr float kStartOffsetDelay = 0.2f;
constexpr float kOriginFlightSeconds = 0.5f;
constexpr float kOriginSpawnDuration = 0.35f;
constexpr float kTransitionSeconds = 0.4f;

const char* TitleOf(RewardScreenType type) {
  switch (type) {
    case RewardScreenType::SubscriptionWeeklyRewards: return "Weekly Gift!";
    case RewardScreenType::SubscriptionLimited:
    case RewardScreenType::SubscriptionLifeTime: return "Thank You!";
    case RewardScreenType::SeasonalEventChristmas:
    case RewardScreenType::SeasonalEventValentines: return "Season's Prize!";
    default: return "Rewards!";
  }
}

// Centred rows of even length, which grow denser as they fill.
struct SlotLayout {
  // One or two items get a fixed wide pitch. Four items sit in two columns but keep the pitch of
  // three, so they are no larger than in a row of three.
  explicit SlotLayout(int count)
      : count(count),
        columns(count == 4    ? 2
                : count <= 9  ? 3
                : count <= 12 ? 4
                              : 6),
        pitch(count <= 2 ? 500 : ui_kit::kContentWidth / static_cast<float>(std::max(columns, 3))) {}

  // Works in half pitches around the centre. With 5 items in 3 columns, index 4 is second in a row
  // of two: x is 2 - 1 = 1 and y is 1 - 2 = -1, so it sits half a pitch from the centre each way.
  Vec2 PlaceOf(int index) const {
    const int row = index / columns;
    const int inRow = std::min(columns, count - row * columns);
    return Vec2(2 * (index % columns) - (inRow - 1), (count - 1) / columns - 2 * row) * (pitch / 2);
  }

  int count;
  int columns;
  // Must stay declared after columns, since members are initialised in that order and this one
  // reads it.
  float pitch;
};

}  // namespace

// What one show owes. It outlives the show, as the flights do, but not the scene.
class RewardScreen::Handover : public Object {
 public:
  Handover(RewardScreenType type, const std::vector<RewardData>& rewards, Action onComplete)
      : _type(type), _itemsLeft(rewards.size()), _onComplete(std::move(onComplete)) {
    for (const RewardData& reward : rewards) _held[reward.Type] = reward.Amount;
    SceneHandler::OnSceneUnload.Subscribe(this, [this](SceneType) { Finish(); });
  }

  // Capped by what is still held, so partial landings cannot release more than the reward. With
  // 100 held, two calls for 60 release 60 and then 40.
  void Release(InventoryItemType kind, int amount) {
    if (const int share = std::min(amount, _held[kind]); share > 0) {
      _held[kind] -= share;
      InventoryHelper::ReduceDelayed(kind, share);
    }
  }

  void OnItemComplete(InventoryItemType kind) {
    // Whatever the partial landings have not released goes now, so the item's full amount is
    // handed over once it is done.
    Release(kind, _held[kind]);
    // Dividing by one refreshes the gage.
    if (_type == RewardScreenType::StarCollection && kind == InventoryItemType::X2Multiplier) {
      live_events::MultiplierManager::UpdateDividerOnStart(1);
    }
    if (--_itemsLeft == 0) Finish();
  }

  void Finish() {
    // The last landing, a scene unload, a newer show and a collect without flights can all end up
    // here. The flag is set before any callback runs, so the first call does the work and later or
    // nested ones return.
    if (std::exchange(_finished, true)) return;
    for (const auto& [kind, amount] : _held) Release(kind, amount);
    // First, as the completion may deposit the next bundle.
    RewardScreenHelper::ResetRewardData(_type);
    InvokeOnce(_onComplete);
  }

 private:
  RewardScreenType _type;
  std::map<InventoryItemType, int> _held;
  size_t _itemsLeft;
  Action _onComplete;
  bool _finished = false;
};

void RewardScreen::PrepareOnce() {
  button->AddListener(this, [this] { OnCollect(); });
}

void RewardScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  AudioManager::PlayAudio(AudioType::RewardScreenOpen);
  const auto& given = ParametersAs<RewardScreenParameters>(parameters);
  const auto bundle = RewardScreenHelper::GetRewardData(given.rewardScreenType).value_or(std::vector<RewardData>());
  const std::vector<RewardData> rewards = RewardScreenHelper::OrderRewards(RewardDataExtensions::Simplify(bundle));
  const auto displaced =
      std::exchange(_handover, std::make_shared<Handover>(given.rewardScreenType, rewards, given.onComplete));
  _onClaimClick = given.onClaimClick;
  title->SetText(TitleOf(given.rewardScreenType));
  slots->DestroyChildren();
  _createdItems.clear();
  SetCollecting(false);
  const std::optional<views::CurvedCollectParameters> flight = RewardScreenHelper::TryGetOrigin();
  flight ? FlyIn(*flight, rewards) : LayOut(rewards, false);
  // Left to the end because it resets the stored rewards of the old show's type, which may be the
  // type just read, and runs a callback that may show this screen again.
  if (displaced) displaced->Finish();
}

void RewardScreen::FlyIn(views::CurvedCollectParameters flight, const std::vector<RewardData>& rewards) {
  _chest = flight.StartingFrom;
  _chest->SetParent(*origin);
  flight.GoingTo = origin;
  // With no template to copy, the chest itself flies.
  if (!flight.spawnPrefab && flight.spawnPrefabs.empty()) flight.SpawnInstance = false;
  if (flight.MovementDuration <= 0) flight.MovementDuration = kOriginFlightSeconds;
  const auto open = [this, rewards, show = Owner(_handover.get())] {
    // A chest that flew itself was moved to the runner canvas, so it is brought back under the
    // screen. It may also have been destroyed on landing, hence the test.
    if (_chest) _chest->SetParent(*origin);
    CallAfter(
        show, kOriginSpawnDuration, [this, rewards] { LayOut(rewards, true); }, TimeBase::Real);
  };
  CurvedCollect::Build(std::move(flight), {}, open)
      .SetSizeCurve(Curve::Constant(1), views::SizeCurveType::Dependent)
      .Play();
}

void RewardScreen::LayOut(const std::vector<RewardData>& rewards, bool withTransition) {
  confetti->Play();
  if (withTransition) AudioManager::PlayAudio(AudioType::GrandPrize);
  if (rewards.empty()) ui_kit::AddHero(*slots, "icons/star");
  const SlotLayout layout(static_cast<int>(rewards.size()));
  const Sequence transition(_handover.get());
  for (int i = 0; i < layout.count; ++i) {
    RewardScreenItem& item = *_createdItems.emplace_back(AddRewardScreenItem(*slots, rewards[i], layout.pitch * 0.86f));
    // The first booster sets off together with the coins.
    const int turn = i > 0 && rewards[0].Type == InventoryItemType::Currency1 ? i - 1 : i;
    // With Currency1 in front, the first four delays are 0, 0, 0.2 and 0.4 seconds; otherwise they
    // are 0, 0.2, 0.4 and 0.6.
    item.startDelay = kStartOffsetDelay * static_cast<float>(turn);
    item.GetNode().At(layout.PlaceOf(i));
    if (!withTransition) continue;
    item.GetNode().SetGlobalPosition(origin->GlobalPosition());
    transition.Join(TweenPosition(item.GetNode(), layout.PlaceOf(i), kTransitionSeconds).SetEase(Ease::OutBack));
  }
  // The button stays hidden until the items have reached their places, so collecting cannot start
  // in the middle of the transition.
  if (!withTransition) return SetCollecting(true);
  transition.OnComplete([this] { SetCollecting(true); });
}

void RewardScreen::SetCollecting(bool canCollect) { button->GetNode().SetActive(canCollect); }

void RewardScreen::OnCollect() {
  // The callbacks may show this screen again, so this show is wound up before any of them runs.
  const std::shared_ptr<Handover> handover = std::move(_handover);
  const bool flies = SceneHandler::GetCurrentScene() == SceneType::Menu && !_createdItems.empty();
  const auto items = std::exchange(_createdItems, {});
  // The items leave the screen's hierarchy before it is hidden, so that hiding it does not take
  // them along.
  if (flies) {
    for (const auto& item : items) item->GetNode().SetParent(CurvedCollectRunnerHelper::GetRunner());
  }
  SetCollecting(false);
  HideScreen();
  InvokeOnce(_onClaimClick);
  if (!flies) return handover->Finish();
  // Each closure holds a share of the handover, which keeps it alive after the screen has let go
  // of it.
  for (const auto& item : items) {
    const InventoryItemType kind = item->rewardData.Type;
    item->Move([handover, kind](int amount) { handover->Release(kind, amount); },
               [handover, kind] { handover->OnItemComplete(kind); });
  }
}

void RewardScreen::HideScreen(const std::string& source) {
  if (_chest) _chest->SetActive(false);
  BaseScreen::HideScreen(source);
}

}  // namespace belay::meta
