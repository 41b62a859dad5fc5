#include "Talvoreth_BuffSystem/BuffSystem/Buff.h"

#include <functional>

#include "Sarvi/script/RecordFields.h"
#include "Talvoreth_BuffSystem/BuffSystem/BuffException.h"
#include "Talvoreth_BuffSystem/BuffSystem/BuffHandler.h"
#include "engine/assets/Prefab.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"

namespace Talvoreth::BuffSystem {

std::shared_ptr<Buff> Buff::CreateInstance(const std::string& buffName, int id) {
  for (const std::string& full : engine::ClassRegistry::Names()) {
    size_t dot = full.rfind('.');
    std::string shortName = dot == std::string::npos ? full : full.substr(dot + 1);
    if (shortName != buffName) continue;
    if (auto made = std::dynamic_pointer_cast<Buff>(engine::ClassRegistry::Create(full))) {
      made->id = id;
      return made;
    }
  }
  return nullptr;
}

std::shared_ptr<Buff> Buff::Clone() const { return std::dynamic_pointer_cast<Buff>(engine::InstantiateAsset(*this)); }

BuffHandler* Buff::Target() const { return target_.get(); }
engine::Object* Buff::Caster() const { return caster_.get(); }

void Buff::Initialize(BuffHandler* target, engine::Object* caster) {
  target_ = target;
  caster_ = caster;
}

void Buff::OnBuffAwake() {
  isEffective_ = true;
  timer_ = duration;
  layer_ = 0;
  ModifyLayer(1);
  firstFrame_ = true;
}

void Buff::ModifyLayer(int i) {
  if (!IsLayered() && layer_ + i != 0 && layer_ + i != 1) throw BuffException("试图修改非层级Buff的层数");
  tmpLayer_ += i;
  layerModified_ = true;
}

void Buff::CommitLayers() {
  layer_ += tmpLayer_;
  if (layerModified_) OnBuffModifyLayer(tmpLayer_);
  if (layer_ <= 0) isEffective_ = false;
  tmpLayer_ = 0;
  layerModified_ = false;
}

void Buff::OnBuffUpdate() {
  if (firstFrame_) {
    firstFrame_ = false;  // the frame of the add is not counted
    return;
  }
  if (!isEffective_) return;
  float dt = engine::Time::deltaTime();
  if (!isPermanent) {
    timer_ -= dt;
    if (timer_ <= 0) {
      if (removeOneLayerOnTimeUp) {
        timer_ = duration;
        ModifyLayer(-1);
      } else {
        isEffective_ = false;
      }
    }
  }
  // Also in the step in which the time ran out: a buff may tick once more as it ends.
  CommitLayers();
  if (runTickTimer_) {
    tickTimer_ -= dt;
    if (tickTimer_ <= 0) {
      tickTimer_ = tickInterval_;  // at most one tick per step; the overshoot is dropped
      OnBuffTickEffect();
    }
  }
}

void Buff::OnBuffDestroy() {
  // Only committed layers ever had an effect, so only they are taken back. What is still
  // pending (the first layer of a buff that left before its first counted step, a layer added
  // by a merge in its last frame) is dropped, and a buff at 0 layers calls no layer hook.
  if (IsLayered()) {
    tmpLayer_ = -layer_;
    layerModified_ = layer_ != 0;
  } else if (layer_ == 0) {
    tmpLayer_ = 0;
    layerModified_ = false;
  }
  CommitLayers();
}

void Buff::StartBuffTickEffect(float interval) {
  runTickTimer_ = true;
  tickTimer_ = interval;
  tickInterval_ = interval;
}

bool Buff::Equals(const engine::Object* other) const {
  auto* b = dynamic_cast<const Buff*>(other);
  return b && b->id == id;
}

std::size_t Buff::GetHashCode() const {
  return std::hash<int>{}(id)*31u ^ std::hash<const void*>{}(static_cast<const void*>(this));
}

int Buff::CompareTo(const Buff& other) const { return id < other.id ? -1 : (id > other.id ? 1 : 0); }

std::string Buff::ToString() const {
  return std::to_string(id) + ". " + buffName + ":" + cfg::FloatText(timer_) + "/" + cfg::FloatText(duration) +
         "\tEffective: " + cfg::BoolText(isEffective_);
}

void Buff::Fields(engine::FieldVisitor& v) {
  v("icon", icon);
  v("buffName", buffName);
  v("mutilAddType", mutilAddType);
  v("removeOneLayerOnTimeUp", removeOneLayerOnTimeUp);
  v("buffTag", buffTag);
  v("id", id);
  v("isPermanent", isPermanent);
  v("duration", duration);
}

}  // namespace Talvoreth::BuffSystem
