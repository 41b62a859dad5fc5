/*
 * Runs tweens as shared cores listed in one registry; a Tween handle only points at its core. The
 * factories enlist a core at once, and the setters then change it in place. Tweens::Update drives
 * the cores on frame time and Tweens::StepPhysics those on the physics clock, both through Step,
 * which takes the start value once, applies the eased fraction and detects the end. Callbacks may
 * make or kill tweens during a pass, so new cores wait in a second list and dead ones are only
 * marked until the pass ends. The registry has no lock, so calls belong on one thread.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace tween_detail {

struct Core {
  std::function<void()> begin;  // takes the start value
  std::function<void(float eased, float linear)> apply;
  std::function<void()> onComplete, onUpdate;
  Ref<Object> target;
  // Tells a tween that never had a target from one whose target was destroyed, since the Ref is
  // empty in both cases.
  bool hasTarget = false;
  float duration = 0;
  float delay = 0;
  // Counting the delay here carries the rest of a frame into the motion: with a delay of 0.5,
  // going from 0.48 to 0.52 starts the tween 0.02 s in.
  double elapsed = 0;  // including the delay
  Ease ease = kDefaultEase;
  bool realTime = false;
  bool snapping = false;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool started = false;
  bool active = true;
  // Set only by Finish. A tween that was killed without completing, or lost its target, has both
  // active and complete false.
  bool complete = false;
  // Runs on the physics steps (a body move): its last step has been taken and its OnComplete
  // waits for the frame's tween phase.
  bool physicsClock = false;
  bool awaitingFinish = false;
  std::function<void()> stop;  // once, when it stops driving its target (not if the target is gone)
  bool stopped = false;

  bool TargetGone() const { return hasTarget && !target; }
};

}  // namespace tween_detail

using tween_detail::Core;

namespace {

struct Registry {
  std::vector<std::shared_ptr<Core>> running;  // creation order
  std::vector<std::shared_ptr<Core>> pending;  // made while the running ones were stepped
  bool updating = false;
  float physicsDt = 0;  // the physics step being prepared, 0 outside one
};
Registry& R() {
  static Registry r;
  return r;
}

// Appending to `running` during a pass would let the index loop reach the new tween in the same
// pass.
void Enlist(const std::shared_ptr<Core>& c) {
  auto& r = R();
  (r.updating ? r.pending : r.running).push_back(c);
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }  // t may overshoot with Back/Elastic

void Begin(Core& c) {
  if (c.started) return;
  // Set before the callback, so a Kill(true) made from inside it doesn't take the start value
  // again.
  c.started = true;
  if (c.begin) Guarded(nullptr, "tween start", c.begin);
}

void Apply(Core& c, float linear) {
  if (!c.apply) return;
  float eased = EaseValue(c.ease, linear);
  if (linear >= 1) eased = 1;
  Guarded(nullptr, "tween step", [&] { c.apply(eased, linear); });
}

// The fraction at which a finished tween rests.
float EndFraction(const Core& c) {
  // An even number of Yoyo passes ends back at the start: 2 loops rest at 0, 3 loops at 1. An
  // endless one completed by Kill(true) rests at 1.
  if (c.loopType == LoopType::Yoyo && c.loops > 0 && c.loops % 2 == 0) return 0;
  return 1;
}

void Stop(Core& c) {
  // A body move can be stopped in StepPhysics and again by Finish or Kill; the flag keeps the
  // callback to one run.
  if (c.stopped) return;
  c.stopped = true;
  if (c.stop) Guarded(nullptr, "tween stop", c.stop);
}

void Finish(Core& c) {
  Stop(c);
  // Marked before OnComplete runs, so the callback sees a complete, inactive tween and a Kill from
  // it does nothing.
  c.active = false;
  c.complete = true;
  if (c.onComplete) Guarded(nullptr, "tween OnComplete", c.onComplete);
}

void Step(Core& c, double dt) {
  if (!c.active || c.awaitingFinish) return;
  if (c.TargetGone()) {
    c.active = false;
    return;
  }
  c.elapsed += dt;
  if (c.elapsed < c.delay) return;
  Begin(c);
  if (!c.active || c.TargetGone()) {  // the start step may have killed it
    c.active = false;
    return;
  }
  double t = c.elapsed - c.delay;
  // Counted in whole physics steps, a float duration (0.3f is a hair above 0.3) would need one
  // more, nearly empty, step.
  if (c.physicsClock) t += 1e-6;
  float frac;
  bool done = false;
  // No division by a zero duration: the tween goes to its end on the first step past the delay.
  // With endless loops it stays active there, applying the same value each step until killed.
  if (c.duration <= 0) {
    frac = EndFraction(c);
    done = c.loops >= 0;
  } else {
    double cycles = t / c.duration;
    // Time beyond the last loop is dropped: duration 2 and 3 loops at t = 6.1 gives 3.05 cycles,
    // which ends exactly at the end fraction.
    if (c.loops >= 0 && cycles >= c.loops) {
      frac = EndFraction(c);
      done = true;
    } else if (c.loops == 1) {
      frac = static_cast<float>(cycles);
    } else {
      // Odd Yoyo cycles run backwards: duration 2 at t = 2.5 gives 1.25 cycles, so whole is 1 and
      // the fraction 0.25 becomes 0.75.
      double whole = std::floor(cycles);
      frac = static_cast<float>(cycles - whole);
      if (c.loopType == LoopType::Yoyo && static_cast<long long>(whole) % 2 == 1) frac = 1 - frac;
    }
  }
  Apply(c, frac);
  if (c.onUpdate) Guarded(nullptr, "tween OnUpdate", c.onUpdate);
  // The setter or OnUpdate may have killed the tween just now; the check keeps OnComplete from
  // running after that, or twice.
  if (done && c.active) {
    if (c.physicsClock) c.awaitingFinish = true;  // this step carries the body to the end: complete after it
    else Finish(c);
  }
}

// Call only after a pass, since it moves entries. A pending core that was already killed is still
// appended; Step skips it and the next merge drops it.
void MergePending(Registry& r) {
  std::erase_if(r.running, [](const std::shared_ptr<Core>& c) { return !c->active; });
  for (auto& c : r.pending) r.running.push_back(std::move(c));
  r.pending.clear();
}

// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3. A colour component between 0 and
// 1 becomes 0 or 1.
float Snapped(float v) { return std::round(v); }
Vector2 Snapped(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
Vector3 Snapped(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
Color Snapped(Color c) { return {std::round(c.r), std::round(c.g), std::round(c.b), std::round(c.a)}; }

template <class V>
Tween MakeValueTween(std::function<V()> get, std::function<void(V)> set, V end, float duration,
                     V (*lerp)(V, V, float)) {
  auto c = std::make_shared<Core>();
  // Shared by the two callbacks: begin writes it, apply reads it. Without a getter it keeps its
  // initial value, 0 for a float.
  auto from = std::make_shared<V>();
  c->duration = duration;
  c->begin = [get, from] {
    if (get) *from = get();
  };
  // A shared_ptr captured here would make the core own itself and never be freed.
  Core* self = c.get();  // the step lives inside the core, so the core outlives every call
  c->apply = [set, from, end, lerp, self](float e, float) {
    if (!set) return;
    V v = lerp(*from, end, e);
    set(self->snapping ? Snapped(v) : v);
  };
  Enlist(c);
  return Tween(c);
}

float LerpF(float a, float b, float t) { return Lerp(a, b, t); }
Vector2 LerpV2(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
Vector3 LerpV3(Vector3 a, Vector3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
Color LerpC(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace

Tween Tween::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  return MakeValueTween<float>(std::move(get), std::move(set), end, duration, &LerpF);
}
Tween Tween::To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration) {
  return MakeValueTween<Vector2>(std::move(get), std::move(set), end, duration, &LerpV2);
}
Tween Tween::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
  return MakeValueTween<Vector3>(std::move(get), std::move(set), end, duration, &LerpV3);
}
Tween Tween::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
  return MakeValueTween<Color>(std::move(get), std::move(set), end, duration, &LerpC);
}

// `apply` gets the fractions directly, so SetSnapping has no effect on such a tween.
Tween Tween::Custom(std::function<void()> begin, std::function<void(float, float)> apply, float duration) {
  auto c = std::make_shared<Core>();
  c->duration = duration;
  c->begin = std::move(begin);
  c->apply = std::move(apply);
  Enlist(c);
  return Tween(c);
}

Tween& Tween::SetEase(Ease e) {
  if (core_) core_->ease = e;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  // Ignored once started: a new delay would shift the running time and make the value jump.
  if (core_ && !core_->started) core_->delay = seconds > 0 ? seconds : 0;
  return *this;
}
Tween& Tween::SetUpdate(bool realTime) {
  if (core_) core_->realTime = realTime;
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (core_) {
    // Any negative count means endless, and 0 is taken as 1.
    core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    core_->loopType = type;
  }
  return *this;
}
Tween& Tween::SetTarget(Object* target) {
  if (core_) {
    core_->target = target;
    core_->hasTarget = target != nullptr;
  }
  return *this;
}
Tween& Tween::SetSnapping(bool on) {
  if (core_) core_->snapping = on;
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (core_) core_->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (core_) core_->onUpdate = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!core_ || !core_->active) return;
  Core& c = *core_;
  // With the target gone not even the stop callback runs, as it may use the target.
  if (c.TargetGone()) {
    c.active = false;
    return;
  }
  if (!complete) {
    Stop(c);
    c.active = false;
    return;
  }
  if (c.awaitingFinish) {  // already at its end
    Finish(c);
    return;
  }
  // A tween killed during its delay hasn't read its start value yet, and the final value is
  // computed from it.
  Begin(c);
  if (!c.active) return;
  if (c.TargetGone()) {
    c.active = false;
    return;
  }
  Apply(c, EndFraction(c));
  Finish(c);
}

bool Tween::IsActive() const { return core_ && core_->active && !core_->TargetGone(); }
bool Tween::IsComplete() const { return core_ && core_->complete; }
// True even before the first step when there is no delay, because 0 >= 0.
bool Tween::IsPlaying() const { return IsActive() && core_->elapsed >= core_->delay; }
// Runs on across loops, so it can exceed Duration().
float Tween::Elapsed() const { return core_ ? static_cast<float>(std::max(0.0, core_->elapsed - core_->delay)) : 0.0f; }
float Tween::Duration() const { return core_ ? core_->duration : 0.0f; }

void Tweens::Update(float scaledDt, float realDt) {
  auto& r = R();
  r.updating = true;
  // Index loop: OnComplete may kill others (they are skipped) or make new ones (they wait in
  // `pending` and first run next frame).
  for (size_t i = 0; i < r.running.size(); ++i) {
    auto c = r.running[i];
    // Body moves aren't advanced here, only completed, which keeps their OnComplete in creation
    // order with the others.
    if (!c->physicsClock) {
      Step(*c, c->realTime ? realDt : scaledDt);
    } else if (c->active && c->TargetGone()) {
      c->active = false;
    } else if (c->active && c->awaitingFinish) {
      Finish(*c);
    }
  }
  r.updating = false;
  MergePending(r);
}

void Tweens::StepPhysics(double dt) {
  auto& r = R();
  // A callback that steps physics during a pass gets no nested pass, which would merge the lists
  // under the outer loop.
  if (r.updating) return;
  r.updating = true;
  r.physicsDt = static_cast<float>(dt);
  for (size_t i = 0; i < r.running.size(); ++i) {
    auto c = r.running[i];
    if (!c->physicsClock || !c->active) continue;
    if (c->awaitingFinish) {
      // Arrived during an earlier step of this frame: it drives no further.
      if (!c->TargetGone()) Stop(*c);
      continue;
    }
    Step(*c, dt);
  }
  r.physicsDt = 0;
  r.updating = false;
  MergePending(r);
}

namespace tween_detail {
// Call it right after making the tween; until then Update would step it on frame time.
void RunOnPhysicsSteps(const Tween& t, std::function<void()> stop) {
  if (!t.core()) return;
  t.core()->physicsClock = true;
  t.core()->stop = std::move(stop);
}
float PhysicsStepTime() { return R().physicsDt; }
}  // namespace tween_detail

int Tweens::Kill(Object* target, bool complete) {
  if (!target) return 0;
  auto& r = R();
  // Collected first because the callbacks run by Kill may add tweens, which would invalidate
  // iterators into the lists. The result counts those found here.
  std::vector<std::shared_ptr<Core>> hit;
  for (auto* list : {&r.running, &r.pending})
    for (auto& c : *list)
      if (c->active && c->hasTarget && c->target.get() == target) hit.push_back(c);
  for (auto& c : hit) Tween(c).Kill(complete);
  return static_cast<int>(hit.size());
}

int Tweens::KillAll(bool complete) {
  auto& r = R();
  std::vector<std::shared_ptr<Core>> all;
  for (auto* list : {&r.running, &r.pending})
    for (auto& c : *list)
      if (c->active) all.push_back(c);
  for (auto& c : all) Tween(c).Kill(complete);
  // During a pass the outer loop is still indexing `running`, so the dead cores are left for
  // MergePending.
  if (!r.updating) {
    r.running.clear();
    r.pending.clear();
  }
  return static_cast<int>(all.size());
}

// Includes tweens still in their delay and body moves awaiting their OnComplete.
int Tweens::ActiveCount() {
  auto& r = R();
  int n = 0;
  for (auto* list : {&r.running, &r.pending})
    for (auto& c : *list)
      if (c->active && !c->TargetGone()) ++n;
  return n;
}

// Finds only tweens given this target through SetTarget; one whose setter merely changes the
// object isn't seen.
bool Tweens::IsTweening(Object* target) {
  if (!target) return false;
  auto& r = R();
  for (auto* list : {&r.running, &r.pending})
    for (auto& c : *list)
      if (c->active && c->hasTarget && c->target.get() == target) return true;
  return false;
}

}  // namespace engine
