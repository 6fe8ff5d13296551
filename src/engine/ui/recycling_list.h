#pragma once

#include <map>
#include <string>

#include "engine/ui/scroll_view.h"

namespace belay::inline engine {

class RecyclingList;

class ListSource {
 public:
  virtual int GetNumberOfCells() = 0;
  virtual float GetCellViewSize(int index) = 0;
  // Takes a cell with RecyclingList::TakeCell and makes it show that entry.
  virtual Node& GetCellView(RecyclingList& list, int index) = 0;

 protected:
  ~ListSource() = default;
};

// A scroll view over entries of any heights, top to bottom, of which only those in sight have a cell.
// Heights are read anew in every frame, so an entry opens or closes by changing what its source answers.
class RecyclingList : public ScrollView {
 public:
  struct Jump {
    // Where in the view the entry comes to rest, and which point of the entry: 0 is the top and 1 the bottom.
    float viewFraction = 0;
    float cellFraction = 0;
    float duration = 0;
    Ease ease = Ease::InOutSine;
    Action onComplete;
  };

  float spacing = 0;
  float topPadding = 0;
  float bottomPadding = 0;
  // Cells this far out of sight are kept too, for those that draw beyond their rectangle.
  float lookAhead = 0;

  template <class Source>
  void SetSource(Source& source) {
    _source = &source;
    _sourceLife = source;
  }

  // Asks for every cell in sight again. The offset stays, as far as it can.
  void Reload();
  // With no duration it completes inside the call.
  void JumpTo(int index, Jump jump);

  // An idle cell of that kind, or a new one, which is as wide as the list when the builder runs.
  Node& TakeCell(const std::string& kind, const Node::Builder& builder);
  // Null when the entry is out of sight.
  Node* CellAt(int index) const;
  int CellCount() const { return static_cast<int>(_shown.size()); }
  // From the top of the content to the top of the entry.
  float PositionOf(int index) const;

 protected:
  void OnLateUpdate() override { Refresh(); }

 private:
  void Measure();
  void Refresh();
  int EntryCount() const { return static_cast<int>(_tops.size()) - 1; }
  float HeightOf(int index) const { return _tops[index + 1] - _tops[index] - spacing; }

  ListSource* _source = nullptr;
  Owner _sourceLife;
  // One for each entry, and one for the end.
  std::vector<float> _tops{0};
  std::map<int, Handle<Node>> _shown;
  std::multimap<std::string, Handle<Node>> _cellsByKind;
};

RecyclingList& AddRecyclingList(Node& parent);

}  // namespace belay::inline engine
