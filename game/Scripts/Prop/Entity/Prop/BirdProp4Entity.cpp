/*
 * Queues another bird of the carrying bird's kind at launch. The bird's id leads to its template
 * in the shared registry, and the level's asset manager adds that template's bird.
 */
#include "Scripts/Prop/Entity/Prop/BirdProp4Entity.h"

#include <string>
#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Util/Debug.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Prop::Entity::Prop::BirdProp4Entity);

namespace Prop::Entity::Prop {

void BirdProp4Entity::OnBirdDeath() { Death(); }

void BirdProp4Entity::OnLaunchStart() {
  PlayDefaultSound();
  auto* bird = birdEntity.get();
  auto* level = ::Prop::Manager::LevelAssetManager::Instance.get();
  if (!bird || !level) return;
  const auto* found = Level::Static::LevelCommonStatic::birdPrefabDic.Find(bird->id);
  // Two cases end here: an id that is not registered, and one whose entry holds no prefab.
  if (!found || !*found) {
    // A bird made from no registered template has no kind to copy.
    Util::Debug::LogError("道具4：没有编号为" + std::to_string(bird->id) + "的鸟的模板，没有加鸟。");
    return;
  }
  level->AddBird(found->get());
}

}  // namespace Prop::Entity::Prop
