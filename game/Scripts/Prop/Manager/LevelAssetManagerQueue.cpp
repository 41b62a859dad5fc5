/*
 * Keeps the waiting birds and props in step with what stands on the slingshot. A bird's index in
 * the queue also fixes its place in the row, so changes to the queue are followed by MoveIdleBird,
 * which slides the birds to their places. Switching a bird swaps it with the current one in the
 * same slot, while a prop taken off goes to the end of its list. Positions come from
 * LevelInitialManager, with fallbacks when it is absent.
 */
#include <algorithm>

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Level/Manager/LevelInitialManager.h"
#include "Scripts/Level/Static/CameraManager.h"
#include "Scripts/Level/Static/EffectSound.h"
#include "Scripts/Level/Static/LevelCommonManager.h"
#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Prop/Manager/LevelAssetManagerDetail.h"
#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Entity/UI/SelectBirdListBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/SelectPropListBoxEntity.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"

// The bird and prop queue: adding, removing and switching birds and props, placing the waiting
// birds, the idle and oink greetings.

namespace Prop::Manager {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Level::Manager::LevelInitialManager;
using Level::Static::CameraManager;
using Level::Static::EffectSound;
using Level::Static::LevelCommonManager;
using Prop::Enum::BirdState;
using Vimo::VimoConstant;

// Index 0 stands on the start point and the row grows away from it, to the right when isInitRight
// is set and otherwise to the left. With the start at x = -5 and an interval of 1, index 2 is at
// -7 on the left side and -3 on the right.
Vector3 LevelAssetManager::IdleBirdPosition(int index) const {
  auto* init = LevelInitialManager::Instance.get();
  Vector3 start{0, 0, 0};
  float side = -1;
  if (init) {
    if (init->initPosition) start = init->initPosition->position();
    side = init->isInitRight ? 1.0f : -1.0f;
  }
  return {start.x + side * Level::Static::LevelCommonStatic::birdIntervalDistance * static_cast<float>(index), start.y,
          0};
}

void LevelAssetManager::AddBird(GameObject* birdTemplate) {
  if (!birdTemplate) return;
  // The size before the append is the new bird's own index: with three birds waiting it appears at
  // place 3, behind them.
  GameObject* bird = engine::Instantiate(birdTemplate, IdleBirdPosition(static_cast<int>(birdObjList.size())), 0.0f);
  if (!bird) return;
  auto* init = LevelInitialManager::Instance.get();
  if (init && init->isInitRight)
    if (auto* sprite = bird->GetComponent<engine::SpriteRenderer>()) sprite->flipX = true;
  birdObjList.emplace_back(bird);
}

void LevelAssetManager::AddProp(GameObject* propTemplate) {
  if (!propTemplate) return;
  GameObject* prop = engine::Instantiate(propTemplate, transform()->position(), 0.0f);
  if (!prop) return;
  propObjList.emplace_back(prop);
  // The prop stays inactive until SwitchProp puts it on the slingshot.
  prop->SetActive(false);
}

void LevelAssetManager::AddPig(Pig::Entity::PigEntity* pigEntity) {
  if (!pigEntity) return;
  // A pig registered twice (found both under the pig root and in its wave) would keep one
  // entry after its death and make the level unwinnable.
  for (const auto& p : pigList)
    if (p.get() == pigEntity) return;
  pigList.emplace_back(pigEntity);
}

// Needs a scene object named "Pig" as the parent; without one, no pig is made.
void LevelAssetManager::AddPig(GameObject* pigTemplate, Vector2 position) {
  if (!pigTemplate) return;
  GameObject* root = GameObject::Find("Pig");
  if (!root) return;
  GameObject* pig = engine::Instantiate(pigTemplate, root->transform(), false);
  if (!pig) return;
  // Set after parenting, so that the given position is the one that counts.
  pig->transform()->setPosition({position.x, position.y, 0});
  // A template without a PigEntity passes null here and is ignored: its object stays in the scene
  // but does not count towards winning.
  AddPig(pig->GetComponent<Pig::Entity::PigEntity>());
}

// Unlike AddPig, this does not look for duplicates.
void LevelAssetManager::AddBuilding(Building::Entity::BuildingEntity* buildingEntity) {
  if (!buildingEntity) return;
  buildingList.emplace_back(buildingEntity);
}

// Takes only the entry off the list and leaves the object alive; NextBird depends on this when it
// puts the removed bird on the slingshot.
bool LevelAssetManager::RemoveBird(int index) {
  if (index < 0 || index >= static_cast<int>(birdObjList.size())) return false;
  birdObjList.erase(birdObjList.begin() + index);
  return true;
}

bool LevelAssetManager::RemoveProp(int index) {
  if (index < 0 || index >= static_cast<int>(propObjList.size())) return false;
  propObjList.erase(propObjList.begin() + index);
  return true;
}

// Swaps in place, so the queue keeps its length and the other birds their order. With A, B, C
// waiting and X current, index 1 leaves A, X, C and makes B current.
void LevelAssetManager::SwitchBird(int index) {
  if (LevelCommonManager::OperationLocked()) return;
  if (index < 0 || index >= static_cast<int>(birdObjList.size())) return;
  if (!currentBirdObj) return;
  GameObject* oldBird = currentBirdObj.get();
  GameObject* chosen = birdObjList[index].get();
  // The chosen bird was destroyed while listed: the current one stays, and the list box is
  // refreshed.
  if (!chosen) {
    if (auto& birds = VimoConstant::selectBirdListBox) birds->Update();
    return;
  }
  auto* oldEntity = currentBirdEntity.get();
  currentBirdObj = nullptr;
  currentBirdEntity = nullptr;
  if (oldEntity) oldEntity->UpdateState(BirdState::Idle);
  // The chosen bird's position is read before it starts moving to the slingshot, so the old bird
  // heads for the place being vacated.
  engine::DoMove(oldBird->transform(), chosen->transform()->position(), 0.3f);
  birdObjList[index] = oldBird;

  currentBirdObj = chosen;
  currentBirdEntity = chosen->GetComponent<Prop::Entity::BirdEntity>();
  if (auto* bird = currentBirdEntity.get()) bird->UpdateState(BirdState::Preparation);
  MoveCurrentBirdToSlingshot();

  if (auto& birds = VimoConstant::selectBirdListBox) birds->Update();
  MoveIdleBird();
  if (auto* cam = CameraManager::Instance.get()) cam->UpdateVirtualCamera();
}

// The old prop is unloaded and hidden before the new one is shown. An entry whose object is gone
// acts like -1: the current prop comes off and nothing replaces it.
void LevelAssetManager::SwitchProp(int index) {
  if (LevelCommonManager::OperationLocked()) return;
  if (index < -1 || index >= static_cast<int>(propObjList.size())) return;
  GameObject* oldProp = currentPropObj.get();
  GameObject* chosen = index >= 0 ? propObjList[index].get() : nullptr;

  if (auto* entity = currentPropEntity.get()) entity->OnUnload();
  currentPropObj = nullptr;
  currentPropEntity = nullptr;
  if (oldProp) {
    // The old prop joins the end, so the order can change. With P and Q waiting and R current,
    // choosing index 0 gives P, Q, R, and then Q, R once P is taken out.
    propObjList.emplace_back(oldProp);
    oldProp->SetActive(false);
  }
  if (chosen) {
    auto it = std::find_if(propObjList.begin(), propObjList.end(),
                           [chosen](const GameObjectRef& r) { return r.get() == chosen; });
    if (it != propObjList.end()) propObjList.erase(it);
  }
  EffectSound::Play(switchPropSound);

  currentPropObj = chosen;
  if (chosen) {
    currentPropEntity = chosen->GetComponent<Prop::Entity::BirdPropEntity>();
    Vector3 c{0, 0, 0};
    auto* init = LevelInitialManager::Instance.get();
    if (init && init->slingshotCenterPosition) c = init->slingshotCenterPosition->position();
    chosen->transform()->setPosition({c.x, c.y + 0.2f, 0});
    chosen->SetActive(true);
    // OnLoad comes last, when the prop is already current, in place and active.
    if (auto* entity = currentPropEntity.get()) entity->OnLoad();
  }
  if (auto& props = VimoConstant::selectPropListBox) {
    props->Update();
    props->UpdateDesc();
  }
}

// Without a set-up or a slingshot centre the bird stays where it is.
void LevelAssetManager::MoveCurrentBirdToSlingshot() {
  if (!currentBirdObj) return;
  auto* init = LevelInitialManager::Instance.get();
  if (!init || !init->slingshotCenterPosition) return;
  Vector3 c = init->slingshotCenterPosition->position();
  engine::DoMove(currentBirdObj->transform(), {c.x, c.y, 0}, 0.3f);
}

// Absent entries still count as places, so a destroyed bird leaves a gap in the row until its
// entry is removed.
void LevelAssetManager::MoveIdleBird() {
  for (size_t i = 0; i < birdObjList.size(); ++i)
    if (GameObject* bird = birdObjList[i].get())
      engine::DoMove(bird->transform(), IdleBirdPosition(static_cast<int>(i)), 0.5f);
}

// Drops only the entries of buildings already gone; no object is destroyed here.
void LevelAssetManager::DestroyNullBuilding() { detail::DropAbsent(buildingList); }

// The count is fixed at the start, so birds added during the greeting don't lengthen it.
engine::Routine LevelAssetManager::PlayBirdIdleSound() {
  const size_t count = birdObjList.size();
  for (size_t i = 0; i < count; ++i) {
    // The list is read afresh after every wait: birds that left meanwhile end the greeting.
    if (i >= birdObjList.size() || !birdObjList[i]) co_return;
    auto* bird = birdObjList[i]->GetComponent<Prop::Entity::BirdEntity>();
    if (!bird) co_return;
    EffectSound::Play(bird->idleSoundList);
    co_await engine::WaitForSeconds(0.2f);
  }
}

engine::Routine LevelAssetManager::PlayPigOinkSound() {
  // As many oinks as birds are waiting, from the pigs in list order.
  const size_t count = birdObjList.size();
  for (size_t i = 0; i < count; ++i) {
    // The pig list may shrink during the waits, so its size is tested each time. With three birds
    // and two pigs, two oinks are heard.
    if (i >= pigList.size()) co_return;
    // A destroyed pig still listed is silent but takes up its 0.2 seconds.
    if (auto* pig = pigList[i].get()) EffectSound::Play(pig->oinkSoundList);
    co_await engine::WaitForSeconds(0.2f);
  }
}

}  // namespace Prop::Manager
