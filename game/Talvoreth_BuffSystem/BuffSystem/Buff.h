#pragma once
// A timed, layered effect on one body. A configured instance in the buff collection is a
// template; every add clones it (template fields copied, run-time state fresh) and the clone
// lives in the body's BuffHandler, which calls the hooks below at fixed moments of the frame:
//   add          Initialize, OnBuffAwake (the first layer is pending, not committed)
//   next frame   OnBuffStart (Layer still 0)
//   each frame   OnBuffUpdate: the frame of the add is skipped; then the timer counts down,
//                pending layers are committed (OnBuffModifyLayer) and the tick may fire
//   it ends      OnBuffRemove (not for an interrupted buff), OnBuffDestroy one frame later
#include <cstddef>
#include <memory>
#include <string>

#include "Talvoreth_BuffSystem/BuffSystem/BuffMutilAddType.h"
#include "Talvoreth_BuffSystem/BuffSystem/BuffTag.h"
#include "engine/assets/Asset.h"
#include "engine/core/Object.h"

namespace engine {
class Sprite;
}

namespace Talvoreth::BuffSystem {

class BuffHandler;

class Buff : public engine::DataAsset {
  ENGINE_ABSTRACT_CLASS("Talvoreth.BuffSystem.Buff")
 public:
  // --- template fields: stored in the template, copied into every clone ---
  std::shared_ptr<engine::Sprite> icon;
  std::string buffName;  // a buff without a name can't be added
  BuffMutilAddType mutilAddType = BuffMutilAddType::resetTime;
  bool removeOneLayerOnTimeUp = false;  // on time-up lose one layer and start over instead of ending
  BuffTag buffTag = BuffTag::none;
  int id = 0;                // its place in the collection
  bool isPermanent = false;  // the timer does not run
  float duration = 0;

  // A new instance of the buff class whose class name without namespace is `buffName`, with
  // that id; nullptr when no buff class has that name.
  static std::shared_ptr<Buff> CreateInstance(const std::string& buffName, int id);
  // A new instance of the same class: template fields copied, run-time state fresh.
  std::shared_ptr<Buff> Clone() const;

  // --- read-only properties ---
  BuffHandler* Target() const;
  engine::Object* Caster() const;
  int Layer() const { return layer_; }
  int ID() const { return id; }
  const std::string& BuffName() const { return buffName; }
  BuffMutilAddType MutilAddType() const { return mutilAddType; }
  bool RemoveOneLayerOnTimeUp() const { return removeOneLayerOnTimeUp; }
  const std::shared_ptr<engine::Sprite>& Icon() const { return icon; }
  bool IsEffective() const { return isEffective_; }
  bool RunTickTimer() const { return runTickTimer_; }
  float RemainingTime() const { return timer_; }
  float Duration() const { return duration; }
  float TickRemainingTime() const { return tickTimer_; }
  bool IsPermanent() const { return isPermanent; }
  bool IsLayered() const { return Talvoreth::BuffSystem::IsLayered(mutilAddType); }

  // --- what the handler calls ---
  void Initialize(BuffHandler* target, engine::Object* caster);
  // Called once when the clone is added: effective, full timer, first layer pending.
  virtual void OnBuffAwake();
  virtual void OnBuffStart() = 0;
  virtual void OnBuffRemove() = 0;
  // Takes every layer away (layered buffs) and commits what is pending. A buff that never
  // committed a layer calls no layer hook here.
  virtual void OnBuffDestroy();
  // The per-frame step, after the frame's updates.
  void OnBuffUpdate();

  // Asks for a change of `i` layers, committed at the next step. A non-layered buff can only be
  // at 0 or 1 layer (counting committed layers only): anything else throws.
  void ModifyLayer(int i);
  virtual void OnBuffModifyLayer(int change) = 0;
  void StartBuffTickEffect(float interval);
  void StopBuffTickEffect() { runTickTimer_ = false; }
  virtual void OnBuffTickEffect() = 0;
  virtual void Reset() = 0;  // no part of the framework calls it
  void ResetTimer() { timer_ = duration; }
  void SetEffective(bool on) { isEffective_ = on; }
  bool IsEmpty() const { return buffName.empty(); }

  // Same class of comparison as the id: two clones of one template are equal and compare as 0,
  // but hash apart (the hash mixes in the instance itself).
  bool Equals(const engine::Object* other) const;
  std::size_t GetHashCode() const;
  int CompareTo(const Buff& other) const;
  // "7. Gravity:2.5/5\tEffective: True"
  std::string ToString() const;

  void Fields(engine::FieldVisitor& v) override;

 private:
  void CommitLayers();

  engine::Ref<BuffHandler> target_;
  engine::Ref<engine::Object> caster_;
  int layer_ = 0;
  int tmpLayer_ = 0;
  bool layerModified_ = false;
  bool firstFrame_ = false;
  float timer_ = 0;
  bool isEffective_ = false;
  float tickTimer_ = 0;
  float tickInterval_ = 0;
  bool runTickTimer_ = false;
};

}  // namespace Talvoreth::BuffSystem
