/*
 * Moves one property of a UI object from a start to an end value as Advance adds up frame time.
 * The target is held weakly, so a tween doesn't keep its object alive and ends without completion
 * once the object is gone or disposed. Reaching the end and Kill(true) both go through Finish.
 */
#include "engine/ui/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/GObject.h"

namespace engine::ui {

// A negative, zero or non-finite duration becomes 0, and the first Advance then jumps to the end
// value.
UITween::UITween(std::weak_ptr<GObject> target, Property property, Vector2 from, Vector2 to, float duration)
    : target_(std::move(target)),
      property_(property),
      from_(from),
      to_(to),
      duration_(std::isfinite(duration) && duration > 0 ? duration : 0) {}

UITween& UITween::OnComplete(std::function<void()> fn) {
  onComplete_ = std::move(fn);
  return *this;
}

UITween& UITween::SetEase(Ease e) {
  ease_ = e;
  return *this;
}

UITween& UITween::SetIgnoreTimeScale(bool realTime) {
  realTime_ = realTime;
  return *this;
}

void UITween::Apply(float fraction) {
  auto t = target_.lock();
  if (!t) return;
  float e = EaseValue(ease_, fraction);
  Vector2 v{from_.x + (to_.x - from_.x) * e, from_.y + (to_.y - from_.y) * e};
  switch (property_) {
    case Property::Alpha:
      // Alpha uses only the x component; y is ignored.
      t->SetAlpha(v.x);
      break;
    case Property::Position:
      t->SetPosition(v.x, v.y);
      break;
    case Property::Scale:
      t->SetScale(v.x, v.y);
      break;
  }
}

void UITween::Finish() {
  running_ = false;
  // Emptied before the call, so the step runs at most once.
  auto cb = std::move(onComplete_);
  onComplete_ = nullptr;
  if (cb) cb();
}

void UITween::Kill(bool complete) {
  if (!running_) return;
  if (complete) {
    Apply(1);
    Finish();
  } else {
    running_ = false;
    onComplete_ = nullptr;
  }
}

void UITween::Advance(double dt) {
  if (!running_) return;
  auto t = target_.lock();
  if (!t || t->isDisposed()) {
    running_ = false;
    onComplete_ = nullptr;
    return;
  }
  // A negative dt counts as 0, so a tween never runs backwards. With a duration of 0.5, 0.4 plus
  // 0.2 gives 1.2, capped to 1, which finishes it.
  elapsed_ += static_cast<float>(std::max(0.0, dt));
  float f = duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
  Apply(f);
  if (f >= 1) Finish();
}

}  // namespace engine::ui
