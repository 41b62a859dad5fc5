#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Level/Entity/Score/ScoreEffectEntity.h"
#include "Scripts/Level/Entity/Score/ScoreEntity.h"
#include "Scripts/Level/Entity/Wave/WaveEntity.h"
#include "Scripts/Level/Manager/LevelInitialManager.h"
#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Level/Static/CameraManager.h"
#include "Scripts/Level/Static/EffectSound.h"
#include "Scripts/Level/Static/LevelCommonManager.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Prop/Manager/LevelAssetManagerDetail.h"
#include "Scripts/Util/Debug.h"
#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Entity/UI/FailBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/GameMainBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/VictoryBoxEntity.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/tween/TweenShortcuts.h"

// The end of a wave or of the level: the check after each bird, the next wave, and the win and
// lose sequences with the recording of a won level.

namespace Prop::Manager {

using engine::GameObject;
using engine::Vector3;
using Level::Manager::LevelInitialManager;
using Level::Static::AreaStatic;
using Level::Static::CameraManager;
using Level::Static::EffectSound;
using Level::Static::LevelCommonManager;
using Prop::Enum::BirdState;
using Vimo::VimoConstant;

bool LevelAssetManager::CheckWaveAndWinLose() {
  if (ended_) return true;
  if (holdSlingshot) return false;
  // The checks need the layout's set-up: a level without one is never won or lost.
  auto* init = LevelInitialManager::Instance.get();
  if (!init || !init->wellFormed()) return false;

  detail::DropAbsent(pigList);
  if (pigList.empty()) {
    if (currentWaveNumber >= static_cast<int>(init->waveList.size())) {
      detail::SetOperationLock();
      ended_ = true;
      StartCoroutine(Win());
      return true;
    }
    NextWave();
    return false;
  }
  if (birdObjList.empty() && !currentBirdObj) {
    detail::SetOperationLock();
    ended_ = true;
    StartCoroutine(Lose());
    return true;
  }
  return false;
}

// ---------------------------------------------------------------- waves

void LevelAssetManager::NextWave() {
  auto* init = LevelInitialManager::Instance.get();
  if (!init) return;
  const int k = currentWaveNumber;
  if (k >= static_cast<int>(init->waveList.size())) return;
  currentWaveNumber = k + 1;
  currentWaveEntity = init->waveList[k];
  if (auto* wave = currentWaveEntity.get()) wave->StartWave();
  if (auto& hud = VimoConstant::gameMainBox) hud->UpdateWave();
}

// ---------------------------------------------------------------- win and lose

void LevelAssetManager::RewardBird(GameObject* bird) {
  if (!bird) return;
  engine::Transform* t = bird->transform();
  const Vector3 p = t->position();
  if (auto* cam = CameraManager::Instance.get(); cam && cam->virtualCamera) {
    // A camera that follows something can't be moved: it stands at each bird in turn.
    cam->virtualCamera->follow = nullptr;
    engine::DoMove(cam->virtualCamera->transform(), {p.x, p.y, -10}, 0.2f);
  }
  // The hop keeps the height it started from, so that it lands where it began.
  const float h = p.y;
  engine::Ref<engine::Transform> hopper = t;
  engine::DoMoveY(t, h + 2, 0.5f).OnComplete([hopper, h] {
    if (hopper) engine::DoMoveY(hopper.get(), h, 0.5f);
  });
  engine::DoRotate(t, {0, 0, 360}, 0.8f, engine::RotateMode::Fast);

  auto* common = LevelCommonManager::Instance.get();
  auto* bonus = common ? common->winResidueBirdScoreEntity.get() : nullptr;
  if (common && common->scoreEffectPrefab) {
    if (GameObject* effect = engine::Instantiate(common->scoreEffectPrefab.get(), p + Vector3{0, 1, 0}, 0.0f))
      if (auto* picture = effect->GetComponent<Level::Entity::Score::ScoreEffectEntity>())
        picture->img = bonus ? bonus->img : nullptr;
  }
  ChangeScore(bonus ? bonus->value : 0);
}

void LevelAssetManager::RecordWin() {
  auto* level = AreaStatic::currentLevel;
  auto* area = AreaStatic::currentArea;
  if (!level || !area) return;
  level->isSuccess = true;
  level->maxScore = std::max(level->maxScore, score);
  // Only a character that was in the level can have been killed in it.
  if (auto* borrak = Borrak::Manager::BorrakManager::Instance.get(); borrak && !borrak->borrakObj)
    level->isKillBorrak = true;
  if (area->levelCount >= level->level + 1) {
    const int next = level->level;  // 0-based entry of the level numbered level + 1
    if (next >= 0 && next < static_cast<int>(area->levelList.size())) {
      area->levelList[next].isAvailable = true;
    } else {
      Util::Debug::LogError("区域" + std::to_string(area->id) + "没有第" + std::to_string(next + 1) +
                            "关的记录，无法解锁。");
    }
  }
  AreaStatic::SaveAreaInfo();
}

engine::Routine LevelAssetManager::Win() {
  ended_ = true;
  if (auto* cam = CameraManager::Instance.get()) {
    cam->disabledDrag = true;
    cam->UpdateVirtualCamera();
  }
  co_await engine::WaitForSeconds(1.0f);

  EffectSound::Play(winSoundList);
  if (currentBirdObj && currentBirdEntity && currentBirdEntity->stateType == BirdState::Preparation)
    RewardBird(currentBirdObj.get());
  co_await engine::WaitForSeconds(0.2f);

  // The birds the queue holds now; one added during the walk is not rewarded.
  const std::vector<GameObjectRef> waiting = birdObjList;
  for (const auto& entry : waiting) {
    GameObject* bird = entry.get();
    if (!bird) continue;
    RewardBird(bird);
    if (auto* entity = bird->GetComponent<Prop::Entity::BirdEntity>()) EffectSound::Play(entity->idleSoundList);
    co_await engine::WaitForSeconds(0.2f);
  }

  RecordWin();
  co_await engine::WaitForSeconds(1.5f);
  EffectSound::Play(victorySound);
  if (auto& victory = VimoConstant::victoryBox) victory->Open();
}

engine::Routine LevelAssetManager::Lose() {
  ended_ = true;
  if (auto* cam = CameraManager::Instance.get()) cam->disabledDrag = true;
  co_await engine::WaitForSeconds(0.5f);

  detail::DropAbsent(pigList);
  if (pigList.empty()) {
    // The last pigs died during the grace (a falling building, the last bird's blast).
    detail::SetOperationLock();
    StartCoroutine(Win());
    co_return;
  }
  EffectSound::Play(loseSoundList);
  detail::SetOperationLock();
  if (auto& fail = VimoConstant::failBox) fail->Open();
}

}  // namespace Prop::Manager
