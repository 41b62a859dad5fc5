#pragma once
// A simple emitter. Once playing, it emits `burstCount` particles at the start of each cycle and
// `rateOverTime` per second during the cycle's `duration` seconds; with `looping` off it stops
// emitting after one cycle. Particles live in the world (they don't follow the object), move at
// their start speed in a direction within `spreadAngle` around `direction` (degrees, 0 = +x,
// turned with the object), fall with `gravityModifier`, and fade from startColor to endColor and
// from startSize to startSize x endSizeMultiplier over their lifetime. Game time: they stand
// still at time scale 0.
//
// isPlaying(): from Play until Stop, or until emission has ended and the last particle has died.
// Ranges (startLifetime, startSpeed, startSize, startRotation, angularVelocity) are [min, max].
//
// Prefab fields: "duration", "looping", "playOnAwake", "startLifetime", "startSpeed",
// "startSize", "startRotation", "angularVelocity", "startColor", "endColor",
// "endSizeMultiplier", "gravityModifier", "rateOverTime", "burstCount", "shapeRadius",
// "direction", "spreadAngle", "maxParticles", "sprite", "sortingOrder".
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParticleSystem final : public Renderer {
  ENGINE_CLASS(ParticleSystem, "ParticleSystem")
 public:
  float duration = 1;
  bool looping = false;
  bool playOnAwake = true;
  Vector2 startLifetime{0.6f, 1.0f};
  Vector2 startSpeed{1, 3};
  Vector2 startSize{0.15f, 0.3f};
  Vector2 startRotation{0, 360};
  Vector2 angularVelocity{0, 0};
  Color startColor = Color::white();
  Color endColor{1, 1, 1, 0};
  float endSizeMultiplier = 1;
  float gravityModifier = 0;
  float rateOverTime = 10;
  int burstCount = 0;
  float shapeRadius = 0;
  float direction = 90;
  float spreadAngle = 360;
  int maxParticles = 1000;
  std::shared_ptr<Sprite> sprite;  // null: a soft round dot

  void Play();
  // Stops emitting; the particles in flight fade out on their own unless `clear`.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Emits n particles now (also while stopped).
  void Emit(int n);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return cycleTime_; }

  void Awake() override;
  void Update() override;
  void Draw(DrawContext& ctx) override;
  bool CullBounds(Rect2D& out) const override;
  void Fields(FieldVisitor& v) override;

  // Advances the simulation by dt seconds (Update does it with the frame's game time).
  void Simulate(float dt);

 private:
  struct Particle {
    Vector2 position, velocity;
    float age, lifetime, size, rotation, spin;
  };
  float Range(Vector2 r);
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0;
  float emitDebt_ = 0;
};

}  // namespace engine
