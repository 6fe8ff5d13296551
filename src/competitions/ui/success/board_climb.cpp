#include "competitions/ui/success/board_climb.h"

#include "competitions/tournament/tournament_data_helper.h"
#include "competitions/tournament/tournament_helper.h"
#include "framework/audio/audio_manager.h"

namespace belay::competitions {
namespace {

// Moments of the sequence. They all come later by the multiplier's delay when its card is playing.
constexpr float kMultiplierDelay = 0.4f;
constexpr float kTrophyDelay = 0.9f;
constexpr float kScaleUpDelay = 1;
constexpr float kMoveStartTime = 1.2f;
constexpr float kUpdateRankDelay = 2;

constexpr float kScaleUpDuration = 0.5f;
constexpr float kMoveDuration = 2;
constexpr float kOpenNewDuration = 0.5f;
constexpr float kScaleDownDuration = 0.5f;

// When nobody is passed.
constexpr float kCollectDelay = 0.2f;
constexpr float kHoldDuration = 1.5f;

constexpr float kLiftedScale = 1.15f;
constexpr float kLandedScale = 0.95f;
constexpr float kRowMargin = 16;

}  // namespace

void BoardClimb::Prepare() {
  Stop();
  board->Show(true);
  const int old = board->entries.prevUserIndex;
  CellData& oldRow = board->entries.RowAt(old);
  oldRow.isVacant = true;
  board->List().Reload();
  board->JumpToSpecificCell(old, 0);
  floatingRow->UpdateUIForPrepare(oldRow);
  floatingRow->GetNode().Scaled(1);
  PlaceFloatingRow(DepthOf(old) - board->List().Offset());
}

void BoardClimb::PlayLeaderboardAnimation(bool isMultiplied, Action onCollect) {
  const float delay = isMultiplied ? kMultiplierDelay : 0;
  const int now = board->entries.newUserIndex;
  const int old = board->entries.prevUserIndex;
  Node& row = floatingRow->GetNode();

  const Sequence climb(_motion);
  climb.Insert(delay + kScaleUpDelay, TweenScale(row, kLiftedScale, kScaleUpDuration).SetEase(Ease::OutBack));
  climb.InsertCallback(delay + kTrophyDelay, [] {
    const bool weekly = TournamentHelper::GetActiveTournamentType() == TournamentType::Tournament3;
    AudioManager::PlayAudio(weekly ? AudioType::x2Fly : AudioType::TournamentBadgeFly);
  });
  if (old == now + 1) {
    climb.InsertCallback(delay + kTrophyDelay + kCollectDelay, std::move(onCollect));
    climb.AppendCallback([this, now] { ShowOnFloatingRow(now); }).AppendInterval(kHoldDuration);
  } else {
    climb.InsertCallback(delay + kMoveStartTime, std::move(onCollect));
    climb.InsertCallback(delay + kMoveStartTime, [this] { MoveFloatingRow(); });
    climb.InsertCallback(delay + kUpdateRankDelay, [this] { RenumberPassedRows(); });
    // The old place closes only as the new one opens, so that the rows passed move down one each while those below
    // stay put: closed before, it would draw the next row up under the lifted one.
    climb.Insert(delay + kUpdateRankDelay, Resize(old, kClimbRowHeight, 0, kOpenNewDuration));
    climb.Insert(delay + kUpdateRankDelay, Resize(now, 0, kClimbRowHeight, kOpenNewDuration));
    // The row lands just as it arrives.
    climb.AppendInterval(kMoveStartTime + kMoveDuration - kUpdateRankDelay - kOpenNewDuration - kScaleDownDuration / 2);
  }
  climb.Append(TweenScale(row, kLandedScale, kScaleDownDuration).SetEase(Ease::InBack));
  climb.OnComplete([this] { floatingRow->OnScrollAnimComplete(); });
}

void BoardClimb::Stop() { _motion.Renew(); }

// The padding makes up the difference, so that the list keeps its length and the rows above stay where they are.
Tween BoardClimb::Resize(int rankingIndex, float from, float to, float duration) {
  const auto setSize = [this, rankingIndex](float size) {
    board->List().bottomPadding += std::exchange(board->entries.RowAt(rankingIndex).Size, size) - size;
  };
  return TweenFloat(_motion, from, to, duration, setSize).SetEase(Ease::InOutSine);
}

void BoardClimb::MoveFloatingRow() {
  const int now = board->entries.newUserIndex;
  const int old = board->entries.prevUserIndex;
  const RecyclingList& list = board->List();
  // Each is the list's offset and the row's depth in view. Near the top the list stops and the row goes on alone.
  const Vec2 from(list.Offset(), -floatingRow->GetNode().position.y);
  const float endOffset = std::clamp(DepthOf(now) - list.GetNode().Size().y / 2, 0.0f, list.MaxOffset());
  const Vec2 to(endOffset, DepthOf(now) - endOffset);

  TweenFloat(_motion, 0, 1, kMoveDuration, [=, this](float progress) {
    const Vec2 place = Lerp(from, to, progress);
    board->List().SetOffset(place.x);
    PlaceFloatingRow(place.y);
    // The old row's index is one beyond its place, as the new row counts too.
    const int index = static_cast<int>(Lerp(static_cast<float>(old), static_cast<float>(now), progress));
    ShowOnFloatingRow(std::min(index, old - 1));
  }).SetEase(Ease::InOutSine);
}

void BoardClimb::ShowOnFloatingRow(int rankingIndex) {
  floatingRow->UpdateUI(rankingIndex + 1, board->entries.RowAt(rankingIndex).Data.Progress,
                        TournamentDataHelper::GetEndInfo(rankingIndex));
}

void BoardClimb::RenumberPassedRows() {
  for (int index = board->entries.newUserIndex + 1; index < board->entries.prevUserIndex; ++index) {
    CellData& row = board->entries.RowAt(index);
    row.Order = index + 1;
    row.Prize = TournamentDataHelper::GetEndInfo(index);
  }
  board->List().Reload();
}

float BoardClimb::DepthOf(int rankingIndex) const {
  return board->List().PositionOf(board->entries.listIndexes[rankingIndex]) + kClimbRowHeight / 2;
}

void BoardClimb::PlaceFloatingRow(float depthInView) { floatingRow->GetNode().position.y = -depthInView; }

BoardClimb& AddBoardClimb(Node& parent) {
  auto& climb = parent.Add<BoardClimb>();
  climb.board = AddLeagueBoard(parent, kRowMargin);
  climb.board->List().draggable = false;
  climb.floatingRow = AddLeaderboardRow(parent);
  climb.floatingRow->GetNode().Named("FloatingRow").At(kTop, 0, 0).FullWidth(kRowMargin);
  return climb;
}

}  // namespace belay::competitions
