/*
 * Handles a press on a prop's skill with its own version of the base class's use gate. The base
 * supplies the count, cool-down, sound and log steps; this code picks their order by skill type,
 * then closes or refreshes the shared box. The effect itself comes from the hooks OnUse,
 * OnActivate and OnDisabled.
 */
#include "Scripts/Skill/Entity/PropSkillEntity.h"

#include <limits>

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Entity/UI/PropSkillBoxEntity.h"

namespace Skill::Entity {

using Skill::Enum::PropSkillType;
using Vimo::VimoConstant;

void PropSkillEntity::CloseBox() {
  if (auto& box = VimoConstant::propSkillBoxEntity) box->Close();
}

void PropSkillEntity::UpdateBox() {
  if (auto& box = VimoConstant::propSkillBoxEntity) box->Update();
}

Pig::Entity::PigEntity* PropSkillEntity::NearestPig(engine::Vector2 from) {
  auto* level = Prop::Manager::LevelAssetManager::Instance.get();
  if (!level) return nullptr;
  Pig::Entity::PigEntity* best = nullptr;
  // Starts at the largest float so that the first pig present is taken at whatever real distance
  // it has.
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& entry : level->pigList) {
    auto* pig = entry.get();
    if (!pig) continue;
    const float d = engine::Vector2::Distance(from, pig->transform()->position());
    if (d < bestDistance) {
      best = pig;
      bestDistance = d;
    }
  }
  return best;
}

engine::Vector2 PropSkillEntity::Direction(engine::Vector2 a, engine::Vector2 b) {
  const engine::Vector2 d = b - a;
  const float length = d.Magnitude();
  // Guards the division: a length of zero would give NaN components.
  if (length <= 0.00001f) return {0, 0};
  return d / length;
}

bool PropSkillEntity::Use() {
  if (isCoolDown) return false;
  switch (type) {
    case PropSkillType::None:
      return false;
    case PropSkillType::Click:
      if (ReduceCount()) {
        PlayUseSound();
        StartCoolDown();
        LogUse();
        OnUse();
      }
      // Tests for exactly 0: an unlimited skill stays at -1, so its box is not closed here.
      if (count == 0) CloseBox();
      UpdateBox();
      return true;
    case PropSkillType::Activate:
      if (!activate) {
        if (!ReduceCount()) {
          UpdateBox();
          return true;
        }
        // Switched on: no cool-down yet, and the box stays open even with no use left.
        activate = true;
        PlayUseSound();
        LogUse();
        OnActivate();
        UpdateBox();
        return true;
      }
      // The cool-down starts only at switch-off; started at switch-on, it would refuse this second
      // press. With count 1, the first press leaves 0 and an open box, and this one closes it.
      StartCoolDown();
      activate = false;
      OnDisabled();
      if (count == 0) CloseBox();
      UpdateBox();
      return true;
  }
  UpdateBox();
  return true;
}

void PropSkillEntity::Fields(engine::FieldVisitor& v) {
  SkillEntity::Fields(v);
  v("type", type);
  v("activate", activate);
}

}  // namespace Skill::Entity
