/*
 * Opens one screen per controller from LateUpdate, reaching it through the pointers in
 * VimoConstant; `_flag` limits each instance to a single attempt.
 */
#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Controller/LevelInitController.h"
#include "Scripts/Vimo/Controller/TitleInitController.h"
#include "Scripts/Vimo/Entity/UI/GameMainBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/TitleBoxEntity.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Vimo::TitleInitController);
ENGINE_REGISTER_CLASS(Vimo::LevelInitController);

namespace Vimo {

void TitleInitController::LateUpdate() {
  if (_flag) return;
  // Set before the pointer is tested, so a null titleBox uses up the attempt and later frames do
  // not try again.
  _flag = true;
  if (auto& title = VimoConstant::titleBox) title->Open();
}

void TitleInitController::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("_flag", _flag);
}

void LevelInitController::LateUpdate() {
  if (_flag) return;
  _flag = true;
  if (auto& hud = VimoConstant::gameMainBox) hud->Open();
}

void LevelInitController::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("_flag", _flag);
}

}  // namespace Vimo
