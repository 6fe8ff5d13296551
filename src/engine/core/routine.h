#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/time.h"

namespace belay::inline engine {

struct RunningRoutine;

// A frame-stepped coroutine. It does nothing until given to StartRoutine or awaited by another routine:
//   Routine Door::Swing() {
//     co_await Seconds(0.5f);
//     co_await Creak();  // another Routine
//   }
// Parameters must be taken by value, and a capturing lambda must not be a routine: its captures would not last.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    RunningRoutine* running = nullptr;
    Frame caller;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend struct RunningRoutine;
  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

// Suspends a routine until a later frame in which the condition holds; one that holds already does not suspend it.
class Until {
 public:
  explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}

  bool await_ready() const { return _condition(); }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}

 private:
  std::function<bool()> _condition;
};

// These always wait at least one frame.
Until NextFrame();
Until Seconds(float seconds, TimeBase base = TimeBase::Game);

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Handle<RunningRoutine> running) : _running(running) {}

  bool IsRunning() const;
  // Harmless once the routine has ended. One that stops itself goes on to its next wait.
  void Stop() const;

 private:
  Handle<RunningRoutine> _running;
};

// Runs the routine at once up to its first wait. It ends silently with its owner; an exception ends it and is logged.
RoutineHandle StartRoutine(Owner owner, Routine routine);

// A zero delay fires on the next frame.
RoutineHandle CallAfter(Owner owner, float seconds, Action action, TimeBase base = TimeBase::Game);

// Resumes the routines whose wait is over, in the order in which they were started. Called by the frame loop.
void StepRoutines();

}  // namespace belay::inline engine
