#include "Scripts/Bird/Entity/Bird/BlueBirdEntity.h"

#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Skill/Entity/BirdSkillEntity.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/World.h"

namespace Prop::Entity::Bird {

BlueBirdEntity::BlueBirdEntity() {
  RegisterMethod("Death", [this] { Death(); });
}

void BlueBirdEntity::OnStart() {
  if (!isClone) return;
  // The copy came with a copy of the skill's object: it goes with the skill, so that nothing of
  // it keeps running and a copy can never split again.
  if (auto* s = skill.get()) engine::Destroy(s->gameObject());
  skill = nullptr;
  Invoke("Death", kCloneLifetime);
}

void BlueBirdEntity::OnUpdate() {
  BirdEntity::OnUpdate();
  if (isClone && stateType == Prop::Enum::BirdState::Launch)
    if (auto* p = prop.get()) p->OnLaunchUpdate();
}

void BlueBirdEntity::Fields(engine::FieldVisitor& v) {
  DefaultBirdEntity::Fields(v);
  v("isClone", isClone);
}

}  // namespace Prop::Entity::Bird

ENGINE_REGISTER_CLASS(Prop::Entity::Bird::BlueBirdEntity);
