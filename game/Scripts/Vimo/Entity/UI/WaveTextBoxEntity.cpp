/*
 * Shows the current wave number for the length of one transition: Open starts it, Update fills in
 * the number, and the end callback closes the banner.
 */
#include "Scripts/Vimo/Entity/UI/WaveTextBoxEntity.h"

#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Vimo/Constant/VimoConstant.h"

namespace Vimo::Entity::UI {

using namespace engine::ui;

void WaveTextBoxEntity::Init() {
  if (VimoConstant::waveTextBox) return;
  DefaultComponentEntity::Init();
  VimoConstant::waveTextBox = Self<WaveTextBoxEntity>();
}

void WaveTextBoxEntity::Open() {
  VimoComponentEntity::Open();
  PlayForward([this] { Close(); });
  Update();
}

void WaveTextBoxEntity::Update() {
  auto* level = Prop::Manager::LevelAssetManager::Instance.get();
  if (!level) return;
  if (auto text = ChildAs<GTextField>("text")) {
    // Fills the "number" variable in the field's text template; FlushVars then applies it.
    text->SetVar("number", FormatNumber(level->currentWaveNumber));
    text->FlushVars();
  }
}

}  // namespace Vimo::Entity::UI
