/*
 * Carries the pig to the slingshot under cover of a dissolve. The update hook asks the base class
 * whether a bird is near enough, and a use starts the coroutine, which freezes the pig, fades it
 * out, moves it, then frees it and fades it back in.
 */
#include "Scripts/Skill/Entity/Pig/PigSkill3MoveHome.h"

#include "Scripts/Level/Manager/LevelInitialManager.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "engine/core/ClassRegistry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Pig::PigSkill3MoveHome);

namespace Skill::Entity::Pig {

void PigSkill3MoveHome::OnAwake() {
  PigSkillEntity::OnAwake();
  TakeClassDefaults("偷家", 1, 0);
}

void PigSkill3MoveHome::OnUpdate() { UseWhenBirdNearer(triggerDistance); }

void PigSkill3MoveHome::OnUse() { StartCoroutine(MoveHome()); }

engine::Routine PigSkill3MoveHome::MoveHome() {
  engine::Ref<::Pig::Entity::PigEntity> pig = pigEntity;
  if (!pig) co_return;
  engine::Ref<engine::SpriteRenderer> sprite = pig->GetComponent<engine::SpriteRenderer>();
  // Static keeps physics from moving the pig while it fades; without it the pig could fall or be
  // knocked about half dissolved.
  if (engine::Rigidbody2D* rb = pig->Rigidbody()) rb->setBodyType(engine::RigidbodyType2D::Static);
  if (sprite) engine::DoFloat(sprite.get(), "_DissolveValue", 1, moveTime);
  co_await engine::WaitForSeconds(moveTime);
  // The pig may be destroyed during the wait, so the reference is tested again.
  if (pig) {
    auto& setup = Level::Manager::LevelInitialManager::Instance;
    // Without a slingshot position the pig reappears where it stood.
    if (engine::Transform* home = setup ? setup->slingshotCenterPosition.get() : nullptr)
      pig->transform()->setPosition(home->position());
    if (engine::Rigidbody2D* rb = pig->Rigidbody()) rb->setBodyType(engine::RigidbodyType2D::Dynamic);
    if (sprite) engine::DoFloat(sprite.get(), "_DissolveValue", 0, moveTime);
  }
  co_await engine::NextFrame();
}

void PigSkill3MoveHome::Fields(engine::FieldVisitor& v) {
  PigSkillEntity::Fields(v);
  v("triggerDistance", triggerDistance);
  v("moveTime", moveTime);
}

}  // namespace Skill::Entity::Pig
