// The manager's components chosen by class name, and its timed effects.
#include "Scripts/Borrak/Constant/BorrakConstant.h"
#include "Scripts/Borrak/Entity/Buff/BorrakBuffFunctionDefault.h"
#include "Scripts/Borrak/Entity/Handle/BorrakHandleFunctionDefault.h"
#include "Scripts/Borrak/Entity/Handle/BorrakSayFunctionDefault.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "engine/assets/Prefab.h"
#include "engine/core/ClassRegistry.h"

namespace Borrak::Manager {

using Constant::BorrakConstant;
using Entity::Buff::BorrakBuffFunction;
using Entity::Handle::BorrakHandleFunction;
using Entity::Handle::BorrakSayFunction;

// The template is defined here and not in the header, so its callers have to stay in this source
// file. The component is created before its object, which lets a failed cast fall back to Default
// without leaving an empty object behind.
template <class Base, class Default>
Base* BorrakManager::MakeFunction(const std::string& className) {
  std::shared_ptr<Base> component = std::dynamic_pointer_cast<Base>(engine::ClassRegistry::Create(className));
  if (!component) component = std::make_shared<Default>();
  engine::GameObject* go = nullptr;
  if (engine::GameObject* templ = borrakFunctionObj) {
    go = engine::Instantiate(templ, transform());
  } else {
    // No template in the scene: a bare object in its place.
    go = engine::GameObject::Create("BorrakFunction");
    go->transform()->SetParent(transform(), false);
  }
  // Its creation hook runs now; its start before its first frame.
  return static_cast<Base*>(go->AddComponentInstance(component));
}

BorrakSayFunction* BorrakManager::GetBorrakSayFunction(const SayPtr& entity) {
  if (!entity) return nullptr;
  auto* f = MakeFunction<BorrakSayFunction, Entity::Handle::BorrakSayFunctionDefault>(
      BorrakConstant::SayClassName(entity->type, entity->id));
  // The record is attached after MakeFunction has returned, so the component's creation hook has
  // already run without it. Code that needs the record belongs in the start or later. The same
  // holds for actions and effects below.
  f->borrakSayEntity = entity;
  return f;
}

BorrakHandleFunction* BorrakManager::GetBorrakHandleFunction(const HandlePtr& entity) {
  if (!entity) return nullptr;
  auto* f = MakeFunction<BorrakHandleFunction, Entity::Handle::BorrakHandleFunctionDefault>(
      BorrakConstant::HandleClassName(entity->id));
  f->borrakHandleEntity = entity;
  return f;
}

BorrakBuffFunction* BorrakManager::GetBorrakBuffFunction(const BuffPtr& entity) {
  if (!entity) return nullptr;
  auto* f = MakeFunction<BorrakBuffFunction, Entity::Buff::BorrakBuffFunctionDefault>(
      BorrakConstant::BuffClassName(entity->id));
  f->borrakBuffEntity = entity;
  return f;
}

void BorrakManager::AddBorrakBuff(int id, int duration, int value) {
  auto running = currentBorrakBuffDic.find(id);
  // An entry whose component has been destroyed reads as null, so it does not block a restart; the
  // assignment at the end replaces it.
  if (running != currentBorrakBuffDic.end() && running->second) return;
  BuffPtr record = GetBorrakBuff(id);
  if (!record) return;
  // The record is the shared one from borrakBuffDic. Starting id 7 with duration 10 and value -1
  // sets the duration to 10 and keeps the value; a later start of id 7 with -1 and -1 still runs
  // for 10.
  if (duration != -1) record->duration = static_cast<float>(duration);
  if (value != -1) record->value = static_cast<float>(value);
  currentBorrakBuffDic[id] = GetBorrakBuffFunction(record);
}

BorrakManager::BuffPtr BorrakManager::GetBorrakBuff(int id) const {
  auto it = borrakBuffDic.find(id);
  return it == borrakBuffDic.end() ? nullptr : it->second;
}

void BorrakManager::RemoveBorrakBuff(int id) {
  auto it = currentBorrakBuffDic.find(id);
  if (it == currentBorrakBuffDic.end()) return;
  // A live effect is asked to end and the map is not touched here; the iterator is not used after
  // End, so End may change the map. Only an entry whose component is already gone is erased
  // directly.
  if (BorrakBuffFunction* f = it->second) {
    f->End();
  } else {
    currentBorrakBuffDic.erase(it);
  }
}

}  // namespace Borrak::Manager
