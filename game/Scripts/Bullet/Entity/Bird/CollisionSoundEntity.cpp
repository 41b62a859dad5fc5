/*
 * Filters contacts by tag and body, then plays one sound.
 */
#include "Scripts/Bullet/Entity/Bird/CollisionSoundEntity.h"

#include "Scripts/Bullet/Entity/Bird/Touched.h"
#include "Scripts/Level/Static/EffectSound.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ClassRegistry.h"

namespace Bullet::Entity::Bird {

void CollisionSoundEntity::OnCollisionEnter2D(const engine::Collision2D& col) {
  // IsBird is false for a null object, so it is the body test that turns null away, along with
  // shapes that have no body.
  if (IsBird(col.gameObject) || !TouchedBody(col.gameObject)) return;
  Level::Static::EffectSound::Play(sound);
}

void CollisionSoundEntity::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("sound", sound);
}

}  // namespace Bullet::Entity::Bird

ENGINE_REGISTER_CLASS(Bullet::Entity::Bird::CollisionSoundEntity);
