/*
 * Opens the game's window and runs its main loop. RunWindow starts video, opens the device, audio
 * and glyphs, calls `launch`, and then lets WindowLoop turn SDL events into input and application
 * calls. Between events, Tick asks the pacer how many logic steps are due, runs them and draws one
 * picture. The loop ends when Application is asked to quit, and shuts it down last.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <chrono>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/display.h"
#include "engine/platform/frame_pacer.h"
#include "engine/render/gl_device.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/text/glyphs.h"

namespace belay::inline engine {
namespace {

using Clock = std::chrono::steady_clock;

// On a desktop 1080 high, the window opens 972 high and 486 wide.
constexpr float kOpeningAspect = 9.0f / 18;
constexpr float kOpeningShareOfDesktop = 0.9f;

bool StartVideo() {
  // The hints come before SDL_InitSubSystem, since the video driver reads some of them as it
  // starts.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Where GLX lacks a driver, Xlib ends the program before we can say what is wrong.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("There is no display to open a window on: {}", SDL_GetError());
    return false;
  }
  // Left to choose, SDL falls back on drivers whose windows nobody can see.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver named in SDL_VIDEODRIVER was asked for, so even an invisible one is accepted.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    Log::Error("There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    return false;
  }
  return true;
}

const char* KeyName(SDL_Keycode key) {
  // The keypad's Enter and Android's Back take the names of Return and Escape, so game code needs
  // to check only one name for each.
  return key == SDLK_KP_ENTER ? "Return" : key == SDLK_AC_BACK ? "Escape" : SDL_GetKeyName(key);
}

class WindowLoop {
 public:
  // Measures at once, so that Display fits the real window before the first frame.
  explicit WindowLoop(GlDevice& device) : _device(device), _window(device.Window()) { Measure(); }

  void Run() {
    SDL_ShowWindow(_window);
    SDL_GL_SetSwapInterval(1);
    _lastShown = _lastTick = Clock::now();
    while (!Application::IsQuitRequested()) {
      SDL_Event event;
      if (Application::IsPaused()) {
        // Blocks until something happens, so a paused game uses no processor time. Events are
        // still handled, since one of them must resume or quit.
        if (SDL_WaitEvent(&event)) Handle(event);
        // Without this, the whole pause would count as elapsed time and the game would resume with
        // a burst of steps.
        _lastShown = _lastTick = Clock::now();
        continue;
      }
      while (SDL_PollEvent(&event)) Handle(event);
      Tick();
    }
    Application::Shutdown();
  }

 private:
  void Tick() {
    const Clock::time_point now = Clock::now();
    const int steps = _pacer.StepsFor(std::chrono::duration<double>(now - std::exchange(_lastTick, now)).count());
    // Nothing has changed, so nothing is drawn. The time isn't lost: the pacer keeps the fraction
    // it is owed, and the short sleep keeps the loop from spinning.
    if (steps == 0) return SDL_Delay(1);
    // Done before the steps, so that logic and drawing in this tick share the same window size.
    Measure();
    // A quit in one step cancels the remaining ones, though the picture below is still drawn.
    for (int i = 0; i < steps && !Application::IsQuitRequested(); ++i) Application::Step();
    _device.Draw(Renderer::BuildFrame(), Camera::Main().background, _area);
    SDL_GL_SwapWindow(_window);
    // Measured from picture to picture, unlike _lastTick, which also moves on in ticks that draw
    // nothing.
    Application::OnFrameShown.Raise(std::chrono::duration<float>(now - std::exchange(_lastShown, now)).count());
  }

  void Measure() {
    glm::ivec2 pixels, points;
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    SDL_GetWindowSize(_window, &points.x, &points.y);
    // On a high-density screen a window 500 points wide may have 1000 pixels, which gives 2. The
    // lower bound of 1 avoids dividing by zero.
    _pixelsPerPoint = Vec2(pixels) / Vec2(glm::max(points, 1));
    _height = static_cast<float>(pixels.y);
    Display::Configure(pixels);
    _area = Display::Area();
  }

  // SDL counts points from the top; this gives the window's pixels from the bottom.
  Vec2 ToPixels(int x, int y) const {
    // The half aims at the middle of the point: with 2 pixels per point and a height of 2000, y =
    // 0 becomes 1999.
    return {(x + 0.5f) * _pixelsPerPoint.x, _height - (y + 0.5f) * _pixelsPerPoint.y};
  }

  // SDL reports the first finger as the left button.
  void HandleButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return;
    // The move comes first, so that the press or release happens where the button event says, even
    // if no motion event led there.
    Input::FeedWindowPointerMove(ToPixels(button.x, button.y));
    Input::FeedWindowPointerButton(button.state == SDL_PRESSED);
  }

  void HandleWindow(uint8_t change) {
    // Other changes need nothing here: a resize is picked up by Measure in the next tick that
    // steps.
    switch (change) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: return Application::SetPaused(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: return Application::SetPaused(false);
      case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::OnFocus.Raise(true);
      case SDL_WINDOWEVENT_FOCUS_LOST: return Application::OnFocus.Raise(false);
    }
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING: return Application::Quit();
      case SDL_APP_WILLENTERBACKGROUND: return Application::SetPaused(true);
      case SDL_APP_DIDENTERFOREGROUND: return Application::SetPaused(false);
      case SDL_APP_LOWMEMORY: _device.ReleasePages(); return Application::OnLowMemory.Raise();
      case SDL_WINDOWEVENT: return HandleWindow(event.window.event);
      case SDL_MOUSEMOTION: return Input::FeedWindowPointerMove(ToPixels(event.motion.x, event.motion.y));
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: return HandleButton(event.button);
      case SDL_MOUSEWHEEL: return Input::FeedWheel(event.wheel.preciseY);
      case SDL_KEYDOWN:
      case SDL_KEYUP: return Input::FeedKey(KeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
      case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
    }
  }

  GlDevice& _device;
  SDL_Window* _window;
  FramePacer _pacer;
  Clock::time_point _lastTick;
  Clock::time_point _lastShown;
  Rect _area;
  Vec2 _pixelsPerPoint{1};
  float _height = 0;
};

}  // namespace

int RunWindow(const std::string& title, const std::function<bool()>& launch) {
  if (!StartVideo()) return EXIT_FAILURE;
  // The height stands in if the desktop's usable bounds can't be read.
  SDL_Rect desktop{.h = 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const float height = desktop.h * kOpeningShareOfDesktop;
  GlDevice* device = GlDevice::Open(title, RoundToInt(height * kOpeningAspect), RoundToInt(height),
                                    SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!device) return EXIT_FAILURE;
  SDL_SetWindowMinimumSize(device->Window(), 180, 320);

  AudioDevice::Open();
  PaintCommonGlyphs();
  // Built before `launch`, so that the display already has its size there. The window is still
  // hidden, so a failed launch never shows it.
  WindowLoop loop(*device);
  if (!launch()) return EXIT_FAILURE;
  loop.Run();
  return EXIT_SUCCESS;
}

std::filesystem::path UserDataFolder(const std::string& applicationId) {
  // SDL creates the folder if needed and returns a string that the caller must release with
  // SDL_free. On failure the result is an empty path, which callers have to check for.
  const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", applicationId.c_str()), SDL_free);
  if (folder) return folder.get();
  Log::Error("There is no folder to keep the game's data in: {}", SDL_GetError());
  return {};
}

}  // namespace belay::inline engine
