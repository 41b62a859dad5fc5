#pragma once
// Tweens: a value moved from where it is to an end value over a duration, eased (OutQuad unless
// SetEase says otherwise). They run in the frame's tween phase, after the per-frame steps and
// sequences, on game time (standing still at time scale 0) unless SetUpdate(true) puts them on
// real time. The start value is taken when the tween first runs (after its delay).
//
//   DoMove(t, {4, 2.5f, 0}, 2).SetEase(Ease::Linear).OnComplete([] { ... });
//   Tween::To([&] { return x; }, [&](float v) { x = v; }, 10, 1);
//
// A Tween is a cheap handle; copies refer to the same tween, and a default one refers to none.
// A tween with a target (the shortcuts set it; set it yourself with SetTarget for To) stops
// silently, without calling its setter or OnComplete again, once the target is destroyed.
// Kill() stops where it is; Kill(true) jumps to the end and runs OnComplete.
// Tweens that end in the same frame run their OnComplete in the order they were made.
//
// Body moves (TweenBody.h) move a Rigidbody2D through the simulation instead of writing its
// transform, so the body still meets what is in its way. Their clock is the physics step: before
// each step the tween takes the point the path has reached at the end of that step and gives the
// body the velocity that carries it there (gravity and drag allowed for); a dynamic body stays
// dynamic, so a wall stops it and what it hits gets its contacts. They stand still when physics
// does (time scale 0), so SetUpdate(true) changes nothing for them. When the last step has been
// taken the body's velocity becomes zero, and OnComplete runs in the frame's tween phase with the
// others. Kill() also leaves the velocity at zero where the body is; Kill(true) puts it at the end
// point (a jump, as for every tween) at rest. A destroyed body stops the tween silently.
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class UpdateType { Scaled, Unscaled };
enum class LoopType { Restart, Yoyo };

namespace tween_detail {
struct Core;
}

class Tween {
 public:
  Tween() = default;

  // Generic tweens of any value reached through a getter and a setter (a rigid body's position,
  // a plain float ...). For a value that belongs to an object, also call SetTarget(object).
  static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
  static Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration);
  static Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
  static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
  // A tween that hands `apply` the eased fraction 0..1 each step (for effects of your own).
  static Tween Custom(std::function<void()> begin, std::function<void(float eased, float linear)> apply,
                      float duration);

  Tween& SetEase(Ease e);
  Tween& SetDelay(float seconds);
  // true: real time (runs at time scale 0); false: game time.
  Tween& SetUpdate(bool realTime);
  Tween& SetUpdate(UpdateType type) { return SetUpdate(type == UpdateType::Unscaled); }
  // -1 loops for ever. Restart jumps back to the start; Yoyo runs back and forth.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The object whose life bounds the tween (and the key of Tweens::Kill(target)).
  Tween& SetTarget(Object* target);
  // Rounds the values a To tween sets to whole numbers (each component of a vector or colour).
  Tween& SetSnapping(bool on = true);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);

  // Stops the tween. complete: first sets the end value and runs OnComplete (nothing happens if
  // the target is gone). A finished or killed tween ignores it.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }

  bool IsActive() const;    // made and neither finished nor killed
  bool IsComplete() const;  // reached its end (by time or Kill(true))
  bool IsPlaying() const;   // active and past its delay
  float Elapsed() const;    // seconds run, delay excluded
  float Duration() const;
  explicit operator bool() const { return IsActive(); }
  bool operator==(const Tween& o) const { return core_ == o.core_; }
  bool valid() const { return core_ != nullptr; }

  explicit Tween(std::shared_ptr<tween_detail::Core> c) : core_(std::move(c)) {}
  const std::shared_ptr<tween_detail::Core>& core() const { return core_; }

 private:
  std::shared_ptr<tween_detail::Core> core_;
};

// The running tweens.
class Tweens {
 public:
  // Advances every tween: game-time ones by scaledDt, real-time ones by realDt.
  static void Update(float scaledDt, float realDt);
  // Kills every tween of the target; returns how many.
  static int Kill(Object* target, bool complete = false);
  static int KillAll(bool complete = false);
  static int ActiveCount();
  static bool IsTweening(Object* target);
  // Advances the body moves by one physics step of dt seconds; the physics world calls it just
  // before Box2D steps.
  static void StepPhysics(double dt);
};

namespace tween_detail {
// For the body moves: the tween runs on the physics steps, and `stop` runs once when it stops
// driving its body (completed or killed; not when the body is gone).
void RunOnPhysicsSteps(const Tween& t, std::function<void()> stop);
// The length of the physics step being prepared while StepPhysics runs; 0 at any other time.
float PhysicsStepTime();
}  // namespace tween_detail

}  // namespace engine
