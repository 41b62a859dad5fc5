#pragma once
// The run-wide registry of buff templates by id and of the tag rules. The first one made is kept
// across scene loads; a later copy (the next level scene's) destroys its own object.
#include <memory>

#include "Talvoreth_BuffSystem/BuffSystem/Buff.h"
#include "Talvoreth_BuffSystem/BuffSystem/BuffCollection.h"
#include "Talvoreth_BuffSystem/BuffSystem/Dependence/ComponentSingleton.h"
#include "Talvoreth_BuffSystem/BuffSystem/Tag/IBuffTagManager.h"

namespace Talvoreth::BuffSystem::Manager {

class BuffManager : public Dependence::ComponentSingleton<BuffManager> {
  ENGINE_CLASS(BuffManager, "Talvoreth.BuffSystem.Manager.BuffManager")
 public:
  // Logs "BuffCollection数据丢失" without a collection; otherwise reads its templates, so that a
  // broken template is reported when the scene loads.
  void Awake() override;

  // A fresh clone of the template of that id. Throws BuffException: "使用非法的Buff id：{id}
  // (当前Buff总数为{size})" outside 0..size-1, "引用的Buff为null。id：{id}" for an empty place,
  // "BuffCollection数据丢失" without a collection.
  std::shared_ptr<Buff> GetBuff(int id);
  // The tag manager's own start step calls this; a tag manager that is destroyed reads as none.
  void RegisterBuffTagManager(IBuffTagManager* mgr);
  IBuffTagManager* TagManager() const;
  bool IsWorking() const { return collection != nullptr; }
  void SetData(std::shared_ptr<BuffCollection> buffCollection) { collection = std::move(buffCollection); }

  void Fields(engine::FieldVisitor& v) override;

 private:
  std::shared_ptr<BuffCollection> collection;
  IBuffTagManager* tagManager_ = nullptr;
  engine::Ref<engine::Object> tagManagerObject_;  // the tag manager as an engine object, when it is one
  bool tagManagerIsObject_ = false;
};

}  // namespace Talvoreth::BuffSystem::Manager
