/*
 * Shows the score of a lost level and routes its two buttons to a replay or the title. Init
 * publishes the screen in VimoConstant::failBox, and Open refreshes the texts after starting the
 * transition.
 */
#include "Scripts/Vimo/Entity/UI/FailBoxEntity.h"

#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Manager/VimoManager.h"

namespace Vimo::Entity::UI {

using namespace engine::ui;

void FailBoxEntity::Init() {
  if (VimoConstant::failBox) return;
  DefaultComponentEntity::Init();
  VimoConstant::failBox = Self<FailBoxEntity>();
  SetChildText("score", "0");
  SetChildText("text", "");
  Bind("replay", &FailBoxEntity::OnReplayClick);
  Bind("toTitle", &FailBoxEntity::OnToTitleClick);
}

void FailBoxEntity::Open() {
  VimoComponentEntity::Open();
  PlayForward();
  Update();
}

void FailBoxEntity::Close() {
  // Hiding waits for the reverse play to end; an Open before then replaces that play, so this step
  // is dropped and the screen stays visible.
  PlayBackward([this] { VimoComponentEntity::Close(); });
}

void FailBoxEntity::Update() {
  if (auto* level = Prop::Manager::LevelAssetManager::Instance.get()) SetChildText("score", FormatNumber(level->score));
  SetChildText("text", kLine);
}

void FailBoxEntity::OnReplayClick() {
  VimoManager::CloseAll();
  Level::Static::AreaStatic::LoadLevel(-1);
}

void FailBoxEntity::OnToTitleClick() { VimoManager::ToTitle(); }

}  // namespace Vimo::Entity::UI
