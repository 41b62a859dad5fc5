#include "Scripts/Prop/Manager/LevelAssetManager.h"

#include <algorithm>
#include <string>

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Borrak/Entity/Area/LevelSayAbstract.h"
#include "Scripts/Borrak/Entity/Area/LevelSayDefault.h"
#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Level/Entity/Score/ScoreEffectEntity.h"
#include "Scripts/Level/Entity/Score/ScoreEntity.h"
#include "Scripts/Level/Entity/Wave/WaveEntity.h"
#include "Scripts/Level/Manager/LevelInitialManager.h"
#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Level/Static/CameraManager.h"
#include "Scripts/Level/Static/EffectSound.h"
#include "Scripts/Level/Static/LevelCommonManager.h"
#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Prop/Manager/BorrakHooks.h"
#include "Scripts/Skill/Entity/BirdSkillEntity.h"
#include "Scripts/Skill/Entity/PropSkillEntity.h"
#include "Scripts/Util/Debug.h"
#include "Scripts/Vimo/Constant/VimoHooks.h"
#include "engine/app/Application.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"

ENGINE_REGISTER_CLASS(Prop::Manager::LevelAssetManager);

namespace Prop::Manager {

namespace {
const bool kResetRegistered = [] {
  engine::RunState::RegisterReset([] {
    LevelAssetManager::Instance = nullptr;
    BorrakHooks::ResetForTests();
    Vimo::VimoHooks::ResetForTests();
  });
  return true;
}();
}  // namespace

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;
using Level::Manager::LevelInitialManager;
using Level::Static::AreaStatic;
using Level::Static::CameraManager;
using Level::Static::EffectSound;
using Level::Static::LevelCommonManager;
using Prop::Enum::BirdState;
using Vimo::VimoHooks;

namespace {

// The grab radius around the slingshot centre.
constexpr float kGrabRadius = 0.8f;
// The lower-left corner of the screen where taps are left to the screens' own buttons.
constexpr float kCornerWidth = 0.13f;
constexpr float kCornerHeight = 0.23f;

void SetOperationLock() {
  if (auto* common = LevelCommonManager::Instance.get()) common->disableOperation = true;
}

bool ScreenHasSize() { return engine::Application::screenWidth() > 0 && engine::Application::screenHeight() > 0; }

template <class T>
void DropAbsent(std::vector<engine::Ref<T>>& list) {
  list.erase(std::remove_if(list.begin(), list.end(), [](const engine::Ref<T>& r) { return !r; }), list.end());
}

}  // namespace

LevelAssetManager::LevelAssetManager() = default;

void LevelAssetManager::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("birdObjList", birdObjList);
  v("currentBirdObj", currentBirdObj);
  v("currentBirdEntity", currentBirdEntity);
  v("propObjList", propObjList);
  v("currentPropObj", currentPropObj);
  v("currentPropEntity", currentPropEntity);
  v("currentPropSkillEntity", currentPropSkillEntity);
  v("pigList", pigList);
  v("bossPigEntity", bossPigEntity);
  v("buildingList", buildingList);
  v("currentWaveNumber", currentWaveNumber);
  v("currentWaveEntity", currentWaveEntity);
  v("slingshotSound", slingshotSound);
  v("switchPropSound", switchPropSound);
  v("winSoundList", winSoundList);
  v("victorySound", victorySound);
  v("loseSoundList", loseSoundList);
  v("startWaveSoundList", startWaveSoundList);
  v("score", score);
  v("holdSlingshot", holdSlingshot);
  v("birdLastInfoStruct", birdLastInfoStruct);
  v("_currentLevelObj", _currentLevelObj);
  v("_currentLevelBorrakSay", _currentLevelBorrakSay);
}

void LevelAssetManager::Awake() { Instance = this; }

void LevelAssetManager::Start() { StartLevel(); }

void LevelAssetManager::Update() { MouseCheck(); }

// ---------------------------------------------------------------- start

void LevelAssetManager::StartLevel() {
  const auto* area = AreaStatic::currentArea;
  const auto* level = AreaStatic::currentLevel;
  const int areaId = area ? area->id : 0;
  const int n = level ? level->level : 0;
  if (n < 0 || (area && n > area->levelCount))
    Util::Debug::LogError("关卡编号错误，没有第" + std::to_string(n) + "关。");

  if (n != 0) {
    const std::string path = "Prefabs/Area/Area" + std::to_string(areaId) + "/Level" + std::to_string(n);
    if (GameObject* layout = engine::Resources::LoadPrefab(path)) {
      _currentLevelObj = engine::Instantiate(layout, Vector3{0, 0, 0}, 0.0f);
    } else {
      Util::Debug::LogError("找不到关卡布局：" + path);
    }
  } else {
    _currentLevelObj = GameObject::Find("Level");
    if (!_currentLevelObj) Util::Debug::LogError("测试关卡缺少场景物体：Level");
  }
  // Without a usable layout there is nothing to play: the level stays locked, and the end-of-level
  // check never runs (it needs the layout's set-up), so nothing gets recorded either.
  auto* init = LevelInitialManager::Instance.get();
  if (_currentLevelObj && !init)
    Util::Debug::LogError("关卡布局缺少 Level.Manager.LevelInitialManager：" + _currentLevelObj->name);
  if (!_currentLevelObj || !init || !init->wellFormed()) SetOperationLock();

  score = 0;
  ChangeScore(0);
  InitLevelBorrakSay();
  VimoHooks::Run(VimoHooks::selectBirdListBoxClose);
  VimoHooks::Run(VimoHooks::selectPropListBoxClose);
  VimoHooks::Run(VimoHooks::gameMainBoxCloseNext);
  EffectSound::Play(winSoundList);
}

void LevelAssetManager::InitLevelBorrakSay() {
  using Borrak::Entity::Area::LevelSayAbstract;
  const int areaId = AreaStatic::currentArea ? AreaStatic::currentArea->id : 0;
  const int n = AreaStatic::currentLevel ? AreaStatic::currentLevel->level : 0;
  const std::string prefix = "Borrak.Entity.Area.";
  const std::string areaPrefix = prefix + "Area" + std::to_string(areaId);
  const std::string candidates[] = {
      n != 0 ? areaPrefix + ".Level" + std::to_string(n) : prefix + "LevelSayTest",
      areaPrefix + ".LevelCommon",
      Borrak::Entity::Area::LevelSayDefault::kClassName,
  };
  // The first name that makes a level script (a registered class of another kind doesn't count).
  std::shared_ptr<LevelSayAbstract> script;
  for (const auto& name : candidates) {
    if (!engine::ClassRegistry::Has(name)) continue;
    script = std::dynamic_pointer_cast<LevelSayAbstract>(engine::ClassRegistry::Create(name));
    if (script) break;
  }
  if (!script) script = std::make_shared<Borrak::Entity::Area::LevelSayDefault>();

  GameObject* holder = nullptr;
  if (BorrakHooks::HasManager()) {
    GameObject* functionTemplate = BorrakHooks::functionTemplate ? BorrakHooks::functionTemplate() : nullptr;
    engine::Transform* parent = BorrakHooks::managerTransform ? BorrakHooks::managerTransform() : nullptr;
    if (functionTemplate) holder = engine::Instantiate(functionTemplate, parent, false);
  }
  // Without the character the script still exists, on a plain object of its own.
  if (!holder) holder = GameObject::Create("LevelSay");
  holder->name = "LevelSay";
  // The function template may be kept hidden; the script must start all the same.
  holder->SetActive(true);
  _currentLevelBorrakSay = static_cast<LevelSayAbstract*>(holder->AddComponentInstance(script));
}

// ---------------------------------------------------------------- input

bool LevelAssetManager::PointerWorldPoint(Vector2& out) const {
  auto* cam = engine::Camera::main();
  if (!cam) return false;
  Vector3 p = cam->ScreenToWorldPoint(Input::mousePosition());
  out = {p.x, p.y};
  return true;
}

void LevelAssetManager::MouseCheck() {
  if (Game::GameManager::Instance && Game::GameManager::Instance->paused) return;
  if (LevelCommonManager::OperationLocked()) return;
  if (ended_) return;
  if (!ScreenHasSize()) return;  // a window with no area gives no input

  if (!currentBirdObj) {
    // A bird that disappeared while held lets go of the slingshot.
    holdSlingshot = false;
    if (Input::GetMouseButtonDown(0)) NextBird();
    return;
  }
  auto* bird = currentBirdEntity.get();
  if (!bird) {
    holdSlingshot = false;
    if (Input::GetMouseButtonDown(0)) NextBird();
    return;
  }
  if (bird->stateType != BirdState::Preparation) holdSlingshot = false;

  switch (bird->stateType) {
    case BirdState::End:
      if (Input::GetMouseButtonDown(0) && CheckClickPosition()) NextBird();
      break;
    case BirdState::Launch:
      if (Input::GetMouseButtonDown(0) && CheckClickPosition()) BirdUseSkill();
      break;
    case BirdState::Preparation: {
      if (CheckWaveAndWinLose()) return;
      if (Input::GetMouseButtonDown(0)) {
        auto* init = LevelInitialManager::Instance.get();
        Vector2 p;
        if (init && init->slingshotCenterPosition && PointerWorldPoint(p)) {
          Vector2 c = init->slingshotCenterPosition->position();
          if (Vector2::Distance(c, p) < kGrabRadius) {
            VimoHooks::Run(VimoHooks::selectBirdListBoxClose);
            VimoHooks::Run(VimoHooks::selectPropListBoxClose);
            holdSlingshot = true;
            EffectSound::Play(slingshotSound);
          }
        }
      }
      if (Input::GetMouseButtonUp(0)) {
        if (holdSlingshot) BirdLaunch();
        holdSlingshot = false;
      }
      break;
    }
    case BirdState::Idle:
      break;
  }
}

bool LevelAssetManager::CheckClickPosition() const {
  const float w = static_cast<float>(engine::Application::screenWidth());
  const float h = static_cast<float>(engine::Application::screenHeight());
  if (w <= 0 || h <= 0) return false;
  Vector3 m = Input::mousePosition();
  const float fx = m.x / w, fy = m.y / h;
  return !(fx > 0 && fx < kCornerWidth && fy > 0 && fy < kCornerHeight);
}

// ---------------------------------------------------------------- the bird cycle

void LevelAssetManager::NextBird() {
  GameObject* taken = nullptr;
  for (;;) {
    if (currentBirdObj) {
      if (auto* bird = currentBirdEntity.get()) bird->Death();
      else engine::Destroy(currentBirdObj.get());
    }
    currentBirdEntity = nullptr;
    currentBirdObj = nullptr;
    if (currentPropObj) {
      if (auto* prop = currentPropEntity.get()) prop->Death();
      else engine::Destroy(currentPropObj.get());
    }
    currentPropEntity = nullptr;
    currentPropObj = nullptr;
    holdSlingshot = false;

    if (CheckWaveAndWinLose()) return;
    if (birdObjList.empty()) return;
    GameObject* first = birdObjList[0].get();
    RemoveBird(0);
    if (!first) continue;
    if (!first->GetComponent<Prop::Entity::BirdEntity>()) {
      Util::Debug::LogError("鸟的队列里有不是鸟的物体：" + first->name);
      continue;
    }
    taken = first;
    break;
  }

  currentBirdObj = taken;
  currentBirdEntity = taken->GetComponent<Prop::Entity::BirdEntity>();
  currentBirdEntity->UpdateState(BirdState::Preparation);
  MoveCurrentBirdToSlingshot();

  StartCoroutine(birdLastInfoStruct.killPigCount < 1 ? PlayPigOinkSound() : PlayBirdIdleSound());

  Prop::Entity::BirdLastInfoStruct last = birdLastInfoStruct;
  birdLastInfoStruct.killPigCount = 0;
  birdLastInfoStruct.score = 0;

  if (auto* cam = CameraManager::Instance.get()) cam->UpdateVirtualCamera();
  DestroyNullBuilding();
  MoveIdleBird();
  if (BorrakHooks::HasManager() && BorrakHooks::closeBorrakCollider) BorrakHooks::closeBorrakCollider();
  if (auto* say = _currentLevelBorrakSay.get()) say->NextSay(last);

  VimoHooks::Run(VimoHooks::selectBirdListBoxOpen);
  VimoHooks::Run(VimoHooks::selectPropListBoxOpen);
  VimoHooks::Run(VimoHooks::propSkillBoxClose);
  VimoHooks::Run(VimoHooks::gameMainBoxCloseNext);
}

void LevelAssetManager::BirdLaunch() {
  VimoHooks::Run(VimoHooks::gameMainBoxOpenNext);
  OpenBirdPropSkillButton();
  if (BorrakHooks::HasManager() && BorrakHooks::openBorrakCollider) BorrakHooks::openBorrakCollider();
  if (auto* bird = currentBirdEntity.get()) bird->UpdateState(BirdState::Launch);
  StartCoroutine(CameraFollowBird());
}

void LevelAssetManager::OpenBirdPropSkillButton() {
  auto* bird = currentBirdEntity.get();
  if (!bird) return;
  auto* prop = bird->prop.get();
  if (!prop) return;
  auto* skill = prop->skill.get();
  if (!skill || skill->type == Skill::Enum::PropSkillType::None) return;
  currentPropSkillEntity = skill;
  VimoHooks::Run(VimoHooks::propSkillBoxOpen);
}

engine::Routine LevelAssetManager::CameraFollowBird() {
  co_await engine::WaitForSeconds(0.2f);
  auto* cam = CameraManager::Instance.get();
  if (currentBirdObj && cam && cam->virtualCamera) cam->virtualCamera->follow = currentBirdObj->transform();
}

void LevelAssetManager::BirdUseSkill() {
  auto* bird = currentBirdEntity.get();
  if (!bird) return;
  if (auto* skill = bird->skill.get()) skill->Use();
}

bool LevelAssetManager::CheckWaveAndWinLose() {
  if (ended_) return true;
  if (holdSlingshot) return false;
  // The checks need the layout's set-up: a level without one is never won or lost.
  auto* init = LevelInitialManager::Instance.get();
  if (!init || !init->wellFormed()) return false;

  DropAbsent(pigList);
  if (pigList.empty()) {
    if (currentWaveNumber >= static_cast<int>(init->waveList.size())) {
      SetOperationLock();
      ended_ = true;
      StartCoroutine(Win());
      return true;
    }
    NextWave();
    return false;
  }
  if (birdObjList.empty() && !currentBirdObj) {
    SetOperationLock();
    ended_ = true;
    StartCoroutine(Lose());
    return true;
  }
  return false;
}

void LevelAssetManager::ChangeScore(float value) {
  const bool doubled = LevelCommonManager::Instance && LevelCommonManager::Instance->doubleScore;
  const float gain = doubled ? 2 * value : value;
  score += gain;
  birdLastInfoStruct.score += score;
  VimoHooks::Run(VimoHooks::gameMainBoxUpdate);
}

float LevelAssetManager::GetBirdSlingshotDistance(Prop::Entity::BirdEntity* birdEntity) const {
  if (!birdEntity) birdEntity = currentBirdEntity.get();
  if (!birdEntity) return 0;
  auto* init = LevelInitialManager::Instance.get();
  Vector2 p;
  if (!init || !init->slingshotCenterPosition || !PointerWorldPoint(p)) return 0;
  Vector2 c = init->slingshotCenterPosition->position();
  const float r = init->birdSlingshotMaxDistance;
  if (Vector2::Distance(c, p) > r) p = c + (p - c).Normalized() * r;
  return Vector2::Distance(c, p);
}

// ---------------------------------------------------------------- the queue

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
  GameObject* bird =
      engine::Instantiate(birdTemplate, IdleBirdPosition(static_cast<int>(birdObjList.size())), 0.0f);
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

void LevelAssetManager::AddPig(GameObject* pigTemplate, Vector2 position) {
  if (!pigTemplate) return;
  GameObject* root = GameObject::Find("Pig");
  if (!root) return;
  GameObject* pig = engine::Instantiate(pigTemplate, root->transform(), false);
  if (!pig) return;
  pig->transform()->setPosition({position.x, position.y, 0});
  AddPig(pig->GetComponent<Pig::Entity::PigEntity>());
}

void LevelAssetManager::AddBuilding(Building::Entity::BuildingEntity* buildingEntity) {
  if (!buildingEntity) return;
  buildingList.emplace_back(buildingEntity);
}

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

void LevelAssetManager::SwitchBird(int index) {
  if (LevelCommonManager::OperationLocked()) return;
  if (index < 0 || index >= static_cast<int>(birdObjList.size())) return;
  if (!currentBirdObj) return;
  GameObject* oldBird = currentBirdObj.get();
  GameObject* chosen = birdObjList[index].get();
  if (!chosen) {
    VimoHooks::Run(VimoHooks::selectBirdListBoxUpdate);
    return;
  }
  auto* oldEntity = currentBirdEntity.get();
  currentBirdObj = nullptr;
  currentBirdEntity = nullptr;
  if (oldEntity) oldEntity->UpdateState(BirdState::Idle);
  engine::DoMove(oldBird->transform(), chosen->transform()->position(), 0.3f);
  birdObjList[index] = oldBird;

  currentBirdObj = chosen;
  currentBirdEntity = chosen->GetComponent<Prop::Entity::BirdEntity>();
  if (auto* bird = currentBirdEntity.get()) bird->UpdateState(BirdState::Preparation);
  MoveCurrentBirdToSlingshot();

  VimoHooks::Run(VimoHooks::selectBirdListBoxUpdate);
  MoveIdleBird();
  if (auto* cam = CameraManager::Instance.get()) cam->UpdateVirtualCamera();
}

void LevelAssetManager::SwitchProp(int index) {
  if (LevelCommonManager::OperationLocked()) return;
  if (index < -1 || index >= static_cast<int>(propObjList.size())) return;
  GameObject* oldProp = currentPropObj.get();
  GameObject* chosen = index >= 0 ? propObjList[index].get() : nullptr;

  if (auto* entity = currentPropEntity.get()) entity->OnUnload();
  currentPropObj = nullptr;
  currentPropEntity = nullptr;
  if (oldProp) {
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
    if (auto* entity = currentPropEntity.get()) entity->OnLoad();
  }
  VimoHooks::Run(VimoHooks::selectPropListBoxUpdate);
  VimoHooks::Run(VimoHooks::selectPropListBoxUpdateDesc);
}

void LevelAssetManager::MoveCurrentBirdToSlingshot() {
  if (!currentBirdObj) return;
  auto* init = LevelInitialManager::Instance.get();
  if (!init || !init->slingshotCenterPosition) return;
  Vector3 c = init->slingshotCenterPosition->position();
  engine::DoMove(currentBirdObj->transform(), {c.x, c.y, 0}, 0.3f);
}

void LevelAssetManager::MoveIdleBird() {
  for (size_t i = 0; i < birdObjList.size(); ++i)
    if (GameObject* bird = birdObjList[i].get())
      engine::DoMove(bird->transform(), IdleBirdPosition(static_cast<int>(i)), 0.5f);
}

void LevelAssetManager::DestroyNullBuilding() { DropAbsent(buildingList); }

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
    if (i >= pigList.size()) co_return;
    if (auto* pig = pigList[i].get()) EffectSound::Play(pig->oinkSoundList);
    co_await engine::WaitForSeconds(0.2f);
  }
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
  VimoHooks::Run(VimoHooks::gameMainBoxUpdateWave);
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
  if (BorrakHooks::HasManager() && !(BorrakHooks::borrakObjPresent && BorrakHooks::borrakObjPresent()))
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
  VimoHooks::Run(VimoHooks::victoryBoxOpen);
}

engine::Routine LevelAssetManager::Lose() {
  ended_ = true;
  if (auto* cam = CameraManager::Instance.get()) cam->disabledDrag = true;
  co_await engine::WaitForSeconds(0.5f);

  DropAbsent(pigList);
  if (pigList.empty()) {
    // The last pigs died during the grace (a falling building, the last bird's blast).
    SetOperationLock();
    StartCoroutine(Win());
    co_return;
  }
  EffectSound::Play(loseSoundList);
  SetOperationLock();
  VimoHooks::Run(VimoHooks::failBoxOpen);
}

}  // namespace Prop::Manager
