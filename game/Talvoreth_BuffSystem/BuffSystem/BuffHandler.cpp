#include "Talvoreth_BuffSystem/BuffSystem/BuffHandler.h"

#include <algorithm>

#include "Scripts/Util/Debug.h"
#include "Talvoreth_BuffSystem/BuffSystem/BuffException.h"
#include "Talvoreth_BuffSystem/BuffSystem/Manager/BuffManager.h"
#include "Talvoreth_BuffSystem/BuffSystem/Tag/IBuffTagManager.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

ENGINE_REGISTER_CLASS(Talvoreth::BuffSystem::BuffHandler);

namespace Talvoreth::BuffSystem {

using Manager::BuffManager;

void BuffHandler::AddBuff(int buffId, engine::Object* caster) {
  BuffManager* registry = BuffManager::GetInstance();
  if (!registry) throw BuffException("no BuffManager in the scene: buff " + std::to_string(buffId) + " can't be added");
  AddClone(registry->GetBuff(buffId), caster);
}

void BuffHandler::AddClone(const std::shared_ptr<Buff>& buff, engine::Object* caster) {
  if (!updated_) PerFrameStep();
  if (!buff || buff->IsEmpty()) {
    engine::Log::Error("尝试加入空Buff");
    return;
  }
  buff->Initialize(this, caster);
  if (!RunHook(*buff, "OnBuffAwake", [&] { buff->OnBuffAwake(); })) return;
  RunListeners(onAddBuff_);

  // A held buff on its way out (no longer effective) takes no merge: the new one is held instead.
  std::shared_ptr<Buff> held;
  for (auto& b : buffs_)
    if (b->IsEffective() && b->Equals(buff.get())) {
      held = b;
      break;
    }
  if (held) {
    switch (held->mutilAddType) {
      case BuffMutilAddType::resetTime:
        held->ResetTimer();
        return;
      case BuffMutilAddType::multipleLayer:
        held->ModifyLayer(1);
        return;
      case BuffMutilAddType::multipleLayerAndResetTime:
        held->ResetTimer();
        held->ModifyLayer(1);
        return;
      case BuffMutilAddType::multipleCount:
        break;  // held beside the other, without the tag rules
    }
  } else if (buff->buffTag != BuffTag::none) {
    IBuffTagManager* tags = BuffManager::GetInstance() ? BuffManager::GetInstance()->TagManager() : nullptr;
    if (!tags)
      throw BuffException("no tag manager registered: the tagged buff " + std::to_string(buff->id) + " can't be added");
    for (auto& b : buffs_)
      if (tags->IsTagCanAddWhenHaveOther(buff->buffTag, b->buffTag)) {
        buff->SetEffective(false);
        RunHook(*buff, "OnBuffDestroy", [&] { buff->OnBuffDestroy(); });
        return;
      }
    for (auto it = buffs_.rbegin(); it != buffs_.rend(); ++it)
      if (tags->IsTagRemoveOther(buff->buffTag, (*it)->buffTag)) (*it)->SetEffective(false);
  }
  buffs_.push_back(buff);
  forOnBuffStart_.push_back(buff);
}

void BuffHandler::PerFrameStep() {
  if (updated_) return;
  updated_ = true;
  // Each list is taken out before it runs: a hook that adds a buff schedules into a fresh list,
  // so nothing it schedules is lost or walked while it grows. A buff added by a destroy hook
  // still starts in this step, as the start list is taken after the destroy hooks ran.
  auto destroys = std::exchange(forOnBuffDestroy_, {});
  for (auto& b : destroys) RunHook(*b, "OnBuffDestroy", [&] { b->OnBuffDestroy(); });
  auto starts = std::exchange(forOnBuffStart_, {});
  for (auto& b : starts) {
    // A buff that has already left (pushed out, removed or interrupted in the frame of its add)
    // must not start after its destroy hook: its effect would never be taken back.
    if (!Holds(b.get())) continue;
    Util::Debug::Log("Buff开始 " + std::to_string(b->id) + " " + b->BuffName(), "Buff");
    RunHook(*b, "OnBuffStart", [&] { b->OnBuffStart(); });
  }
}

void BuffHandler::AfterFramePass() {
  updated_ = false;
  // A snapshot: hooks may add, remove or interrupt buffs of this handler meanwhile.
  auto snapshot = buffs_;
  bool anyLeft = false;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    Buff& b = **it;
    if (!Holds(&b)) continue;  // interrupted by another buff's hook in this pass
    RunHook(b, "OnBuffUpdate", [&] { b.OnBuffUpdate(); });
    if (b.IsEffective()) continue;
    RunHook(b, "OnBuffRemove", [&] { b.OnBuffRemove(); });
    if (TakeOut(&b)) {
      forOnBuffDestroy_.push_back(*it);
      anyLeft = true;
    }
  }
  if (anyLeft) RunListeners(onRemoveBuff_);
}

void BuffHandler::RemoveBuff(int buffId, bool removeAll) {
  auto first = FirstHeld(buffId);
  if (!first) {
    engine::Log::Info("尝试从" + gameObject()->name + "移除没有添加的Buff。 id:" + std::to_string(buffId));
    return;
  }
  if (first->mutilAddType == BuffMutilAddType::multipleCount && removeAll) {
    for (auto& b : buffs_)
      if (b->id == buffId) b->SetEffective(false);
  } else {
    first->SetEffective(false);
  }
}

void BuffHandler::InteruptBuff(int buffId, bool removeAll) {
  auto first = FirstHeld(buffId);
  if (!first) {
    engine::Log::Info("尝试从" + gameObject()->name + "打断没有添加的Buff。 id:" + std::to_string(buffId));
    return;
  }
  std::vector<std::shared_ptr<Buff>> chosen;
  if (first->mutilAddType == BuffMutilAddType::multipleCount && removeAll) {
    for (auto& b : buffs_)
      if (b->id == buffId) chosen.push_back(b);
  } else {
    chosen.push_back(first);
  }
  for (auto& b : chosen) Interrupt(b);
}

void BuffHandler::Interrupt(const std::shared_ptr<Buff>& buff) {
  buff->SetEffective(false);
  if (TakeOut(buff.get())) forOnBuffDestroy_.push_back(buff);
}

// Held means still in the list, leaving or not: a second removal of the same id in one frame
// finds the copy already marked and ends no further one, and an interruption still takes a
// copy that a removal marked, so its remove hook never runs.
std::shared_ptr<Buff> BuffHandler::FirstHeld(int buffId) const {
  for (auto& b : buffs_)
    if (b->id == buffId) return b;
  return nullptr;
}

bool BuffHandler::Holds(const Buff* buff) const {
  return std::any_of(buffs_.begin(), buffs_.end(), [&](auto& b) { return b.get() == buff; });
}

bool BuffHandler::TakeOut(const Buff* buff) {
  // That very buff leaves, not another clone of the same template.
  auto it = std::find_if(buffs_.begin(), buffs_.end(), [&](auto& b) { return b.get() == buff; });
  if (it == buffs_.end()) return false;
  buffs_.erase(it);
  return true;
}

bool BuffHandler::RunHook(Buff& buff, const char* hook, const std::function<void()>& fn) {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(buff.ClassName()) + "." + hook + " on " + gameObject()->name + ": " + e.what());
  } catch (...) {
    engine::Log::Error(std::string(buff.ClassName()) + "." + hook + " on " + gameObject()->name +
                       ": unknown exception");
  }
  buff.SetEffective(false);
  return false;
}

void BuffHandler::RunListeners(const std::vector<Callback>& listeners) {
  auto copy = listeners;  // a listener may register or remove listeners
  for (auto& l : copy)
    if (l && *l) (*l)();
}

void BuffHandler::RemoveOne(std::vector<Callback>& listeners, const Callback& act) {
  auto it = std::find(listeners.rbegin(), listeners.rend(), act);
  if (it != listeners.rend()) listeners.erase(std::next(it).base());
}

}  // namespace Talvoreth::BuffSystem
