/*
 * Sets off a blast when the bird dies, then ends through Death, which adds the common death
 * effect.
 */
#include "Scripts/Prop/Entity/Prop/BirdProp1Entity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "engine/assets/Prefab.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Prop::Entity::Prop::BirdProp1Entity);

namespace Prop::Entity::Prop {

void BirdProp1Entity::OnBirdDeath() {
  PlayDefaultSound();
  // The prop's own position serves for the bird's, because the base moves the prop to it each
  // update.
  const engine::Vector3 p = transform()->position();
  if (boomPrefab) engine::Instantiate(boomPrefab.get(), p, 0.0f);
  if (boomEffectPrefab) engine::Instantiate(boomEffectPrefab.get(), p, 0.0f);
  Death();
}

void BirdProp1Entity::Fields(engine::FieldVisitor& v) {
  BirdPropEntity::Fields(v);
  v("boomPrefab", boomPrefab);
  v("boomEffectPrefab", boomEffectPrefab);
}

}  // namespace Prop::Entity::Prop
