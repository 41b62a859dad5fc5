/*
 * Plays keyframe tracks by keeping one clock, time_, and writing the values for that time to the
 * targets. Start sets the clock to one end, applies it and registers with UIRoot; Advance then
 * moves it forwards or backwards until it reaches the other end. Stop and Advance both clear the
 * playing state before running the completion step, so that step can start the transition again.
 */
#include "engine/ui/Transition.h"

#include <algorithm>

#include "engine/ui/GComponent.h"
#include "engine/ui/UIRoot.h"

namespace engine::ui {
namespace {
// Holds the first value before the first key and the last value after the last. Linear keys (0 s,
// 0) and (2 s, 10) give 2.5 at 0.5 s. Where two inner keys share a time, the value jumps: at
// exactly that time the later one already applies.
float Evaluate(const std::vector<Transition::Key>& keys, float t) {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const auto& a = keys[i];
    const auto& b = keys[i + 1];
    if (t < b.time) {
      float span = b.time - a.time;
      float f = span > 0 ? (t - a.time) / span : 1;
      return a.value + (b.value - a.value) * EaseValue(a.ease, f);
    }
  }
  return keys.back().value;
}
}  // namespace

Transition::Transition(std::string name) : name_(std::move(name)) {}

void Transition::AddTrack(Track track) {
  // The sort is stable so that keys with equal times keep their given order, which decides the
  // direction of a jump. The longest track sets the duration; shorter ones hold their last value.
  std::stable_sort(track.keys.begin(), track.keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  if (!track.keys.empty()) duration_ = std::max(duration_, track.keys.back().time);
  tracks_.push_back(std::move(track));
}

void Transition::Play(std::function<void()> onComplete) { Start(false, std::move(onComplete)); }
void Transition::PlayReverse(std::function<void()> onComplete) { Start(true, std::move(onComplete)); }

void Transition::Start(bool reverse, std::function<void()> onComplete) {
  // A play that is running now ends here, without its completion step.
  playing_ = false;
  onComplete_ = nullptr;
  reversed_ = reverse;
  time_ = reverse ? duration_ : 0;
  onComplete_ = std::move(onComplete);
  playing_ = true;
  ApplyAt(time_);
  // Needs the transition to be owned by a shared_ptr. The starting values are already applied by
  // now, without waiting for an Advance.
  UIRoot::Instance().AddPlaying(shared_from_this());
}

void Transition::Stop(bool setToEnd, bool runCompletion) {
  if (!playing_) return;
  playing_ = false;
  if (setToEnd) {
    time_ = reversed_ ? 0 : duration_;
    ApplyAt(time_);
  }
  // Moved out and cleared before the call: if the callback starts a new play, clearing afterwards
  // would wipe the new play's completion step.
  auto cb = std::move(onComplete_);
  onComplete_ = nullptr;
  if (runCompletion && cb) cb();
}

void Transition::Advance(double dt) {
  if (!playing_) return;
  // Without a live owner the play ends silently, and its completion step is dropped, not run.
  if (!owner_ || owner_->isDisposed()) {
    playing_ = false;
    onComplete_ = nullptr;
    return;
  }
  bool done;
  if (reversed_) {
    time_ -= static_cast<float>(dt);
    done = time_ <= 0;
    if (done) time_ = 0;
  } else {
    time_ += static_cast<float>(dt);
    done = time_ >= duration_;
    // Clamped so that the end values are hit exactly: with a duration of 1, 0.98 plus 0.05 becomes
    // 1, not 1.03.
    if (done) time_ = duration_;
  }
  ApplyAt(time_);
  if (!done) return;
  playing_ = false;
  auto cb = std::move(onComplete_);
  onComplete_ = nullptr;
  if (cb) cb();  // may start this transition again
}

GObject* Transition::Target(const Track& track) const {
  if (!owner_) return nullptr;
  if (track.target.empty()) return owner_;
  // Looked up by name on every apply; a track whose child isn't found is skipped for that step.
  auto c = owner_->FindChild(track.target);
  return c.get();
}

void Transition::ApplyAt(float t) {
  for (const auto& track : tracks_) {
    GObject* o = Target(track);
    if (!o) continue;
    float v = Evaluate(track.keys, t);
    switch (track.property) {
      case Property::Alpha:
        o->SetAlpha(v);
        break;
      case Property::Scale:
        o->SetScale(v, v);
        break;
      case Property::ScaleX:
        // The other axis is read back and kept, so separate ScaleX and ScaleY tracks can run
        // together. X and Y do the same with the offset.
        o->SetScale(v, o->scaleY());
        break;
      case Property::ScaleY:
        o->SetScale(o->scaleX(), v);
        break;
      case Property::X:
        o->SetAnimOffset({v, o->animOffset().y});
        break;
      case Property::Y:
        o->SetAnimOffset({o->animOffset().x, v});
        break;
    }
  }
}

}  // namespace engine::ui
