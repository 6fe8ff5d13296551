/*
 * Collects input events as they are fed and lets BeginFrame publish them, so the pointer, wheel,
 * text and key presses stay the same for a whole frame. Held keys are the exception: FeedKey
 * changes them at once. Button changes wait in a queue, which BeginFrame empties by one per frame.
 */
#include "engine/input/input.h"

#include <deque>
#include <set>
#include <utility>

#include "engine/core/strings.h"
#include "engine/platform/display.h"

namespace belay::inline engine {
namespace {

struct ButtonChange {
  Vec2 position;
  bool down;
};

// What lasts for one frame only.
struct Pulses {
  float wheel = 0;
  std::set<std::string> keys;
  std::string text;
};

struct InputState {
  Vec2 fedPosition{-1};
  std::deque<ButtonChange> fedButtons;
  Pulses fedPulses;

  Vec2 position{-1};
  bool held = false;
  bool wasHeld = false;
  Pulses pulses;
  std::set<std::string> heldKeys;
};

InputState& State() {
  static InputState state;
  return state;
}

}  // namespace

Vec2 Input::PointerPosition() { return State().position; }
bool Input::IsPointerHeld() { return State().held; }
bool Input::WasPointerPressed() { return State().held && !State().wasHeld; }
bool Input::WasPointerReleased() { return !State().held && State().wasHeld; }
float Input::Wheel() { return State().pulses.wheel; }
bool Input::WasKeyPressed(std::string_view key) { return State().pulses.keys.contains(ToLower(key)); }
bool Input::IsKeyHeld(std::string_view key) { return State().heldKeys.contains(ToLower(key)); }
const std::string& Input::TypedText() { return State().pulses.text; }

void Input::FeedPointerMove(Vec2 position) { State().fedPosition = position; }
// Stores the position along with the change, since the pointer may have moved on by the time the
// change leaves the queue.
void Input::FeedPointerButton(bool down) { State().fedButtons.push_back({State().fedPosition, down}); }
void Input::FeedWindowPointerMove(Vec2 windowPixels) { FeedPointerMove(windowPixels - Display::Area().min); }

void Input::FeedWindowPointerButton(bool down) {
  // Only presses are dropped here. A release outside the display must still pass, or a drag that
  // ends there would stay held.
  if (down && !Display::FromWindow(Display::ToWindow(State().fedPosition))) return;
  FeedPointerButton(down);
}

void Input::FeedWheel(float notches) { State().fedPulses.wheel += notches; }
void Input::FeedText(std::string_view text) { State().fedPulses.text += text; }

void Input::FeedKey(std::string_view key, bool down) {
  if (down) {
    // Kept apart from the held keys, so a key that goes down and up between two frames still
    // counts as pressed.
    State().fedPulses.keys.insert(ToLower(key));
    State().heldKeys.insert(ToLower(key));
  } else {
    State().heldKeys.erase(ToLower(key));
  }
}

void Input::BeginFrame() {
  InputState& state = State();
  state.pulses = std::exchange(state.fedPulses, {});
  // Copied before the queue is read, so a press or release shows for one frame only.
  state.wasHeld = state.held;
  state.position = state.fedPosition;
  if (state.fedButtons.empty()) return;
  // Replaces the newest position with the one where the button changed. A quick click reads as
  // pressed in this frame and released in the next, each at its own place.
  state.position = state.fedButtons.front().position;
  state.held = state.fedButtons.front().down;
  state.fedButtons.pop_front();
}

}  // namespace belay::inline engine
