#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/parameters.h"

namespace belay::driver {

struct DriverError : std::runtime_error {
  using runtime_error::runtime_error;
};

struct Options {
  std::filesystem::path dataFolder;
  uint64_t seed = 1;
  // Monday 5 January 2026, 12:00 UTC.
  int64_t clock = 1767614400;
  // Of the window, which boxes the game's portrait display in its middle.
  Vec2 size{540, 1170};
  // Pixels of the top edge that a notch covers.
  float notch = 0;
  // Each "NAME=value".
  std::vector<std::string> tunables;
  std::vector<std::string> preferences;
  std::vector<std::string> services;
  // Opens the level editor on this folder in place of the game.
  std::filesystem::path editorFolder;
  // Keeps every analytics event of the run for `events`; a long run that never asks is spared that growing record.
  bool recordEvents = true;
};

// The whole game with its window loop replaced by calls. It acts only as a person and their device could.
// Points are the window's pixels from its top left. What cannot be done throws DriverError. One per process.
class Driver {
 public:
  explicit Driver(const Options& options);

  // One command line, answered with its fields.
  Parameters Run(std::string_view line);

  void Step(int frames = 1);
  void Wait(float seconds);
  // Steps until the condition holds; `what` names it when it has not within the limit of game time.
  void Until(const std::string& what, const std::function<bool()>& condition, float limitSeconds = 60);
  void UntilScene(std::string_view name);
  void UntilScreen(std::string_view name);
  void UntilButton(std::string_view name);

  // A button goes by its node's name, after as many of its ancestors' as it takes: "Buy", "Coins3/Buy". As a person
  // does, it first waits a moment for a pop-up that holds the button to come to rest.
  void Tap(std::string_view name);
  // Waits for the button to be within reach and at rest, then taps it.
  void TapWhenReady(std::string_view name);
  void TapAt(Vec2 point);
  // Drags the scroll view that holds the button until the button is within reach.
  void ScrollTo(std::string_view name);

  // One frame each.
  void Down(Vec2 point);
  void Move(Vec2 point);
  void Up();
  void Key(std::string_view name);
  void Type(std::string_view text);

  // Our CPU time for each step since the last call, in milliseconds.
  std::vector<float> TakeFrameTimes();

  // For an onlooker; it may take steps of its own.
  std::function<void()> afterStep;

 private:
  void AwaitRest(std::string_view name);

  std::vector<float> _frameTimes;
};

}  // namespace belay::driver
