#include "Scripts/Skill/Entity/Pig/PigSkill5Divide.h"

#include <vector>

#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Skill/Entity/SkillSteps.h"
#include "Scripts/Util/Debug.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Random.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Pig::PigSkill5Divide);

namespace Skill::Entity::Pig {

using Level::Static::LevelCommonStatic;

void PigSkill5Divide::OnAwake() {
  PigSkillEntity::OnAwake();
  TakeClassDefaults("分裂", 1, 0);
}

void PigSkill5Divide::OnUpdate() { UseWhenBirdNearer(triggerDistance); }

void PigSkill5Divide::OnUse() { StartCoroutine(Divide()); }

engine::GameObject* PigSkill5Divide::ChooseTemplate() const {
  if (pigId != -1) {
    const auto* found = LevelCommonStatic::pigPrefabDic.Find(pigId);
    return found ? found->get() : nullptr;
  }
  // One draw among the ordinary pigs, the same chance for each as redrawing until a drawn pig
  // is no boss, without the endless redraw of a registry that holds bosses only. A pig that
  // can split may be drawn: the copy's own split is switched off where it is placed.
  std::vector<engine::GameObject*> fit;
  for (const auto& [id, tmpl] : LevelCommonStatic::pigPrefabDic) {
    engine::GameObject* go = tmpl.get();
    if (!go) continue;
    auto* pig = go->GetComponent<::Pig::Entity::PigEntity>();
    if (!pig || pig->isBoss) continue;
    fit.push_back(go);
  }
  if (fit.empty()) {
    Util::Debug::LogError("分裂：没有可生成的普通猪模板（都是首领），不生成");
    return nullptr;
  }
  return fit[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(fit.size())))];
}

engine::Routine PigSkill5Divide::Divide() {
  auto* pig = pigEntity.get();
  auto& level = Prop::Manager::LevelAssetManager::Instance;
  if (pig) {
    const engine::Vector3 at = pig->transform()->position();
    SpawnEffect(effectPrefab.get(), at);
    if (engine::GameObject* tmpl = ChooseTemplate(); tmpl && level) {
      const size_t before = level->pigList.size();
      level->AddPig(tmpl, {at.x, at.y});
      // A pig split off never splits in turn (it would start beside the bird and split at once).
      if (level->pigList.size() > before)
        if (auto* born = level->pigList.back().get())
          for (auto* divide : born->gameObject()->GetComponents<PigSkill5Divide>()) divide->setEnabled(false);
    }
  }
  co_await engine::NextFrame();
}

void PigSkill5Divide::Fields(engine::FieldVisitor& v) {
  PigSkillEntity::Fields(v);
  v("pigId", pigId);
  v("triggerDistance", triggerDistance);
  v("effectPrefab", effectPrefab);
}

}  // namespace Skill::Entity::Pig
