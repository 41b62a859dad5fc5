#include "Scripts/Skill/Entity/Pig/PigSkill2Back.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Skill/Entity/SkillSteps.h"
#include "engine/core/ClassRegistry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenBody.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Pig::PigSkill2Back);

namespace Skill::Entity::Pig {

void PigSkill2Back::OnAwake() {
  PigSkillEntity::OnAwake();
  TakeClassDefaults("后撤步", 1, 0);
}

void PigSkill2Back::OnUpdate() { UseWhenBirdNearer(triggerDistance); }

void PigSkill2Back::OnUse() { StartCoroutine(Back()); }

engine::Routine PigSkill2Back::Back() {
  auto* pig = pigEntity.get();
  Prop::Entity::BirdEntity* bird = CurrentBird();
  if (pig && bird)
    if (engine::Rigidbody2D* rb = pig->Rigidbody()) {
      const float atX = rb->position().x;
      // Away from the bird; a bird straight above (the same x) sends the pig to the right. Only
      // x is moved: the pig keeps falling or resting as the simulation has it.
      const bool birdOnRight = bird->transform()->position().x > pig->transform()->position().x;
      engine::DoMoveX(rb, birdOnRight ? atX - backDistance : atX + backDistance, backTime);
    }
  co_await engine::NextFrame();
}

void PigSkill2Back::Fields(engine::FieldVisitor& v) {
  PigSkillEntity::Fields(v);
  v("triggerDistance", triggerDistance);
  v("backTime", backTime);
  v("backDistance", backDistance);
}

}  // namespace Skill::Entity::Pig
