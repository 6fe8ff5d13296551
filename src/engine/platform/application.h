#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/event.h"

namespace belay::inline engine {

// The running program: its frame, its data folder and what the operating system tells it.
class Application {
 public:
  struct Info {
    std::string id;
    std::string version;
    std::filesystem::path dataFolder;
  };

  static void SetInfo(Info info);
  static const std::string& Id();
  static const std::string& Version();
  static const std::filesystem::path& DataFolder();

  // One fixed step of logic: posted actions, a pending scene load, first-run hooks, pointer events, update, routines,
  // tweens, late update, layout, and last the freeing of what was destroyed. It draws nothing.
  static void Step();

  // Minimising pauses and restoring resumes. No frame is stepped while paused.
  static void SetPaused(bool paused);
  static bool IsPaused();

  // Asks the loop to end after this frame.
  static void Quit();
  static bool IsQuitRequested();
  // The loop's last call: pauses, then raises OnQuit.
  static void Shutdown();

  static inline constinit Event<bool> OnPause;
  static inline constinit Event<bool> OnFocus;
  static inline constinit Event<> OnLowMemory;
  static inline constinit Event<> OnQuit;
  // With the seconds since the last one, whenever the window has shown a frame.
  static inline constinit Event<float> OnFrameShown;
  // After every frame, pause, resume and quit: the moments at which the game's state is whole and can be saved.
  static inline constinit Event<> OnSettled;
};

}  // namespace belay::inline engine
