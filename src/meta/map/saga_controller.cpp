#include "meta/map/saga_controller.h"

#include "engine/core/routine.h"
#include "framework/scenes/scene_handler.h"
#include "gameplay/progress/level_helper.h"

namespace belay::meta {
namespace {

using gameplay::LevelHelper;

constexpr int kCurrentIndex = SagaController::UPPER_LEVEL_COUNT - 1;
// How far down the view the current cell rests, and how much higher it starts after a win.
constexpr float kRestFraction = 0.59f;
constexpr float kAfterWinRise = 0.09f;
constexpr float kAnimationSeconds = 0.5f;
// In list units, from the bottom of the view (the foot of the Play button) to the current cell's middle: enough for
// the level below it, tag and tick included, to stay clear of the Play button and its tag on a short display.
constexpr float kLeastRestHeight = 1300;
// Room below the first level, so that it can be scrolled up clear of the Play button.
constexpr float kFirstLevelClearance = 300;

// Unlike the flow's own test, this counts a challenge level too.
bool HasJustWon() { return SceneHandler::GetSceneLoadParameter<bool>(SceneLoadParametersKeys::AfterWin); }

float RestFraction(const RecyclingList& list) {
  return std::min(kRestFraction, 1 - kLeastRestHeight / list.GetNode().Size().y);
}

}  // namespace

void SagaController::OnStart() {
  Track::isLevelBatchAnimationApplied = false;
  const int current = LevelHelper::GetLevelIndex();
  for (int level = current + kCurrentIndex; level >= std::max(current - LOWER_LEVEL_COUNT, 1); --level) {
    _data.push_back({level, level - current, LevelHelper::GetLevelType(level)});
  }
  // The first levels have too few below them to reach their place.
  scroller->bottomPadding =
      std::max(static_cast<float>(std::max(3 - current, 0)) * Track::kHeight, kFirstLevelClearance);
  scroller->SetSource(*this);
  scroller->JumpTo(kCurrentIndex, {.viewFraction = RestFraction(*scroller) - (HasJustWon() ? kAfterWinRise : 0),
                                   .cellFraction = 0.5f});
  playButton->UpdateVisuals();
  if (!HasJustWon()) return;
  _activeLevelTrack = scroller->CellAt(kCurrentIndex)->Get<Track>();
  _activeLevelTrack->PrepareForProgressAnimation(1);
}

Node& SagaController::GetCellView(RecyclingList& list, int index) {
  Node& cell = list.TakeCell("Track", BuildTrack);
  cell.Get<Track>()->Prepare(_data[index].levelId, _data[index].diff, _data[index].levelType);
  return cell;
}

void SagaController::PlayProgressAnimation(Action onComplete) {
  playButton->PlayProgressAnimation();
  scroller->JumpTo(kCurrentIndex, {RestFraction(*scroller), 0.5f, kAnimationSeconds, Ease::OutExpo});
  if (_activeLevelTrack) _activeLevelTrack->PlayProgressAnimation(0, kAnimationSeconds);
  CallAfter(
      this, kAnimationSeconds, [onComplete] { Invoke(onComplete); }, TimeBase::Real);
}

void SagaProgressFlowItem::Process(Action onComplete) {
  HasJustWon() ? SagaController::Instance()->PlayProgressAnimation(std::move(onComplete)) : Invoke(onComplete);
}

SagaController& AddLevelMap(Node& parent, float top, float bottom) {
  Node& frame = parent.AddChild("LevelMap").Stretched({.top = top, .bottom = bottom});
  auto& map = frame.Add<SagaController>();
  map.scroller = AddRecyclingList(frame);
  map.scroller->lookAhead = map.scroller->topPadding = Track::kHeight / 2;
  // Larger than its frame by as much as it is scaled down.
  Node& list = map.scroller->GetNode().Stretched().Scaled(Track::kMapZoom);
  list.anchorMin = Vec2(0.5f - 0.5f / Track::kMapZoom);
  list.anchorMax = Vec2(0.5f + 0.5f / Track::kMapZoom);
  map.anchorRing = AddImage(frame, "board/flag_peg", Vec2(110)).GetNode().At(kTop, 0, 0);
  return map;
}

}  // namespace belay::meta
