#include "Scripts/Skill/Entity/Bird/BlueBirdSkillEntity.h"

#include "Scripts/Bird/Entity/Bird/BlueBirdEntity.h"
#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "engine/assets/Prefab.h"
#include "engine/core/ClassRegistry.h"
#include "engine/physics/Rigidbody2D.h"

namespace Skill::Entity::Bird {

using engine::Vector2;
using Prop::Entity::Bird::BlueBirdEntity;

void BlueBirdSkillEntity::Update() {
  auto* bird = birdEntity.get();
  if (!bird || !bird->Rigidbody()) return;
  const float g = bird->Rigidbody()->gravityScale();
  for (auto* copy : {upBirdEntity.get(), downBirdEntity.get()})
    if (copy && copy->Rigidbody()) copy->Rigidbody()->setGravityScale(g);
}

void BlueBirdSkillEntity::OnUse() {
  auto* bird = dynamic_cast<BlueBirdEntity*>(birdEntity.get());
  // A copy never splits again (its skill is dropped at its start; this holds before that too).
  if (!bird || bird->isClone || !bird->Rigidbody()) return;
  const Vector2 v = bird->Rigidbody()->velocity();
  const Vector2 n = v.Normalized();
  const Vector2 p{-n.y, n.x};
  const engine::Vector3 at3 = bird->transform()->position();
  const Vector2 at{at3.x, at3.y};
  upBirdEntity = MakeCopy(bird, at + p, v + p);
  downBirdEntity = MakeCopy(bird, at - p, v - p);
}

BlueBirdEntity* BlueBirdSkillEntity::MakeCopy(BlueBirdEntity* bird, Vector2 at, Vector2 velocity) const {
  // Kept by handle: the copy's creation runs game code that may end the bird.
  engine::Ref<BlueBirdEntity> source = bird;
  engine::GameObject* go = engine::Instantiate(bird->gameObject(), {at.x, at.y, 0}, 0.0f);
  auto* copy = go ? go->GetComponent<BlueBirdEntity>() : nullptr;
  if (!copy) return nullptr;
  copy->isClone = true;
  if (auto* rb = copy->Rigidbody()) rb->setVelocity(velocity);
  // A copy never shares the bird's prop: that one hears only of the bird itself.
  copy->prop = nullptr;
  auto* prop = source ? source->prop.get() : nullptr;
  if (!prop) return copy;
  const auto* tmpl = Level::Static::LevelCommonStatic::propPrefabDic.Find(prop->id);
  if (!tmpl || !*tmpl) return copy;
  engine::GameObject* propObj = engine::Instantiate(tmpl->get(), {at.x, at.y, 0}, 0.0f);
  if (auto* own = propObj ? propObj->GetComponent<Prop::Entity::BirdPropEntity>() : nullptr) {
    copy->prop = own;
    own->birdEntity = copy;
  }
  return copy;
}

void BlueBirdSkillEntity::Fields(engine::FieldVisitor& v) {
  BirdSkillEntity::Fields(v);
  v("upBirdEntity", upBirdEntity);
  v("downBirdEntity", downBirdEntity);
}

}  // namespace Skill::Entity::Bird

ENGINE_REGISTER_CLASS(Skill::Entity::Bird::BlueBirdSkillEntity);
