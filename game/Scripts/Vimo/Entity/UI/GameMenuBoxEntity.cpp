#include "Scripts/Vimo/Entity/UI/GameMenuBoxEntity.h"

#include "Scripts/Audio/Constant/AudioVolumeConstant.h"
#include "Scripts/Audio/Manager/AudioManager.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Manager/VimoManager.h"
#include "engine/core/Time.h"

namespace Vimo::Entity::UI {

using Audio::Constant::AudioVolumeConstant;
using namespace engine::ui;

void GameMenuBoxEntity::Init() {
  if (VimoConstant::gameMenuBox) return;
  DefaultComponentEntity::Init();
  VimoConstant::gameMenuBox = Self<GameMenuBoxEntity>();
  // Set from the volumes here only, once per run: afterwards only the sliders change the volumes.
  SetUpSlider("music", AudioVolumeConstant::musicVolume);
  SetUpSlider("effect", AudioVolumeConstant::effectVolume);
  SetUpSlider("say", AudioVolumeConstant::sayVolume);
  Bind("back", &GameMenuBoxEntity::OnBackClick);
  Bind("toTitle", &GameMenuBoxEntity::OnToTitleClick);
}

void GameMenuBoxEntity::SetUpSlider(std::string_view childName, float& volume) {
  auto slider = ChildAs<GSlider>(childName);
  if (!slider) return;
  slider->SetMin(0);
  slider->SetMax(1);
  slider->SetValue(volume);
  // The handler lives in the slider itself, so the slider is there whenever it runs.
  GSlider* self = slider.get();
  slider->onChanged.Add([self, &volume] {
    volume = self->value();
    if (auto* audio = Audio::Manager::AudioManager::Instance.get()) audio->UpdateVolume();
  });
}

void GameMenuBoxEntity::Open() {
  engine::Time::setTimeScale(0);
  if (auto* game = Game::GameManager::Instance.get()) game->paused = true;
  VimoComponentEntity::Open();
  PlayForward();
  Update();
}

void GameMenuBoxEntity::Close() {
  PlayBackward([this] {
    VimoComponentEntity::Close();
    // The game manager of the scene that is running when the transition ends, if there is one.
    if (auto* game = Game::GameManager::Instance.get()) game->paused = false;
    engine::Time::setTimeScale(1);
  });
}

void GameMenuBoxEntity::OnToTitleClick() { VimoManager::ToTitle(); }

}  // namespace Vimo::Entity::UI
