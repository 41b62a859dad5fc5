/*
 * Lengthens the slingshot's pull while the prop is loaded. OnLoad saves the shared range and
 * enlarges it; the launch or an unload writes the saved value back.
 */
#include "Scripts/Prop/Entity/Prop/BirdProp13Entity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Level/Manager/LevelInitialManager.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Prop::Entity::Prop::BirdProp13Entity);

namespace Prop::Entity::Prop {

void BirdProp13Entity::OnBirdDeath() { Death(); }

void BirdProp13Entity::OnLoad() {
  auto* init = Level::Manager::LevelInitialManager::Instance.get();
  if (!init) return;
  // Saved before the multiplication: a range of 2 becomes 3 and later returns to 2. Loads and
  // restores must alternate, or the enlarged range would be saved.
  _tempBirdSlingshotMaxDistance = init->birdSlingshotMaxDistance;
  init->birdSlingshotMaxDistance *= kRangeFactor;
}

// The launch has taken its release point from the enlarged range before it calls this.
void BirdProp13Entity::OnLaunchStart() { OnUnload(); }

void BirdProp13Entity::OnUnload() {
  if (auto* init = Level::Manager::LevelInitialManager::Instance.get())
    init->birdSlingshotMaxDistance = _tempBirdSlingshotMaxDistance;
}

void BirdProp13Entity::Fields(engine::FieldVisitor& v) {
  BirdPropEntity::Fields(v);
  v("_tempBirdSlingshotMaxDistance", _tempBirdSlingshotMaxDistance);
}

}  // namespace Prop::Entity::Prop
