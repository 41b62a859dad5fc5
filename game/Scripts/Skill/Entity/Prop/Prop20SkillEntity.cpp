/*
 * Freezes game time by setting the time scale to 0 on activation and back to 1 when switched off;
 * the use step itself is empty.
 */
#include "Scripts/Skill/Entity/Prop/Prop20SkillEntity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Prop::Prop20SkillEntity);

namespace Skill::Entity::Prop {

void Prop20SkillEntity::OnUse() {}

void Prop20SkillEntity::OnActivate() { engine::Time::setTimeScale(0); }

void Prop20SkillEntity::OnDisabled() { engine::Time::setTimeScale(1); }

void Prop20SkillEntity::OnDestroy() {
  PropSkillEntity::OnDestroy();
  // A skill that is off has no freeze to undo. Without a game manager, time is restored.
  if (!activate) return;
  auto* game = ::Game::GameManager::Instance.get();
  if (game && game->paused) return;
  engine::Time::setTimeScale(1);
}

}  // namespace Skill::Entity::Prop
