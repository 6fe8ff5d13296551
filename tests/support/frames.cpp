/*
 * Drives the engine for tests by stepping frames and feeding pointer input. Each pointer helper
 * feeds its input first and then steps a frame, in which the engine can act on it.
 */
#include "support/frames.h"

#include "engine/core/time.h"
#include "engine/core/worker.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/display.h"
#include "engine/scene/scenes.h"

namespace belay::test {

Node& NewCanvas() { return Scenes::Root().AddCanvas("Canvas", SortingLayer::Interface); }

void StepFrames(int count) {
  for (int i = 0; i < count; ++i) {
    // Waiting before each step keeps the outcome from depending on how fast the workers run.
    AwaitOffMainThreadWork();
    Application::Step();
  }
}

void StepSeconds(float seconds) { StepFrames(RoundToInt(seconds * kFramesPerSecond)); }

void PressAt(Vec2 point) {
  // The pointer is moved before the button goes down, so that the press belongs to this point.
  Input::FeedPointerMove(Display::CanvasToScreen().Point(point));
  Input::FeedPointerButton(true);
  StepFrames(1);
}

void MoveTo(Vec2 point) {
  Input::FeedPointerMove(Display::CanvasToScreen().Point(point));
  StepFrames(1);
}

void Release() {
  Input::FeedPointerButton(false);
  StepFrames(1);
}

void ClickAt(Vec2 point) {
  PressAt(point);
  Release();
}

}  // namespace belay::test
