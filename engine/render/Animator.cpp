/*
 * Turns a running time into a frame index and hands that frame to the sprite renderers of the
 * object and its children. Awake gathers the renderers and picks the starting state; after that
 * Update adds scaled game time through Advance, and Apply writes the resulting sprite. Play
 * switches state and applies it at once, without waiting for the next Update. Frames and frame
 * counts are worked out on first use and cached by state index, so reordering `states` while
 * playing would pair cached frames with the wrong state.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/FieldLimits.h"
#include "engine/render/SpriteRenderer.h"

ENGINE_REGISTER_CLASS(engine::Animator);

namespace engine {
namespace {
// The search resumes after the inserted text, so an object name that itself contains "{name}" is
// not expanded again and the loop ends.
std::string Substitute(const std::string& path, const std::string& name) {
  std::string out = path;
  for (size_t at = out.find("{name}"); at != std::string::npos; at = out.find("{name}", at + name.size()))
    out.replace(at, 6, name);
  return out;
}

// Numbering starts at 0 and stops at the first gap: with Smoke_0, Smoke_1 and Smoke_3 present, two
// frames come back. Without Smoke_0, a sprite named by the bare prefix makes a one-frame sequence;
// an empty result means neither loaded.
std::vector<std::shared_ptr<Sprite>> LoadSequence(const std::string& prefix) {
  std::vector<std::shared_ptr<Sprite>> out;
  for (int i = 0;; ++i) {
    auto s = Resources::Load<Sprite>(prefix + "_" + std::to_string(i));
    if (!s) break;
    out.push_back(std::move(s));
  }
  if (out.empty())
    if (auto s = Resources::Load<Sprite>(prefix)) out.push_back(std::move(s));
  return out;
}
}  // namespace

void AnimatorState::Fields(FieldVisitor& v) {
  v("name", name);
  v("frames", frames);
  v("path", path);
  v("frameRate", frameRate);
  v("loop", loop);
  physics_limits::CheckNotNegative(v, "frameRate", frameRate);
}

void Animator::Fields(FieldVisitor& v) {
  v("states", states);
  v("defaultState", defaultState);
  v("speed", speed);
  physics_limits::CheckFinite(v, "speed", speed);
}

int Animator::FindState(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

bool Animator::HasState(const std::string& name) const { return FindState(name) >= 0; }

// Runs in Awake and on each switch made by Play, not in Update, so a renderer added in between
// joins at the next switch.
void Animator::CollectTargets() {
  std::vector<Target> fresh;
  for (SpriteRenderer* sr : gameObject()->GetComponentsInChildren<SpriteRenderer>(true)) {
    Target t;
    t.renderer = sr;
    // Keep what was already resolved for a renderer seen before.
    for (auto& old : targets_)
      if (old.renderer.get() == sr) t = std::move(old);
    fresh.push_back(std::move(t));
  }
  targets_ = std::move(fresh);
}

// `state` must be a valid index into `states`. The reference points into the target's own cache,
// so it holds only until that cache is resized or the targets are collected again.
const std::vector<std::shared_ptr<Sprite>>& Animator::FramesFor(Target& t, int state) {
  if (t.frames.size() < states.size()) {
    t.frames.resize(states.size());
    t.resolved.resize(states.size(), false);
  }
  if (!t.resolved[state]) {
    // Marked before loading, so a path that yields nothing is not tried again on every frame.
    t.resolved[state] = true;
    const AnimatorState& s = states[state];
    if (!s.frames.empty()) t.frames[state] = s.frames;
    else if (!s.path.empty() && t.renderer)
      t.frames[state] = LoadSequence(Substitute(s.path, t.renderer->gameObject()->name));
  }
  return t.frames[state];
}

int Animator::FrameCount(int state) {
  if (state < 0) return 0;
  if (counts_.size() < states.size()) counts_.resize(states.size(), -1);
  if (counts_[state] < 0) {
    const AnimatorState& s = states[state];
    int n = static_cast<int>(s.frames.size());
    if (n == 0 && !s.path.empty()) {
      // The length of a state found by path is that of the first renderer's frames.
      for (auto& t : targets_)
        if (t.renderer) {
          n = static_cast<int>(FramesFor(t, state).size());
          break;
        }
      if (targets_.empty()) n = static_cast<int>(LoadSequence(Substitute(s.path, gameObject()->name)).size());
    }
    counts_[state] = n;
  }
  return counts_[state];
}

void Animator::Awake() {
  CollectTargets();
  if (states.empty()) return;
  int s = defaultState.empty() ? 0 : FindState(defaultState);
  if (s < 0) {
    Log::Warning("Animator on " + gameObject()->Path() + ": no state '" + defaultState + "'; playing '" +
                 states[0].name + "'");
    s = 0;
  }
  current_ = s;
  time_ = 0;
  Apply();
}

void Animator::Play(const std::string& stateName, int, float normalizedTime) {
  int s = FindState(stateName);
  if (s < 0) {
    Log::Warning("Animator on " + (gameObject() ? gameObject()->Path() : std::string("?")) + ": no state '" +
                 stateName + "'");
    return;
  }
  if (s != current_ || normalizedTime >= 0) {
    current_ = s;
    // With 8 frames at 10 per second a pass lasts 0.8 s, so a normalizedTime of 0.5 starts at 0.4
    // s, which Apply shows as frame 4.
    float len = FrameCount(s) / std::max(1e-6f, states[s].frameRate);
    time_ = normalizedTime >= 0 ? static_cast<double>(normalizedTime) * len : 0.0;
    CollectTargets();
    Apply();
  }
}

const std::string& Animator::currentStateName() const {
  static const std::string none;
  return current_ >= 0 ? states[current_].name : none;
}

float Animator::normalizedTime() const {
  if (current_ < 0) return 0;
  int n = const_cast<Animator*>(this)->FrameCount(current_);
  // A state without frames counts as one frame long, which keeps the division below away from
  // zero.
  double len = std::max(1, n) / std::max(1e-6, static_cast<double>(states[current_].frameRate));
  return static_cast<float>(time_ / len);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
  AnimatorStateInfo info;
  if (current_ < 0) return info;
  const AnimatorState& s = states[current_];
  info.name = s.name;
  info.loop = s.loop;
  int n = const_cast<Animator*>(this)->FrameCount(current_);
  info.length = static_cast<float>(std::max(1, n) / std::max(1e-6, static_cast<double>(s.frameRate)));
  info.normalizedTime = normalizedTime();
  return info;
}

void Animator::Update() { Advance(Time::deltaTime()); }

void Animator::Advance(float dt) {
  if (current_ < 0) return;
  time_ += static_cast<double>(dt) * speed;
  // A negative speed plays backwards and then holds at the start; it does not wrap round to the
  // last frame.
  if (time_ < 0) time_ = 0;
  Apply();
}

void Animator::Apply() {
  if (current_ < 0) return;
  const AnimatorState& s = states[current_];
  // A hair of slack so that exact frame boundaries land on the new frame. A rate set from code
  // is never checked: whatever it is, the frame index stays inside the frames.
  double frameTime = time_ * s.frameRate + 1e-6;
  // The negated test also catches NaN, which fails every comparison.
  if (!(frameTime >= 0)) frameTime = 0;
  for (auto& t : targets_) {
    SpriteRenderer* sr = t.renderer.get();
    if (!sr) continue;
    const auto& frames = FramesFor(t, current_);
    if (frames.empty()) continue;
    auto n = static_cast<long long>(frames.size());
    double last = static_cast<double>(n - 1);
    // With 4 frames and a frameTime of 9.5, a looping state gives 9.5 mod 4 = 1.5, so frame 1; a
    // non-looping one is held at 3, the last frame.
    auto i = static_cast<long long>(s.loop ? std::fmod(frameTime, static_cast<double>(n)) : std::min(frameTime, last));
    i = std::clamp(i, 0LL, n - 1);
    if (sr->sprite != frames[static_cast<size_t>(i)]) sr->sprite = frames[static_cast<size_t>(i)];
  }
}

}  // namespace engine
