#pragma once
// Tweens of a UI object's alpha, position or scale, on game time by default (they stand still at
// time scale 0) or on real time when asked. Started by GObject::TweenFade / TweenMove / TweenScale.
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine::ui {

class GObject;

class UITween : public std::enable_shared_from_this<UITween> {
 public:
  enum class Property { Alpha, Position, Scale };
  UITween(std::weak_ptr<GObject> target, Property property, Vector2 from, Vector2 to, float duration);

  // The step that runs once the tween has reached its end (not when it is killed).
  UITween& OnComplete(std::function<void()> fn);
  UITween& SetEase(Ease e);
  UITween& SetIgnoreTimeScale(bool realTime);
  // Stops it; with complete the end value is set and the completion step runs.
  void Kill(bool complete = false);

  bool running() const { return running_; }
  bool ignoresTimeScale() const { return realTime_; }
  float elapsed() const { return elapsed_; }
  float duration() const { return duration_; }
  std::shared_ptr<GObject> target() const { return target_.lock(); }

  // Driven by the UI root: dt is the game or real frame time, as the tween asks.
  void Advance(double dt);

 private:
  void Apply(float fraction);
  void Finish();

  std::weak_ptr<GObject> target_;
  Property property_;
  Vector2 from_, to_;
  float duration_ = 0, elapsed_ = 0;
  Ease ease_ = kDefaultEase;
  bool realTime_ = false, running_ = true;
  std::function<void()> onComplete_;
};

}  // namespace engine::ui
