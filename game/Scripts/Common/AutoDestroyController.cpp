/*
 * Removes an object on whichever of three independent conditions is met first. Awake caches the
 * watched components, Start schedules the time limit once, and Update polls the other two.
 * OnDestroy passes the end on to the BeforeDestroy hook.
 */
#include "Scripts/Common/AutoDestroyController.h"

#include <string>

#include "Scripts/Util/Debug.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

ENGINE_REGISTER_CLASS(Common::AutoDestroyController);

namespace Common {

void AutoDestroyController::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("lifetime", lifetime);
  v("isParticle", isParticle);
  v("isAnimation", isAnimation);
}

void AutoDestroyController::Awake() {
  if (isParticle) _particleSystem = GetComponent<engine::ParticleSystem>();
  if (isAnimation) _animator = GetComponent<engine::Animator>();
}

void AutoDestroyController::Start() {
  // Read only here, so changing lifetime afterwards has no effect on the limit.
  if (lifetime > 0) engine::Destroy(gameObject(), lifetime);
}

void AutoDestroyController::Update() {
  if (isParticle) {
    if (engine::ParticleSystem* ps = _particleSystem.get()) {
      // An effect that is not playing yet counts as finished, so it must be playing by the first
      // Update.
      if (!ps->isPlaying()) engine::Destroy(gameObject());
    } else {
      ReportMissing("isParticle", "ParticleSystem", missingParticleReported_);
    }
  }
  if (isAnimation) {
    if (engine::Animator* animator = _animator.get()) {
      // Only layer 0 is looked at.
      if (animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1) engine::Destroy(gameObject());
    } else {
      ReportMissing("isAnimation", "Animator", missingAnimatorReported_);
    }
  }
}

void AutoDestroyController::OnDestroy() { BeforeDestroy(); }

// Each condition passes its own `reported` flag, so a missing component is logged once per
// instance and not on every frame.
void AutoDestroyController::ReportMissing(const char* flag, const char* component, bool& reported) const {
  if (reported) return;
  reported = true;
  Util::Debug::LogError("AutoDestroyController on " + gameObject()->Path() + ": " + flag +
                        " is set but the object has no " + component + "; that condition is skipped");
}

}  // namespace Common
