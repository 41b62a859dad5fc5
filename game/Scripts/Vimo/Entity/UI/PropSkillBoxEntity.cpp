/*
 * Shows the current prop skill of LevelAssetManager as one of three alternative buttons, with an
 * icon and, for a limited skill, a count. The skill is looked up again on each refresh and click,
 * so the box holds no pointer to it that could go stale.
 */
#include "Scripts/Vimo/Entity/UI/PropSkillBoxEntity.h"

#include <string>

#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Skill/Entity/PropSkillEntity.h"
#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Controller/VimoInitController.h"

namespace Vimo::Entity::UI {

using Prop::Manager::LevelAssetManager;
using Skill::Enum::PropSkillType;
using namespace engine::ui;

namespace {
const char* const kButtons[] = {"click", "activate", "disable"};
}

void PropSkillBoxEntity::Init() {
  if (VimoConstant::propSkillBoxEntity) return;
  DefaultComponentEntity::Init();
  VimoConstant::propSkillBoxEntity = Self<PropSkillBoxEntity>();
  // All three share one handler, since the skill itself decides what Use does.
  for (const char* button : kButtons) Bind(button, &PropSkillBoxEntity::OnSkillClick);
}

void PropSkillBoxEntity::Open() {
  VimoComponentEntity::Open();
  PlayForward();
  Update();
}

void PropSkillBoxEntity::Close() {
  PlayBackward([this] { VimoComponentEntity::Close(); });
}

void PropSkillBoxEntity::Update() {
  auto* level = LevelAssetManager::Instance.get();
  auto* skill = level ? level->currentPropSkillEntity.get() : nullptr;
  // Without a skill the box keeps what it last showed.
  if (!skill) return;
  const bool counted = skill->count != Skill::Entity::SkillEntity::kUnlimited;
  SetChildVisible("countBackground", counted);
  SetChildVisible("count", counted);
  if (counted) SetChildText("count", std::to_string(skill->count));

  // Hiding all three first leaves at most one visible: an Activate skill that is on shows just
  // "activate", and a type not handled below shows none.
  for (const char* button : kButtons) SetChildVisible(button, false);
  // As laid out: "activate" while the skill is on, "disable" while it is off.
  if (skill->type == PropSkillType::Activate) SetChildVisible(skill->activate ? "activate" : "disable", true);
  else if (skill->type == PropSkillType::Click) SetChildVisible("click", true);

  // The id selects the icon by name: id 3 gives "Prop3", and a skill without a propEntity gives
  // "Prop0".
  const int id = skill->propEntity ? skill->propEntity->id : 0;
  const std::string url = UIPackage::GetItemURL(VimoInitController::kPackageName, "Prop" + std::to_string(id));
  for (const char* button : kButtons)
    if (auto b = Child(button))
      if (auto com = b->asCom())
        if (auto icon = com->GetChild("icon")) icon->SetIcon(url);
}

void PropSkillBoxEntity::OnSkillClick() {
  auto* level = LevelAssetManager::Instance.get();
  if (auto* skill = level ? level->currentPropSkillEntity.get() : nullptr) skill->Use();
}

}  // namespace Vimo::Entity::UI
