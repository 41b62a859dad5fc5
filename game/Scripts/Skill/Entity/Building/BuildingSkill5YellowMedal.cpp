/*
 * Reacts to a bird coming near the building: SpeedUp either boosts it on the spot or, for the
 * strike bird, starts the long YellowAttack sequence. That sequence records in changed_ what it
 * has taken over, and clears each flag when it gives the thing back. RestoreAll reads the same
 * flags when the object is destroyed, so it undoes just what is still outstanding. The static
 * striking_ is shared by all medals and keeps a second strike from starting.
 */
#include "Scripts/Skill/Entity/Building/BuildingSkill5YellowMedal.h"

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Level/Static/CameraManager.h"
#include "Scripts/Level/Static/EffectSound.h"
#include "Scripts/Level/Static/LevelCommonManager.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Skill/Entity/BirdSkillEntity.h"
#include "Scripts/Skill/Entity/SkillSteps.h"
#include "Scripts/Util/Debug.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StageCamera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TweenShortcuts.h"

ENGINE_REGISTER_CLASS(Skill::Entity::Building::BuildingSkill5YellowMedal);

namespace Skill::Entity::Building {

using Level::Static::CameraManager;
using Level::Static::LevelCommonManager;
using Prop::Entity::BirdEntity;
using Prop::Manager::LevelAssetManager;

namespace {
constexpr const char* kDissolve = "_DissolveValue";

float XYDistance(engine::Vector3 a, engine::Vector3 b) { return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

// Null when the camera manager or its volume is absent. The strike asks again after its waits
// instead of keeping the pointer, since the level may change in between.
engine::VolumeProfile* Profile() {
  auto* camera = CameraManager::Instance.get();
  engine::Volume* volume = camera ? camera->volume.get() : nullptr;
  return volume ? &volume->profile : nullptr;
}

// The strike tweens the value to 1 to make a sprite vanish and back to 0 to show it whole.
void Dissolve(engine::SpriteRenderer* r, float to, float seconds) {
  if (r) engine::DoFloat(r, kDissolve, to, seconds);
}

// The stage cameras, the camera's drag and zoom, and the player's operations, all at once.
void Lock(bool on) {
  if (auto* camera = CameraManager::Instance.get()) {
    if (auto* s = camera->stageCamera.get()) s->setEnabled(!on);
    if (auto* s = camera->topStageCamera.get()) s->setEnabled(!on);
    camera->disabledDrag = on;
    camera->disabledFOV = on;
  }
  if (auto* common = LevelCommonManager::Instance.get()) common->disableOperation = on;
}
}  // namespace

bool BuildingSkill5YellowMedal::StrikeRunning() { return static_cast<bool>(striking_); }

// Starting at 0.5 the pauses run 0.45, 0.4 and so on down to about 0.1, reached after the ninth
// blow, and then stay there.
float BuildingSkill5YellowMedal::NextPause(float pause) { return pause > kPauseFloor ? pause - kPauseStep : pause; }

// Empty and dead entries are passed over. An empty result means that nobody is left to strike,
// which ends the loop in YellowAttack. For distances 4, 9 and 9 the first of the two nines is
// returned.
BuildingSkill5YellowMedal::PigRef BuildingSkill5YellowMedal::FarthestPig(const std::vector<PigRef>& pigs,
                                                                         engine::Vector3 from) {
  PigRef best;
  float bestDistance = 0;  // strictly farther only: a pig exactly where the bird is never wins
  for (const PigRef& pig : pigs) {
    if (!pig || pig->isDead()) continue;
    const float d = XYDistance(pig->transform()->position(), from);
    if (d > bestDistance) {
      bestDistance = d;
      best = pig;
    }
  }
  return best;
}

void BuildingSkill5YellowMedal::OnAwake() {
  BuildingSkillEntity::OnAwake();
  TakeClassDefaults("飞镖黄奖牌", -1, 1);
}

void BuildingSkill5YellowMedal::OnUpdate() { UseWhenBirdNearer(triggerDistance); }

void BuildingSkill5YellowMedal::OnUse() { SpeedUp(); }

void BuildingSkill5YellowMedal::SpeedUp() {
  BirdEntity* bird = CurrentBird();
  if (bird && buildingEntity) {
    // The skill can fire again while the same bird is still in reach; remembering the bird keeps
    // it from being boosted twice.
    if (currentTriggerBird.get() == bird) return;
    // One strike at a time: this medal leaves the yellow bird alone until the other one is done.
    if (bird->id == kStrikeBirdId && StrikeRunning()) return;
    // Set only after the check above: a medal turned away by a running strike has not marked the
    // bird and can still react to it later.
    currentTriggerBird = bird;
  }
  bird = currentTriggerBird.get();
  if (!bird) return;
  if (bird->id == kStrikeBirdId) {
    Util::Debug::Log("黄奖牌飞镖打击", "Skill");
    StartCoroutine(YellowAttack());
    return;
  }
  if (engine::Rigidbody2D* rb = bird->Rigidbody()) {
    const engine::Vector2 v = rb->velocity();
    // The direction is kept and only the length grows: (6, 8) with speed 5 gains (3, 4) and
    // becomes (9, 12), from 10 to 15 units per second.
    rb->setVelocity(v + v.Normalized() * speed);
  }
  SpawnEffect(effectPrefab.get(), bird->transform()->position());
}

// Runs over many frames, and during each wait the bird, the pigs, the buildings or the managers
// can disappear. Objects are therefore held as Refs and tested again after a wait, and the
// managers are looked up anew.
engine::Routine BuildingSkill5YellowMedal::YellowAttack() {
  engine::Ref<BirdEntity> bird = currentTriggerBird;
  // The leading :: is needed, because inside this namespace a plain Building means
  // Skill::Entity::Building.
  engine::Ref<::Building::Entity::BuildingEntity> building = buildingEntity;
  if (!bird || !building) co_return;
  striking_ = this;
  changed_ = {};
  changed_.running = true;

  // ---- 1. set-up, in the frame of the use
  changed_.birdEntity = bird;
  changed_.trail = bird->GetComponentInChildren<engine::TrailRenderer>();
  // Keeps the medal's building standing through the strike, whose own blows in step 7 reach it
  // too. Step 8 puts an ordinary value back just before calling Death.
  building->maxHealth = building->currentHealth = kBuildingHoldHealth;
  changed_.locks = true;
  Lock(true);
  engine::VolumeProfile* profile = Profile();
  changed_.effects = profile != nullptr;
  bird->maxHealth = bird->currentHealth = kStrikeHealth;
  bird->isEffect = true;
  changed_.bird = true;
  const engine::Vector3 initPosition = bird->transform()->position();
  std::vector<PigRef> targetPigList;
  // The targets are fixed here, measured from the bird's starting point. Pigs that appear or come
  // into reach later are not struck, and those that die meanwhile are dropped by FarthestPig.
  if (auto* level = LevelAssetManager::Instance.get())
    for (const PigRef& pig : level->pigList)
      if (pig && !pig->isDead() && XYDistance(pig->transform()->position(), initPosition) <= yellowAttackDistance)
        targetPigList.push_back(pig);
  changed_.birdSprite = bird->SpriteRenderer() ? bird->SpriteRenderer() : bird->GetComponent<engine::SpriteRenderer>();
  if (auto* prop = bird->prop.get()) changed_.propSprite = prop->GetComponent<engine::SpriteRenderer>();
  // A static body is not moved by gravity or impacts, so the bird stays where the steps below
  // place it.
  if (engine::Rigidbody2D* rb = bird->Rigidbody()) rb->setBodyType(engine::RigidbodyType2D::Static);
  Dissolve(changed_.birdSprite.get(), 1, 1);
  Dissolve(changed_.propSprite.get(), 1, 1);
  float currentTime = 0;

  // ---- 2. darkening, as the bird dissolves
  while (currentTime < 1) {
    currentTime += engine::Time::deltaTime();
    // Rises in a straight line from 0 to 0.4 over a second: 0.2 at the half-way point.
    if ((profile = Profile())) profile->vignette.intensity = 0 + (0.4f - 0) * currentTime;
    co_await engine::NextFrame();
  }

  // ---- 3. the flash and the close-up
  if (auto* trail = changed_.trail.get()) {
    trail->setEnabled(false);
    changed_.trailOff = true;
  }
  Level::Static::EffectSound::Play(effectSound);
  CameraManager* camera = CameraManager::Instance.get();
  engine::VirtualCamera* vcam = camera ? camera->virtualCamera.get() : nullptr;
  if (vcam) {
    changed_.camera = true;
    changed_.size = vcam->lens.orthographicSize;
    if (auto* confine = camera->virtualCameraConfine.get()) {
      // The shape has to be saved before it is cleared; steps 4 and RestoreAll put this copy back.
      changed_.confine = confine->shape;
      confine->ClearShape();
    }
    vcam->lens.orthographicSize = kCloseUpSize;
  }
  if (bird) {
    SpawnEffect(yellowLightningEffectPrefab.get(), bird->transform()->position());
    engine::DoPunchPosition(bird->transform(), {1, 1, 0}, 1, 10, 1);
  }
  co_await engine::WaitForSeconds(1);

  // ---- 4. zoom back: half way in 0.5 s, then the rest at once
  // On from here whatever it was before: it draws the bird's jumps from pig to pig.
  if (auto* trail = changed_.trail.get()) trail->setEnabled(true);
  changed_.trailOff = false;
  camera = CameraManager::Instance.get();
  vcam = camera ? camera->virtualCamera.get() : nullptr;
  currentTime = 0;
  // With a former size of 10 and the close-up at 4 this is 6 per second, so half a second of the
  // loop brings the lens to about 7 and the assignment after it sets 10.
  const float addSize = vcam && changed_.camera ? changed_.size - vcam->lens.orthographicSize : 0;
  while (currentTime < 0.5f) {
    const float dt = engine::Time::deltaTime();
    currentTime += dt;
    if (vcam = camera ? camera->virtualCamera.get() : nullptr; vcam) vcam->lens.orthographicSize += addSize * dt;
    co_await engine::NextFrame();
  }
  if ((camera = CameraManager::Instance.get()) && changed_.camera) {
    if (auto* confine = camera->virtualCameraConfine.get()) confine->shape = changed_.confine;
    if (auto* cam = camera->virtualCamera.get()) cam->lens.orthographicSize = changed_.size;
  }
  // The camera has been given back, so an early end from here on must not set its size and shape
  // again.
  changed_.camera = false;
  co_await engine::WaitForSeconds(0.1f);

  // ---- 5. the blows to the pigs, farthest first from where the bird stands
  if ((profile = Profile())) profile->colorCurves.active = true;
  if (!targetPigList.empty()) {
    float attackWaitTime = kFirstPause;
    std::vector<PigRef> tempList = targetPigList;
    for (int i = 0; i < kMaxPigBlows;) {
      // Distance is measured from the bird's present place, which changes with each blow. From x 0
      // with pigs at 3, 5 and -4 the order is 5, then -4 (9 away against 2), then 3.
      PigRef pig = bird ? FarthestPig(tempList, bird->transform()->position()) : PigRef{};
      if (!pig) break;
      // Each target is struck once at most, even if it survives, and the shrinking list is what
      // normally ends the loop.
      std::erase_if(tempList, [&](const PigRef& p) { return p.get() == pig.get(); });
      bird->transform()->setPosition(pig->transform()->position());
      Dissolve(changed_.birdSprite.get(), 0, 0.5f);
      Dissolve(changed_.propSprite.get(), 0, 0.5f);
      // Taken before the blow, so that nothing has to be read from the bird once ChangeHealth has
      // run.
      const std::shared_ptr<engine::AudioClip> flyingSound = bird->flyingSound;
      pig->ChangeHealth(-kPigBlow, Level::Enum::DamageType::Default);
      Level::Static::EffectSound::Play(flyingSound);
      co_await engine::WaitForSeconds(attackWaitTime);
      attackWaitTime = NextPause(attackWaitTime);
      ++i;
    }
  }

  // ---- 6. back to where the strike began
  if (bird) {
    bird->transform()->setPosition(initPosition);
    Dissolve(changed_.birdSprite.get(), 0, 0.5f);
  }
  Dissolve(changed_.propSprite.get(), 0, 0.5f);
  co_await engine::WaitForSeconds(1);

  // ---- 7. the blows to the buildings in reach, the medal's own included
  if ((profile = Profile())) profile->colorCurves.active = false;
  if (bird) {
    engine::DoPunchPosition(bird->transform(), {1, 1, 0}, 1.5f, 10, 1);
    if ((profile = Profile())) {
      profile->chromaticAberration.intensity = 0 + (1 - 0) * 0.5f;
      profile->chromaticAberration.active = true;
    }
    // Gathered only now, so buildings that fell during the blows to the pigs are left out. The
    // bird is back at its starting point, which is again the centre of the reach.
    std::vector<engine::Ref<::Building::Entity::BuildingEntity>> targetBuildingList;
    const engine::Vector3 at = bird->transform()->position();
    if (auto* level = LevelAssetManager::Instance.get())
      for (const auto& b : level->buildingList)
        if (b && !b->isDead() && XYDistance(b->transform()->position(), at) <= yellowAttackDistance)
          targetBuildingList.push_back(b);
    if (!targetBuildingList.empty()) {
      if (auto* skill = bird->skill.get()) Level::Static::EffectSound::Play(skill->useSound);
      for (int pass = 0; pass < kBuildingPasses; ++pass) {
        for (const auto& b : targetBuildingList)
          if (b && !b->isDead()) b->ChangeHealth(-kBuildingBlow, Level::Enum::DamageType::Default);
        // Without the bird there is no effect and no wait: the passes that remain still land, all
        // in the same frame.
        if (!bird) continue;
        SpawnEffect(yellowEffectPrefab.get(), bird->transform()->position());
        co_await engine::WaitForSeconds(0.2f);
      }
    }
  }

  // ---- 8. everything back, and the medal goes
  if (bird) {
    if (engine::Rigidbody2D* rb = bird->Rigidbody()) {
      // Dynamic first, since a static body takes no velocity. Zero speed lets the bird simply drop
      // from where it stands.
      rb->setBodyType(engine::RigidbodyType2D::Dynamic);
      rb->setVelocity({0, 0});
    }
    bird->isEffect = false;
  }
  changed_.bird = false;
  if ((profile = Profile())) profile->chromaticAberration.active = false;
  currentTime = 0;
  while (currentTime < 1) {
    currentTime += engine::Time::deltaTime();
    if ((profile = Profile())) {
      profile->vignette.intensity = 0.4f + (0 - 0.4f) * currentTime;
      profile->chromaticAberration.intensity = 1 + (0 - 1) * currentTime;
    }
    co_await engine::NextFrame();
  }
  changed_.effects = false;
  Lock(false);
  // The record and the claim are cleared before Death, because the building's end can destroy this
  // skill as well; RestoreAll then finds nothing running and returns at once.
  changed_ = {};
  striking_ = nullptr;
  if (building) {
    building->maxHealth = building->currentHealth = 100;
    building->Death();
  }
}

// Managers and objects are each tested, since on a level unload they may be gone before this skill
// is.
void BuildingSkill5YellowMedal::RestoreAll() {
  if (!changed_.running) return;
  if (changed_.bird) {
    if (BirdEntity* bird = changed_.birdEntity.get()) {
      if (engine::Rigidbody2D* rb = bird->Rigidbody()) {
        rb->setBodyType(engine::RigidbodyType2D::Dynamic);
        rb->setVelocity({0, 0});
      }
      bird->isEffect = false;
    }
    for (auto* r : {changed_.birdSprite.get(), changed_.propSprite.get()})
      if (r) {
        // A dissolve still in progress would write over the value set on the next line, so it is
        // stopped first.
        engine::Tweens::Kill(r);
        r->material.SetFloat(kDissolve, 0);
      }
  }
  if (changed_.trailOff)
    if (auto* trail = changed_.trail.get()) trail->setEnabled(true);
  if (auto* camera = CameraManager::Instance.get(); camera && changed_.camera) {
    if (auto* confine = camera->virtualCameraConfine.get()) confine->shape = changed_.confine;
    if (auto* cam = camera->virtualCamera.get()) cam->lens.orthographicSize = changed_.size;
  }
  if (changed_.effects)
    if (engine::VolumeProfile* profile = Profile()) {
      profile->vignette.intensity = 0;
      profile->colorCurves.active = false;
      profile->chromaticAberration.active = false;
      profile->chromaticAberration.intensity = 0;
    }
  if (changed_.locks) Lock(false);
  changed_ = {};
  // Releases the claim when it is this medal's own or already reads as empty; another medal's
  // claim stays.
  if (striking_.get() == this || !striking_) striking_ = nullptr;
}

void BuildingSkill5YellowMedal::OnDestroy() {
  // The strike's sequence dies with this object; what it changed must not outlive it.
  RestoreAll();
}

void BuildingSkill5YellowMedal::Fields(engine::FieldVisitor& v) {
  BuildingSkillEntity::Fields(v);
  v("speed", speed);
  v("triggerDistance", triggerDistance);
  v("effectPrefab", effectPrefab);
  v("yellowAttackDistance", yellowAttackDistance);
  v("yellowEffectPrefab", yellowEffectPrefab);
  v("yellowLightningEffectPrefab", yellowLightningEffectPrefab);
  v("effectSound", effectSound);
}

}  // namespace Skill::Entity::Building
