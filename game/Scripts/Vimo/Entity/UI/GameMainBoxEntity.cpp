#include "Scripts/Vimo/Entity/UI/GameMainBoxEntity.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Bird/Enum/BirdState.h"
#include "Scripts/Level/Entity/Wave/WaveEntity.h"
#include "Scripts/Level/Manager/LevelInitialManager.h"
#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Entity/UI/GameMenuBoxEntity.h"
#include "Scripts/Vimo/Manager/VimoManager.h"

namespace Vimo::Entity::UI {

using Level::Manager::LevelInitialManager;
using Level::Static::AreaStatic;
using Prop::Enum::BirdState;
using Prop::Manager::LevelAssetManager;
using namespace engine::ui;

void GameMainBoxEntity::Init() {
  if (VimoConstant::gameMainBox) return;
  DefaultComponentEntity::Init();
  VimoConstant::gameMainBox = Self<GameMainBoxEntity>();
  SetChildText("level", "0");
  SetChildText("score", "0");
  Bind("option", &GameMainBoxEntity::OnOptionClick);
  Bind("replay", &GameMainBoxEntity::OnReplayClick);
  Bind("next", &GameMainBoxEntity::OnNextClick);
  SetChildVisible("wave", false);
  SetChildVisible("bossHealth", false);
  CloseNext();
}

void GameMainBoxEntity::Update() {
  UpdateScore();
  UpdateWave();
  UpdateBossHealth();
}

void GameMainBoxEntity::UpdateScore() {
  if (auto* level = LevelAssetManager::Instance.get()) SetChildText("score", FormatNumber(level->score));
  SetChildText("level", FormatNumber(AreaStatic::currentLevel->level));
}

void GameMainBoxEntity::UpdateWave() {
  auto* init = LevelInitialManager::Instance.get();
  if (!init) return;
  auto wave = ChildAs<GTextField>("wave");
  if (!wave) return;
  const auto& waves = init->waveList;
  if (waves.size() <= 1) {
    wave->SetVisible(false);
    return;
  }
  int current = 1;  // before the first wave has started
  if (auto* level = LevelAssetManager::Instance.get())
    if (auto* w = level->currentWaveEntity.get()) current = w->number;
  wave->SetVisible(true);
  wave->SetVar("currentWave", FormatNumber(current));
  wave->SetVar("totalWave", FormatNumber(waves.size()));
  wave->FlushVars();
}

void GameMainBoxEntity::UpdateBossHealth() {
  auto bar = Child("bossHealth");
  if (!bar) return;
  auto* level = LevelAssetManager::Instance.get();
  Pig::Entity::PigEntity* boss = level ? level->bossPigEntity.get() : nullptr;
  // A boss whose death has run is gone for the display even while its object lasts to the end of
  // the frame (a boss removed without a health change still has health left).
  if (!LevelInitialManager::Instance || !boss || boss->isDead() || boss->maxHealth <= 0) {
    bar->SetVisible(false);
    return;
  }
  // A body's health is filled at its start: a boss of a wave that has just been shown may not have
  // had its start yet, and is at full health.
  const float health = boss->currentHealth > 0 ? boss->currentHealth : boss->maxHealth;
  bar->SetVisible(true);
  if (auto com = bar->asCom())
    if (auto progress = com->GetChildAs<GProgressBar>("health")) {
      progress->SetMin(0);
      progress->SetMax(boss->maxHealth);
      progress->SetValue(health);
    }
}

void GameMainBoxEntity::OpenBossHealth() {
  SetChildVisible("bossHealth", true);
  UpdateBossHealth();
}

void GameMainBoxEntity::CloseBossHealth() { SetChildVisible("bossHealth", false); }

void GameMainBoxEntity::OpenNext() { SetChildVisible("next", true); }

void GameMainBoxEntity::CloseNext() { SetChildVisible("next", false); }

void GameMainBoxEntity::OnOptionClick() {
  if (auto& menu = VimoConstant::gameMenuBox) menu->Open();
}

void GameMainBoxEntity::OnReplayClick() {
  VimoManager::CloseAll();
  AreaStatic::LoadLevel(-1);
}

void GameMainBoxEntity::OnNextClick() {
  auto* level = LevelAssetManager::Instance.get();
  if (!level || !level->currentBirdObj) return;
  auto* bird = level->currentBirdEntity.get();
  if (!bird) return;
  if (bird->stateType == BirdState::Launch || bird->stateType == BirdState::End) bird->Death();
}

}  // namespace Vimo::Entity::UI
