#include "Scripts/Skill/Entity/Bird/BorBirdSkillEntity.h"

#include <limits>
#include <memory>

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "engine/assets/Prefab.h"
#include "engine/core/ClassRegistry.h"

namespace Skill::Entity::Bird {

using Borrak::Manager::BorrakManager;
using Level::Enum::DamageType;
using Pig::Entity::PigEntity;

void BorBirdSkillEntity::OnUse() { StartCoroutine(Skill()); }

namespace {

// The pig nearest to `at` in the plane; of pigs at the same distance the first in the list.
engine::Ref<PigEntity> NearestPig(engine::Vector3 at) {
  auto* level = Prop::Manager::LevelAssetManager::Instance.get();
  if (!level) return {};
  engine::Ref<PigEntity> nearest;
  float best = std::numeric_limits<float>::max();
  for (const auto& ref : level->pigList) {
    PigEntity* pig = ref.get();
    if (!pig) continue;
    const engine::Vector3 p = pig->transform()->position();
    const float d = engine::Vector2{p.x - at.x, p.y - at.y}.Magnitude();
    if (d < best) {
      best = d;
      nearest = pig;
    }
  }
  return nearest;
}

}  // namespace

engine::Routine BorBirdSkillEntity::Skill() {
  // A handle: the bird (and with it this skill) may die while the sequence waits.
  engine::Ref<Prop::Entity::BirdEntity> entity = birdEntity;
  if (!entity) co_return;
  entity->maxHealth += kExtraHealth;
  entity->currentHealth += kExtraHealth;
  entity->isEffect = true;
  SpawnAtBird(boomEffectPrefab);

  engine::Ref<PigEntity> targetPig = NearestPig(entity->transform()->position());
  BorrakManager* manager = BorrakManager::Instance;
  if (targetPig && manager && manager->borrakObj) {
    // Shared with the move's completion, which may come after this skill is gone: the write
    // then lands in memory of its own, and the strike on a pig still there happens anyway.
    auto moveEnd = std::make_shared<bool>(false);
    const engine::Vector3 to = targetPig->transform()->position();
    engine::Tween move = manager->Move({to.x, to.y}, kMoveSeconds, false);
    move.OnComplete([moveEnd, targetPig] {
      *moveEnd = true;
      if (PigEntity* pig = targetPig) pig->ChangeHealth(-kStrike, DamageType::Default);
    });
    // A move killed before its end (the character's own flight takes its body) never
    // completes: the shots end with it.
    for (int i = 0; i < kMaxShots && !*moveEnd && (move.IsActive() || move.IsComplete()); ++i) {
      BorrakManager* m = BorrakManager::Instance;
      engine::GameObject* borrak = m ? m->borrakObj.get() : nullptr;
      if (!borrak) continue;
      if (bulletPrefab) engine::Instantiate(bulletPrefab.get(), borrak->transform()->position(), 0.0f);
      co_await engine::WaitForSeconds(kShotSeconds);
    }
  }
  if (!entity) co_return;
  entity->isEffect = false;
  entity->ChangeHealth(-kExtraHealth, DamageType::Default);
}

void BorBirdSkillEntity::Fields(engine::FieldVisitor& v) {
  BirdSkillEntity::Fields(v);
  v("bulletPrefab", bulletPrefab);
  v("boomEffectPrefab", boomEffectPrefab);
}

}  // namespace Skill::Entity::Bird

ENGINE_REGISTER_CLASS(Skill::Entity::Bird::BorBirdSkillEntity);
