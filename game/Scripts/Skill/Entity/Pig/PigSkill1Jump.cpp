/*
 * Watches each frame for the bird to come near, then starts a tween that lifts the pig's rigid
 * body.
 */
#include "Scripts/Skill/Entity/Pig/PigSkill1Jump.h"

#include "Scripts/Pig/Entity/PigEntity.h"
#include "engine/core/ClassRegistry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenBody.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Pig::PigSkill1Jump);

namespace Skill::Entity::Pig {

void PigSkill1Jump::OnAwake() {
  PigSkillEntity::OnAwake();
  TakeClassDefaults("跳跃", 1, 0);
}

void PigSkill1Jump::OnUpdate() { UseWhenBirdNearer(triggerDistance); }

void PigSkill1Jump::OnUse() { StartCoroutine(Jump()); }

// The target height is fixed at the start: with the defaults a body at y 2 heads for 5 over half a
// second. The routine itself ends after one frame, while the tween runs on.
engine::Routine PigSkill1Jump::Jump() {
  if (auto* pig = pigEntity.get())
    if (engine::Rigidbody2D* rb = pig->Rigidbody()) {
      // Through the simulation, so the pig still hits what is above it; x stays the simulation's.
      engine::DoMoveY(rb, rb->position().y + jumpHeight, jumpTime);
    }
  co_await engine::NextFrame();
}

void PigSkill1Jump::Fields(engine::FieldVisitor& v) {
  PigSkillEntity::Fields(v);
  v("triggerDistance", triggerDistance);
  v("jumpTime", jumpTime);
  v("jumpHeight", jumpHeight);
}

}  // namespace Skill::Entity::Pig
