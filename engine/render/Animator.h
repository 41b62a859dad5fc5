#pragma once
// Frame animation: named states, each a list of sprite frames played at a frame rate, looping or
// not. The animator shows the current frame on every sprite renderer of its object and of the
// object's children (inactive ones too, so that switching a child on shows the right frame).
//
// A state's frames are either listed ("frames": ["Sprites/Effect/Smoke_0", ...]) or found by a
// resource path prefix ("path": "Sprites/Effect/Smoke" loads Smoke_0, Smoke_1, ... up to the
// first missing one). In a path, "{name}" stands for the name of the object that carries the
// sprite renderer, so one state can drive several look-alike children ("Sprites/Borrak/{name}/Idle"
// on children named Skin1 .. Skin9).
//
// normalizedTime counts passes through the state: 0.5 halfway through the first, 1.0 at the end
// of the first, 2.0 at the end of the second, and it keeps growing after a non-looping state has
// stopped on its last frame. Game time, times `speed`.
//
// Prefab fields: "states" [{"name", "frames", "path", "frameRate", "loop"}], "defaultState"
// (the first state when empty), "speed".
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer;

struct AnimatorState {
  std::string name;
  std::vector<std::shared_ptr<Sprite>> frames;
  std::string path;
  float frameRate = 10;
  bool loop = true;
  void Fields(FieldVisitor& v);
};

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;
  float length = 0;  // seconds of one pass
  bool loop = true;
  bool IsName(const std::string& n) const { return n == name; }
};

class Animator final : public Component {
  ENGINE_CLASS(Animator, "Animator")
 public:
  std::vector<AnimatorState> states;
  std::string defaultState;
  float speed = 1;

  // Switches to the state; a state already playing goes on unless a normalizedTime is given
  // (0 restarts it). An unknown name is logged and changes nothing. `layer` is accepted for
  // callers that pass one; there is one layer.
  void Play(const std::string& stateName, int layer = -1, float normalizedTime = -1);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  bool HasState(const std::string& name) const;
  const std::string& currentStateName() const;
  float normalizedTime() const;

  void Awake() override;
  void Update() override;
  void Fields(FieldVisitor& v) override;

  // Moves the animation on by dt seconds of game time (Update does it each frame).
  void Advance(float dt);

 private:
  struct Target {
    Ref<SpriteRenderer> renderer;
    std::vector<std::vector<std::shared_ptr<Sprite>>> frames;  // per state, resolved lazily
    std::vector<bool> resolved;
  };
  int FindState(const std::string& name) const;
  int FrameCount(int state);
  const std::vector<std::shared_ptr<Sprite>>& FramesFor(Target& t, int state);
  void CollectTargets();
  void Apply();

  std::vector<Target> targets_;
  int current_ = -1;
  double time_ = 0;          // seconds into the current state
  std::vector<int> counts_;  // frames per state, -1 until known
};

}  // namespace engine
