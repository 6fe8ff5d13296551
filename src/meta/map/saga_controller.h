#pragma once

#include "engine/ui/recycling_list.h"
#include "meta/flow/flow_item.h"
#include "meta/map/menu_play_button.h"
#include "meta/map/track.h"

namespace belay::meta {

// The level map: a rope of cells around the player's level.
class SagaController : public Component, public ListSource {
 public:
  static constexpr int LOWER_LEVEL_COUNT = 10;
  static constexpr int UPPER_LEVEL_COUNT = 50;

  Handle<RecyclingList> scroller;
  Handle<MenuPlayButton> playButton;
  // The ring at the top from which the rope hangs. A plate is gone before it reaches it.
  Handle<Node> anchorRing;

  static Handle<SagaController> Instance() { return _instance; }

  // Moves on from the level just won.
  void PlayProgressAnimation(Action onComplete);

  int GetNumberOfCells() override { return static_cast<int>(_data.size()); }
  float GetCellViewSize(int) override { return Track::kHeight; }
  Node& GetCellView(RecyclingList& list, int index) override;

 protected:
  void OnCreate() override { _instance = this; }
  void OnStart() override;

 private:
  struct SagaData {
    int levelId;
    int diff;
    gameplay::LevelType levelType;
  };

  static inline constinit Handle<SagaController> _instance;

  // Top first.
  std::vector<SagaData> _data;
  Handle<Track> _activeLevelTrack;
};

class SagaProgressFlowItem : public IFlowItem {
 public:
  void Process(Action onComplete) override;
};

// Spans the parent's height but for the margins. Set its play button.
SagaController& AddLevelMap(Node& parent, float top, float bottom);

}  // namespace belay::meta
