/*
 * Shows a long list with few cells, by handing those that scroll out of sight to entries that come
 * into it. Measure turns the source's sizes into running tops, and Refresh uses these to retire,
 * fetch and place cells. A retired cell is merely deactivated, which is how TakeCell knows it is
 * free.
 */
#include "engine/ui/recycling_list.h"

namespace belay::inline engine {

void RecyclingList::Reload() {
  for (const auto& [index, cell] : std::exchange(_shown, {})) cell->SetActive(false);
  Measure();
  SetOffset(Offset());
  Refresh();
}

void RecyclingList::JumpTo(int index, Jump jump) {
  Measure();
  float target = 0;
  if (EntryCount() > 0) {
    index = std::clamp(index, 0, EntryCount() - 1);
    // An entry at 500, 100 high, with both fractions 0.5 in a view of 400, gives 500 + 50 - 200 =
    // 350.
    target = _tops[index] + HeightOf(index) * jump.cellFraction - GetNode().Size().y * jump.viewFraction;
  }
  if (jump.duration > 0) {
    // Refresh comes first, so that the entry's cell exists when the callback looks for it.
    ScrollTo(target, jump.duration, jump.ease).OnComplete([this, onComplete = jump.onComplete] {
      Refresh();
      Invoke(onComplete);
    });
    return;
  }
  SetOffset(target);
  Refresh();
  Invoke(jump.onComplete);
}

Node& RecyclingList::TakeCell(const std::string& kind, const Node::Builder& builder) {
  const auto [first, last] = _cellsByKind.equal_range(kind);
  // Inactive means free: a shown cell that other code deactivates could be given to a second
  // entry.
  const auto idle = std::find_if(first, last, [](const auto& entry) { return !entry.second->IsActive(); });
  if (idle != last) {
    idle->second->SetActive(true);
    return *idle->second;
  }
  Node& cell = Content().Build(kind, [&](Node& node) { builder(node.At(kTop, 0, 0).FullWidth()); });
  _cellsByKind.emplace(kind, cell);
  return cell;
}

Node* RecyclingList::CellAt(int index) const {
  const auto entry = _shown.find(index);
  return entry != _shown.end() ? entry->second.Get() : nullptr;
}

float RecyclingList::PositionOf(int index) const { return _tops[std::clamp(index, 0, EntryCount())]; }

void RecyclingList::Measure() {
  const int count = _source && _sourceLife.IsAlive() ? _source->GetNumberOfCells() : 0;
  _tops.assign(1, topPadding);
  // Sizes 50 and 30 with a top padding of 10 and a spacing of 5 give tops 10, 65 and 100.
  for (int i = 0; i < count; ++i) _tops.push_back(_tops.back() + _source->GetCellViewSize(i) + spacing);
  Content().sizeDelta.y = _tops.back() - (count > 0 ? spacing : 0) + bottomPadding;
}

void RecyclingList::Refresh() {
  Measure();
  const auto entryAt = [&](float depth) {
    // The last top at or above the depth: with tops 10, 65 and 100, a depth of 70 finds entry 1.
    return static_cast<int>(std::ranges::upper_bound(_tops, depth) - _tops.begin()) - 1;
  };
  const int first = std::max(entryAt(Offset() - lookAhead), 0);
  // An empty list gives -1, so the loop below does not run.
  const int last = std::min(entryAt(Offset() + GetNode().Size().y + lookAhead), EntryCount() - 1);

  std::erase_if(_shown, [&](const auto& entry) {
    const bool outOfSight = entry.first < first || entry.first > last;
    if (outOfSight) entry.second->SetActive(false);
    return outOfSight;
  });
  for (int index = first; index <= last; ++index) {
    if (!_shown.contains(index)) _shown.emplace(index, _source->GetCellView(*this, index));
    Node& cell = *_shown[index];
    cell.sizeDelta.y = HeightOf(index);
    cell.position.y = -_tops[index] - cell.sizeDelta.y * (1 - cell.pivot.y);
    cell.BringToFront();
  }
}

RecyclingList& AddRecyclingList(Node& parent) { return parent.AddChild("List").Add<RecyclingList>(); }

}  // namespace belay::inline engine
