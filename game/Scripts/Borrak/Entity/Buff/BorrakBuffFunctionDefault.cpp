#include "Scripts/Borrak/Entity/Buff/BorrakBuffFunctionDefault.h"

#include <string>

#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Util/Debug.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Buff::BorrakBuffFunctionDefault);

namespace Borrak::Entity::Buff {

void BorrakBuffFunctionDefault::Awake() { OnAwake(); }

void BorrakBuffFunctionDefault::Start() {
  // The developer log names each start, before the effect's own hook (which may log its own).
  if (borrakBuffEntity)
    Util::Debug::Log("角色效果 " + std::to_string(borrakBuffEntity->id) + " " + borrakBuffEntity->title);
  OnStart();
}

void BorrakBuffFunctionDefault::Update() {
  // An effect outliving the character has nothing to act on: it ends without its turn.
  Manager::BorrakManager* m = Manager::BorrakManager::Instance;
  if (!m || !m->borrakObj) {
    End();
    return;
  }
  currentTime += engine::Time::deltaTime();
  if (borrakBuffEntity && currentTime >= borrakBuffEntity->duration) End();
  OnUpdate();
}

void BorrakBuffFunctionDefault::End() {
  OnEnd();
  auto* m = Manager::BorrakManager::Instance.get();
  if (m && borrakBuffEntity) {
    auto it = m->currentBorrakBuffDic.find(borrakBuffEntity->id);
    // Only its own entry: a fresh start of the same effect in this frame keeps its place.
    if (it != m->currentBorrakBuffDic.end() && (!it->second || it->second.get() == this))
      m->currentBorrakBuffDic.erase(it);
  }
  engine::Destroy(gameObject());
}

}  // namespace Borrak::Entity::Buff
