#include "Scripts/Skill/Entity/PropSkillEntity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Vimo/Constant/VimoHooks.h"
#include "engine/core/RunState.h"

namespace Skill::Entity {
namespace {
const bool kResetRegistered = [] {
  engine::RunState::RegisterReset([] { PropSkillEntity::propSkillBoxUpdate = nullptr; });
  return true;
}();
}  // namespace

using Skill::Enum::PropSkillType;

void PropSkillEntity::CloseBox() { Vimo::VimoHooks::Run(Vimo::VimoHooks::propSkillBoxClose); }

void PropSkillEntity::UpdateBox() {
  if (propSkillBoxUpdate) propSkillBoxUpdate();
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
        OnUse();
      }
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
        OnActivate();
        UpdateBox();
        return true;
      }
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
