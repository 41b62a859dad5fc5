#pragma once
// Timed sequences as C++20 coroutines.
//
//   Routine Blink() {
//     sprite->setEnabled(false);
//     co_await WaitForSeconds(0.5f);   // scaled time: stands still at time scale 0
//     sprite->setEnabled(true);
//     co_await NextFrame();
//     co_await WaitUntil([this] { return done; });
//     co_await OtherRoutine();         // runs the nested sequence to its end
//   }
//   StartCoroutine(Blink());
//
// A sequence runs at once, inside StartCoroutine, up to its first wait. A wait always lasts at
// least until the next frame. Sequences are owned by the component that started them.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = uint64_t;

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, Until, Nested };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0;  // the clock value at which a timed wait ends
    std::function<bool()> condition;
    std::coroutine_handle<promise_type> nested;  // a sequence this one waits for
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Gives up ownership of the coroutine frame (to the scheduler).
  Handle Release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

  // `co_await child` inside another sequence: the child runs to its end first.
  bool await_ready() const noexcept { return !handle_; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> parent) {
    parent.promise().wait = WaitKind::Nested;
    parent.promise().nested = Release();
  }
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

namespace routine_detail {
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = kind;
    p.until = seconds;  // relative; the scheduler turns it into an absolute time
    p.condition = std::move(condition);
  }
  void await_resume() const noexcept {}
};
}  // namespace routine_detail

// Waits until the next frame.
inline routine_detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
// Waits `s` seconds of scaled game time (frozen at time scale 0).
inline routine_detail::WaitAwaiter WaitForSeconds(float s) { return {WaitKind::ScaledSeconds, s, {}}; }
// Waits `s` seconds of real time.
inline routine_detail::WaitAwaiter WaitForSecondsRealtime(float s) { return {WaitKind::RealSeconds, s, {}}; }
// Waits until `cond` is true, tested once per frame from the next frame on.
inline routine_detail::WaitAwaiter WaitUntil(std::function<bool()> cond) {
  return {WaitKind::Until, 0, std::move(cond)};
}
inline routine_detail::WaitAwaiter WaitWhile(std::function<bool()> cond) {
  return {WaitKind::Until, 0, [c = std::move(cond)] { return !c(); }};
}

}  // namespace engine
