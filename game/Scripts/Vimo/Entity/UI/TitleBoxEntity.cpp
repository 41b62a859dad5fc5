/*
 * Routes the title's four buttons to other screens or out of the game. The targets are looked up
 * in VimoConstant at each press and skipped if they are not registered yet. Options and the
 * statement open on top of the title, while the area choice replaces it.
 */
#include "Scripts/Vimo/Entity/UI/TitleBoxEntity.h"

#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Entity/UI/GameMenuBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/SelectAreaBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/StatementBoxEntity.h"
#include "Scripts/Vimo/Manager/VimoManager.h"
#include "engine/app/Application.h"

namespace Vimo::Entity::UI {

void TitleBoxEntity::Init() {
  if (VimoConstant::titleBox) return;
  DefaultComponentEntity::Init();
  VimoConstant::titleBox = Self<TitleBoxEntity>();
  Bind("option", &TitleBoxEntity::OnOptionClick);
  Bind("selectLevel", &TitleBoxEntity::OnSelectLevelClick);
  Bind("statement", &TitleBoxEntity::OnStatementClick);
  Bind("exit", &TitleBoxEntity::OnExitClick);
}

void TitleBoxEntity::OnOptionClick() {
  // Over the title: the title stays shown under the menu.
  if (auto& menu = VimoConstant::gameMenuBox) menu->Open();
}

void TitleBoxEntity::OnSelectLevelClick() {
  // Closing comes first: the sweep covers the registered screens, so an area choice opened before
  // it would be closed again.
  VimoManager::CloseAll();
  if (auto& areas = VimoConstant::selectAraeBox) areas->Open();
}

void TitleBoxEntity::OnStatementClick() {
  if (auto& statement = VimoConstant::statementBox) statement->Open();
}

void TitleBoxEntity::OnExitClick() { engine::Application::Quit(); }

}  // namespace Vimo::Entity::UI
