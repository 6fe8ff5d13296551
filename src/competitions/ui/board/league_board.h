#pragma once

#include "competitions/ui/board/board_entries.h"
#include "engine/ui/recycling_list.h"

namespace belay::competitions {

// The running league as a list, of which only the rows in sight have a view.
class LeagueBoard : public Component, public ListSource {
 public:
  explicit LeagueBoard(RecyclingList& list);

  // The list follows a change of size by itself; anything else needs a reload.
  BoardEntries entries;

  // For a climb, the player has two rows.
  void Show(bool forClimb);
  // Brings the row with that ranking index to the middle.
  void JumpToSpecificCell(int rankingIndex, float scrollTime);
  RecyclingList& List() const { return *_list; }

  int GetNumberOfCells() override { return static_cast<int>(entries.cells.size()); }
  float GetCellViewSize(int index) override { return entries.cells[index].Size; }
  Node& GetCellView(RecyclingList& list, int index) override;

 protected:
  void OnAttach() override { _list->SetSource(*this); }

 private:
  Handle<RecyclingList> _list;
};

// Fills the parent. The rows keep that far from its sides.
LeagueBoard& AddLeagueBoard(Node& parent, float margin);

}  // namespace belay::competitions
