#include "Scripts/Borrak/Entity/Handle/BorrakHandleFunctionDefault.h"

#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Handle::BorrakHandleFunctionDefault);

namespace Borrak::Entity::Handle {

using Manager::BorrakManager;

void BorrakHandleFunctionDefault::Awake() { OnAwake(); }

void BorrakHandleFunctionDefault::Start() {
  FetchBodyRefs();
  OnStart();
}

void BorrakHandleFunctionDefault::Update() {
  if (available) OnUpdate();
}

void BorrakHandleFunctionDefault::OnStart() { HandleEnd(); }

void BorrakHandleFunctionDefault::Activation() {
  BorrakManager* m = BorrakManager::Instance;
  if (m && borrakHandleEntity && !borrakHandleEntity->skinName.empty()) m->ChangeSkin(borrakHandleEntity->skinName);
  available = true;
  OnActivation();
}

}  // namespace Borrak::Entity::Handle
