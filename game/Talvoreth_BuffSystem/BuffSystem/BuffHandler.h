#pragma once
// The buffs of one object. AddBuff clones a template from the registry and merges it into an
// equal held buff, lets the tag rules block it or push others out, or holds it. Each frame:
//   Update      the per-frame step: pending destroy hooks, then pending start hooks (at most
//               once between two after-frame passes; an add runs it first if it hasn't run)
//   LateUpdate  the after-frame pass: every held buff's step, from the last to the first; a
//               buff that is no longer effective gets its remove hook and leaves, its destroy
//               hook follows at the next per-frame step; the remove listeners run once if any left
// Hooks may add, remove and interrupt buffs on the same handler. A hook that throws ends its
// own buff only (the error is logged) and the pass goes on.
#include <functional>
#include <memory>
#include <vector>

#include "Talvoreth_BuffSystem/BuffSystem/Buff.h"
#include "engine/core/Component.h"

namespace Talvoreth::BuffSystem {

class BuffHandler : public engine::Component {
  ENGINE_CLASS(BuffHandler, "Talvoreth.BuffSystem.BuffHandler")
 public:
  // A listener; registrations are told apart by the pointer.
  using Callback = std::shared_ptr<std::function<void()>>;
  static Callback MakeCallback(std::function<void()> fn) {
    return std::make_shared<std::function<void()>>(std::move(fn));
  }

  // Adds a fresh clone of the template `buffId` from the registry, given by `caster` (may be
  // null). A bad id, a missing registry or a broken tag rule throws BuffException before the
  // handler changes: the caller catches it.
  void AddBuff(int buffId, engine::Object* caster = nullptr);
  // Ends the first held buff of that id at this frame's after-frame pass, with its remove hook;
  // with removeAll, every held one of that id when it is a multipleCount buff. A copy already
  // on its way out still counts as held: it is found, and nothing else of that id is ended.
  void RemoveBuff(int buffId, bool removeAll);
  // Takes the same buffs away at once, without their remove hook or the remove listeners.
  void InteruptBuff(int buffId, bool removeAll);

  void RegisterOnAddBuff(const Callback& act) { onAddBuff_.push_back(act); }
  void RemoveOnAddBuff(const Callback& act) { RemoveOne(onAddBuff_, act); }
  void RegisterOnRemoveBuff(const Callback& act) { onRemoveBuff_.push_back(act); }
  void RemoveOnRemoveBuff(const Callback& act) { RemoveOne(onRemoveBuff_, act); }

  // A copy of the held buffs, in the order they were added.
  std::vector<std::shared_ptr<Buff>> GetBuffs() const { return buffs_; }

  void Update() override { PerFrameStep(); }
  void LateUpdate() override { AfterFramePass(); }

 private:
  void AddClone(const std::shared_ptr<Buff>& buff, engine::Object* caster);
  void PerFrameStep();
  void AfterFramePass();
  void Interrupt(const std::shared_ptr<Buff>& buff);
  std::shared_ptr<Buff> FirstHeld(int buffId) const;
  bool Holds(const Buff* buff) const;
  bool TakeOut(const Buff* buff);
  // Runs one hook of one buff; a throw is logged and ends that buff. False when it threw.
  bool RunHook(Buff& buff, const char* hook, const std::function<void()>& fn);
  static void RunListeners(const std::vector<Callback>& listeners);
  static void RemoveOne(std::vector<Callback>& listeners, const Callback& act);

  std::vector<std::shared_ptr<Buff>> buffs_;
  std::vector<Callback> onAddBuff_;
  std::vector<Callback> onRemoveBuff_;
  bool updated_ = false;
  std::vector<std::shared_ptr<Buff>> forOnBuffDestroy_;
  std::vector<std::shared_ptr<Buff>> forOnBuffStart_;
};

}  // namespace Talvoreth::BuffSystem
