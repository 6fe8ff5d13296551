#include "engine/core/routine.h"

#include <memory>
#include <vector>

namespace belay::inline engine {

// A started routine with the routines nested in it.
struct RunningRoutine : Object {
  RunningRoutine(Owner owner, Routine routine) : owner(owner), root(std::move(routine)), innermost(root._frame) {
    innermost.promise().running = this;
  }

  using Object::Retire;

  bool IsRunning() const { return IsAlive() && owner.IsAlive(); }

  // Entering and leaving a nested routine both come back here, so the stack stays flat.
  void Resume() {
    suspendedInFrame = Time::FrameCount();
    wait = nullptr;
    while (!wait && IsRunning()) {
      innermost.resume();
      if (!innermost.done()) continue;
      if (innermost.promise().caller) {
        innermost = innermost.promise().caller;
      } else {
        Retire();
        CallGuarded([this] { root.await_resume(); });
      }
    }
  }

  Owner owner;
  Routine root;
  Routine::Frame innermost;
  std::function<bool()> wait;
  int64_t suspendedInFrame = 0;
};

namespace {

std::vector<std::unique_ptr<RunningRoutine>>& Routines() {
  // Never destroyed: the frames may refer to statics that go first.
  static auto* routines = new std::vector<std::unique_ptr<RunningRoutine>>;
  return *routines;
}

bool WaitIsOver(RunningRoutine& routine) {
  try {
    return routine.suspendedInFrame != Time::FrameCount() && routine.wait();
  } catch (const std::exception& exception) {
    Log::Exception(exception);
    routine.Retire();
    return false;
  }
}

Routine Delayed(float seconds, TimeBase base, Action action) {
  co_await Seconds(seconds, base);
  if (action) action();
}

}  // namespace

void Routine::await_suspend(Frame caller) const {
  _frame.promise().caller = caller;
  _frame.promise().running = caller.promise().running;
  _frame.promise().running->innermost = _frame;
}

void Routine::await_resume() const {
  if (_frame.promise().exception) std::rethrow_exception(_frame.promise().exception);
}

void Until::await_suspend(Routine::Frame frame) { frame.promise().running->wait = std::move(_condition); }

Until NextFrame() {
  return Until([frame = Time::FrameCount()] { return Time::FrameCount() > frame; });
}

Until Seconds(float seconds, TimeBase base) {
  // Rounding must not make 0.1 s last seven frames.
  constexpr double kSlack = 1e-5;
  return Until([base, frame = Time::FrameCount(), due = Time::SinceStart(base) + seconds - kSlack] {
    return Time::FrameCount() > frame && Time::SinceStart(base) >= due;
  });
}

bool RoutineHandle::IsRunning() const { return _running && _running->IsRunning(); }

void RoutineHandle::Stop() const {
  if (_running) _running->Retire();
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
  RunningRoutine& running = *Routines().emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
  running.Resume();
  return RoutineHandle(running);
}

RoutineHandle CallAfter(Owner owner, float seconds, Action action, TimeBase base) {
  return StartRoutine(owner, Delayed(seconds, base, std::move(action)));
}

void StepRoutines() {
  auto& routines = Routines();
  for (size_t i = 0; i < routines.size(); ++i) {
    RunningRoutine& routine = *routines[i];
    if (routine.IsRunning() && WaitIsOver(routine)) routine.Resume();
  }

  // Frames are destroyed only once the list is whole again, since their locals may start routines as they go.
  std::vector<std::unique_ptr<RunningRoutine>> ended;
  for (auto& routine : routines) {
    if (!routine->IsRunning()) ended.push_back(std::move(routine));
  }
  std::erase(routines, nullptr);
}

}  // namespace belay::inline engine
