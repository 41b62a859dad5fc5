#pragma once
// A named animation of a component: tracks of keyframes on the component itself or on its
// named children. Transitions run on real time (they play on while the game is paused) and on
// hidden components too.
//
// Track properties: Alpha, Scale (both axes), ScaleX, ScaleY, X and Y. X and Y are offsets added
// to the target's own position, so a slide works whatever the anchors did to that position.
// A key's ease shapes the stretch from that key to the next.
//
// Play / PlayReverse start from the first / last key values at once. Starting either while the
// transition runs stops the running play without its completion step.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine::ui {

class GComponent;
class GObject;

class Transition : public std::enable_shared_from_this<Transition> {
 public:
  enum class Property { Alpha, Scale, ScaleX, ScaleY, X, Y };
  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;
  };
  struct Track {
    std::string target;  // child name; empty: the component itself
    Property property = Property::Alpha;
    std::vector<Key> keys;  // sorted by time
  };

  explicit Transition(std::string name);

  const std::string& name() const { return name_; }
  void AddTrack(Track track);
  const std::vector<Track>& tracks() const { return tracks_; }
  float duration() const { return duration_; }

  void Play(std::function<void()> onComplete = {});
  void PlayReverse(std::function<void()> onComplete = {});
  // Stops a running play: with setToEnd the values jump to where the play would end; with
  // runCompletion its completion step runs.
  void Stop(bool setToEnd = true, bool runCompletion = false);
  bool playing() const { return playing_; }
  bool reversed() const { return reversed_; }
  float time() const { return time_; }

  GComponent* owner() const { return owner_; }
  void SetOwner(GComponent* o) { owner_ = o; }

  // Advances a playing transition by dt real seconds; runs the completion step at its end.
  void Advance(double dt);

 private:
  void Start(bool reverse, std::function<void()> onComplete);
  void ApplyAt(float t);
  GObject* Target(const Track& track) const;

  std::string name_;
  std::vector<Track> tracks_;
  float duration_ = 0;
  float time_ = 0;
  bool playing_ = false, reversed_ = false;
  std::function<void()> onComplete_;
  GComponent* owner_ = nullptr;
};

}  // namespace engine::ui
