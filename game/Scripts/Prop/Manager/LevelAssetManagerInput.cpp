/*
 * Turns the pointer into steps of the bird cycle, with the current bird's state deciding what a
 * tap means. MouseCheck brings a bird when none is current, fires the skill during Launch, and
 * handles grab and release during Preparation. NextBird clears the old bird and prop, checks for a
 * new wave or the end of the level, then takes the front of the queue. BirdLaunch hands the bird
 * over to its flight, and the camera follows shortly after.
 */
#include <string>

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Borrak/Entity/Area/LevelSayAbstract.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Level/Manager/LevelInitialManager.h"
#include "Scripts/Level/Static/CameraManager.h"
#include "Scripts/Level/Static/EffectSound.h"
#include "Scripts/Level/Static/LevelCommonManager.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Prop/Manager/LevelAssetManagerDetail.h"
#include "Scripts/Skill/Entity/BirdSkillEntity.h"
#include "Scripts/Skill/Entity/PropSkillEntity.h"
#include "Scripts/Util/Debug.h"
#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Entity/UI/GameMainBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/PropSkillBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/SelectBirdListBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/SelectPropListBoxEntity.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"

// The per-frame input step and the bird cycle: bring the next bird, grab, pull and release the
// slingshot, the skill tap, the camera following the flight.

namespace Prop::Manager {

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;
using Level::Manager::LevelInitialManager;
using Level::Static::CameraManager;
using Level::Static::EffectSound;
using Level::Static::LevelCommonManager;
using Prop::Enum::BirdState;
using Vimo::VimoConstant;

namespace {

// The grab radius around the slingshot centre.
constexpr float kGrabRadius = 0.8f;
// The lower-left corner of the screen where taps are left to the screens' own buttons.
constexpr float kCornerWidth = 0.13f;
constexpr float kCornerHeight = 0.23f;

}  // namespace

// Leaves `out` untouched when it returns false, so callers must test the result before reading the
// point.
bool LevelAssetManager::PointerWorldPoint(Vector2& out) const {
  auto* cam = engine::Camera::main();
  if (!cam) return false;
  Vector3 p = cam->ScreenToWorldPoint(Input::mousePosition());
  out = {p.x, p.y};
  return true;
}

// Every early return here leaves the bird cycle where it stands for this frame. Once past them,
// the absent bird is dealt with first, because the switch below needs a live entity.
void LevelAssetManager::MouseCheck() {
  if (Game::GameManager::Instance && Game::GameManager::Instance->paused) return;
  if (LevelCommonManager::OperationLocked()) return;
  if (ended_) return;
  if (!detail::ScreenHasSize()) return;  // a window with no area gives no input

  // A tap in the level: a press that no UI element took (the UI root has stepped this frame), so
  // that pressing pause, replay or a list item never also brings a bird or fires a skill.
  const bool tapped = Input::GetMouseButtonDown(0) && !engine::ui::UIRoot::Instance().PressTakenThisFrame();

  if (!currentBirdObj) {
    // A bird that disappeared while held lets go of the slingshot.
    holdSlingshot = false;
    if (tapped) NextBird();
    return;
  }
  auto* bird = currentBirdEntity.get();
  if (!bird) {
    holdSlingshot = false;
    if (tapped) NextBird();
    return;
  }
  // The slingshot can be held only during Preparation; any other state drops the hold, so a later
  // button release can't launch the bird a second time.
  if (bird->stateType != BirdState::Preparation) holdSlingshot = false;

  switch (bird->stateType) {
    case BirdState::End:
      if (tapped && CheckClickPosition()) NextBird();
      break;
    case BirdState::Launch:
      if (tapped && CheckClickPosition()) BirdUseSkill();
      break;
    case BirdState::Preparation: {
      // Runs each frame while the bird waits, so pigs that die late still bring on the next wave
      // or the win without a tap. During a pull the check returns false at once, so the level
      // can't end under the player's hand.
      if (CheckWaveAndWinLose()) return;
      // A press on a list beside the slingshot picks from the list and grabs nothing.
      if (tapped) {
        auto* init = LevelInitialManager::Instance.get();
        Vector2 p;
        if (init && init->slingshotCenterPosition && PointerWorldPoint(p)) {
          Vector2 c = init->slingshotCenterPosition->position();
          // Both points are flat, so depth plays no part. A press 0.5 from the centre grabs, one
          // at 0.8 or beyond does not.
          if (Vector2::Distance(c, p) < kGrabRadius) {
            if (auto& birds = VimoConstant::selectBirdListBox) birds->Close();
            if (auto& props = VimoConstant::selectPropListBox) props->Close();
            holdSlingshot = true;
            EffectSound::Play(slingshotSound);
          }
        }
      }
      // Only a release that follows a grab launches. The hold is dropped after BirdLaunch, so it
      // still reads true while the launch runs.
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

// Works on fractions of the screen, so the corner scales with the window. At 1000 by 1000 a tap at
// (100, 200) gives 0.1 and 0.2 and is refused; one at (200, 200) is accepted, since 0.2 is past
// the corner's width.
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
  // Each pass takes one entry off the queue until a usable bird turns up. The passes after the
  // first find no current bird or prop left to clear.
  GameObject* taken = nullptr;
  for (;;) {
    if (currentBirdObj) {
      if (auto* bird = currentBirdEntity.get()) bird->Death();
      else engine::Destroy(currentBirdObj.get());
    }
    // These must be cleared before the check below: a loss needs both an empty queue and no
    // current bird, and a held slingshot makes the check return false straight away.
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
    // An empty queue can get this far, for instance when the check has just started a new wave
    // that brought no birds. There is then no current bird, and the next tap comes back here.
    if (birdObjList.empty()) return;
    // The object is read before RemoveBird, which erases the entry and moves the rest forward.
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

  // The previous bird's kills choose the greeting: with none the pigs oink, with one or more the
  // waiting birds call. This has to be read before the count is zeroed below.
  StartCoroutine(birdLastInfoStruct.killPigCount < 1 ? PlayPigOinkSound() : PlayBirdIdleSound());

  // NextSay further down needs the previous bird's results, so they are copied before the counters
  // restart for the new bird.
  Prop::Entity::BirdLastInfoStruct last = birdLastInfoStruct;
  birdLastInfoStruct.killPigCount = 0;
  birdLastInfoStruct.score = 0;

  if (auto* cam = CameraManager::Instance.get()) cam->UpdateVirtualCamera();
  DestroyNullBuilding();
  // The front entry has left the queue, so each waiting bird moves up by one place.
  MoveIdleBird();
  if (auto* borrak = Borrak::Manager::BorrakManager::Instance.get()) borrak->CloseBorrakCollider();
  if (auto* say = _currentLevelBorrakSay.get()) say->NextSay(last);

  if (auto& birds = VimoConstant::selectBirdListBox) birds->Open();
  if (auto& props = VimoConstant::selectPropListBox) props->Open();
  if (auto& box = VimoConstant::propSkillBoxEntity) box->Close();
  if (auto& hud = VimoConstant::gameMainBox) hud->CloseNext();
}

// Undoes what NextBird set up for the waiting bird: the next button and the character's collider,
// closed there, are opened here. It relies on MouseCheck having seen a grab.
void LevelAssetManager::BirdLaunch() {
  if (auto& hud = VimoConstant::gameMainBox) hud->OpenNext();
  OpenBirdPropSkillButton();
  if (auto* borrak = Borrak::Manager::BorrakManager::Instance.get()) borrak->OpenBorrakCollider();
  if (auto* bird = currentBirdEntity.get()) bird->UpdateState(BirdState::Launch);
  StartCoroutine(CameraFollowBird());
}

// Any missing link, from bird to prop to skill, or a skill of type None, returns before
// currentPropSkillEntity changes, so that field keeps its earlier value.
void LevelAssetManager::OpenBirdPropSkillButton() {
  auto* bird = currentBirdEntity.get();
  if (!bird) return;
  auto* prop = bird->prop.get();
  if (!prop) return;
  auto* skill = prop->skill.get();
  if (!skill || skill->type == Skill::Enum::PropSkillType::None) return;
  currentPropSkillEntity = skill;
  if (auto& box = VimoConstant::propSkillBoxEntity) {
    box->Open();
  } else {
    // The skill still works through its use; only its buttons are missing.
    Util::Debug::LogError("道具技能框不存在（界面包里没有 PropSkillBox），道具技能无法使用。");
  }
}

// The bird is looked up after the wait, since it may have gone or been replaced in the meantime;
// the camera follows whichever bird is current by then.
engine::Routine LevelAssetManager::CameraFollowBird() {
  co_await engine::WaitForSeconds(0.2f);
  auto* cam = CameraManager::Instance.get();
  if (currentBirdObj && cam && cam->virtualCamera) cam->virtualCamera->follow = currentBirdObj->transform();
}

// Each accepted tap during Launch lands here, so Use can be called more than once in a flight.
void LevelAssetManager::BirdUseSkill() {
  auto* bird = currentBirdEntity.get();
  if (!bird) return;
  if (auto* skill = bird->skill.get()) skill->Use();
}

// The bird only has to exist; the result comes from the pointer alone, and is 0 when the bird,
// set-up or camera is missing. With the centre at (0, 0), a range of 2 and the pointer at (3, 4),
// the distance 5 is over the range, so the point becomes (1.2, 1.6) and the result 2.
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

}  // namespace Prop::Manager
