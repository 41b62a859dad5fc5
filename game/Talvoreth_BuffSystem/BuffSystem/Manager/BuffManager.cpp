/*
 * Hands out buffs by id as clones of the collection's templates, and keeps the pointer to the
 * current tag rules. Awake picks the kept instance before it looks at the collection. The tag
 * rules arrive separately through RegisterBuffTagManager, so TagManager can give null.
 */
#include "Talvoreth_BuffSystem/BuffSystem/Manager/BuffManager.h"

#include "Talvoreth_BuffSystem/BuffSystem/BuffException.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"

ENGINE_REGISTER_CLASS(Talvoreth::BuffSystem::Manager::BuffManager);

namespace Talvoreth::BuffSystem::Manager {

namespace {
// Runs during static initialisation, so the reset is registered without anyone calling it.
const bool kResets = [] {
  engine::RunState::RegisterReset([] { BuffManager::ResetInstanceForTests(); });
  return true;
}();
}  // namespace

void BuffManager::Awake() {
  // The base step can ask for this object's destruction and still returns here, so a later copy
  // also goes through the collection check.
  ComponentSingleton::Awake();
  if (!collection) {
    engine::Log::Error("BuffCollection数据丢失");
    return;
  }
  collection->Prepare();
}

std::shared_ptr<Buff> BuffManager::GetBuff(int id) {
  if (!collection) throw BuffException("BuffCollection数据丢失");
  int size = collection->Size();
  if (id < 0 || id >= size)
    throw BuffException("使用非法的Buff id：" + std::to_string(id) + " (当前Buff总数为" + std::to_string(size) + ")");
  // An id past the end of a list shorter than the size is an empty place too.
  std::shared_ptr<Buff> entry = collection->Entry(id);
  if (!entry) throw BuffException("引用的Buff为null。id：" + std::to_string(id));
  std::shared_ptr<Buff> clone = entry->Clone();
  if (!clone) throw BuffException("the template of buff " + std::to_string(id) + " couldn't be copied");
  return clone;
}

void BuffManager::RegisterBuffTagManager(IBuffTagManager* mgr) {
  tagManager_ = mgr;
  // A null reference alone could mean a manager that was never an engine object or one since
  // destroyed; the flag set below tells them apart.
  tagManagerObject_ = dynamic_cast<engine::Object*>(mgr);
  tagManagerIsObject_ = tagManagerObject_ != nullptr;
}

IBuffTagManager* BuffManager::TagManager() const {
  if (tagManagerIsObject_ && !tagManagerObject_) return nullptr;  // destroyed with its scene
  return tagManager_;
}

void BuffManager::Fields(engine::FieldVisitor& v) { v("collection", collection); }

}  // namespace Talvoreth::BuffSystem::Manager
