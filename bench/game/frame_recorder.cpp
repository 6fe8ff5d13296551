/*
 * Pairs the frame times that the driver measures with what happened in each frame: event handlers
 * fill the current frame as a step runs, settling closes it, and Take joins the two lists by
 * index.
 */
#include "frame_recorder.h"

#include <utility>

#include "engine/platform/application.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "framework/screens/screen_manager.h"

namespace belay::bench {

FrameRecorder::FrameRecorder(driver::Driver& game) : _game(game) {
  // Drops the times of steps taken before this recorder, which would shift every later time
  // against its frame.
  _game.TakeFrameTimes();
  Scenes::OnLoaded.Subscribe(this, [this](const std::string& name) { _current.scene = name; });
  ScreenManager::OnScreenOpened.Subscribe(this, [this](ScreenType type) { _current.screen = EnumName(type); });
  // Raised within the step, so within the time that the driver takes.
  Application::OnSettled.Subscribe(this, [this] {
    Renderer::BuildFrame();
    _frames.push_back(std::exchange(_current, {}));
  });
}

std::vector<Frame> FrameRecorder::Take() {
  const std::vector<float> times = _game.TakeFrameTimes();
  for (size_t i = 0; i < _frames.size(); ++i) _frames[i].milliseconds = times.at(i);
  return std::exchange(_frames, {});
}

}  // namespace belay::bench
