#pragma once
// Put on templates of short-lived effects so that their instances remove themselves: after a
// lifetime of game time, when their particle effect has stopped, or when their animation has
// played through once, whichever comes first.
//
// A flag set on a template whose object lacks the component it watches (isParticle without a
// ParticleSystem, isAnimation without an Animator) is a template fault: that condition is
// skipped with one message naming the object, and the others still apply.
#include "engine/core/Component.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"

namespace Common {

class AutoDestroyController : public engine::Component {
  ENGINE_CLASS(AutoDestroyController, "Common.AutoDestroyController")
 public:
  // Seconds of game time from the first frame; 0 or less: no time limit.
  float lifetime = 5;
  // Remove the object once its particle effect is no longer playing.
  bool isParticle = false;
  // Remove the object once the animator's current state has played through (normalised time 1).
  bool isAnimation = false;

  // Called once when the object goes, whatever removed it.
  virtual void BeforeDestroy() {}

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Fields(engine::FieldVisitor& v) override;

 protected:
  engine::Ref<engine::ParticleSystem> _particleSystem;
  engine::Ref<engine::Animator> _animator;

 private:
  void ReportMissing(const char* flag, const char* component, bool& reported) const;
  bool missingParticleReported_ = false;
  bool missingAnimatorReported_ = false;
};

}  // namespace Common
