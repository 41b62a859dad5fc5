// The projectiles: blasts, eggs, bullets, contact sounds, random throws and homing bullets, what
// each does to what it touches, also while the bodies' damage lock is set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Bullet/Entity/Bird/CollisionSoundEntity.h"
#include "Scripts/Bullet/Entity/Bird/TraceBirdEntity.h"
#include "Scripts/MyBuff/Entity/Buff7GravityInversion.h"
#include "Talvoreth_BuffSystem/BuffSystem/BuffCollection.h"
#include "Talvoreth_BuffSystem/BuffSystem/BuffHandler.h"
#include "Talvoreth_BuffSystem/BuffSystem/Manager/BuffManager.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "level_body_fixture.h"

namespace {

using Building::Enum::BuildingType;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Fires projectiles at hand-placed bodies and checks what each contact costs, spawns or plays. A
// test places its targets, calls StartAll, creates the projectile from an inline component list,
// advances frames, and then reads health, velocity or whether a Ref has gone empty. Shoot serves
// the projectiles that must travel and collide; the blast, the bubble and the homing bullets are
// instantiated directly from templates. The damage lock in common is shared state, so cases that
// set it release it before Clear empties the scene for the next one.
class Projectiles : public testsupport::LevelBodyTest {
 protected:
  // A projectile: a dynamic ball of radius 0.2 at p moving at v, with the given components.
  GameObject* Shoot(const std::string& components, Vector2 p, Vector2 v) {
    // The counter gives each shot a template name of its own, so shots with different components
    // do not share one. Gravity scale 0 keeps the shot on the straight line of v, which lets the
    // tests work out travel times from speed alone.
    GameObject* tmpl = Template("Shot" + std::to_string(++made_), R"([
      {"class": "Rigidbody2D", "fields": {"gravityScale": 0}},
      {"class": "CircleCollider2D", "fields": {"radius": 0.2}})" + (components.empty() ? "" : ", " + components) +
                                                                      "]");
    GameObject* shot = engine::Instantiate(tmpl, {p.x, p.y, 0}, 0.0f);
    shot->GetComponent<engine::Rigidbody2D>()->setVelocity(v);
    return shot;
  }
  // A static wall without a body at p.
  void Wall(Vector2 p) {
    GameObject* w = GameObject::Create("Wall");
    w->transform()->setPosition({p.x, p.y, 0});
    // "Without a body" means without a BaseBody: the wall has a Rigidbody2D and collides, but it
    // has no health for a projectile to take.
    w->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Static);
    w->AddComponent<engine::BoxCollider2D>()->setSize({1, 1});
  }
  int made_ = 0;
};

TEST_F(Projectiles, BlastCostsEveryBodyInside500ButTheExplosionProof) {
  for (bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "damage locked" : "unlocked");
    // All four bodies are centred 1 or 1.2 from the blast, inside its radius of 1.5, so only their
    // kind can make a difference. With 1000 health, a loss of 500 is visible without killing
    // anything.
    auto* bird = MakeBird({-1, 0}, 1000);
    auto* pig = MakePig({1, 0}, 1000);
    auto* proof = MakeBuilding({0, 1.2f}, 1000, BuildingType::ExplosionProof);
    auto* stone = MakeBuilding({0, -1.2f}, 1000, BuildingType::Stone);
    StartAll();
    pig->Rigidbody()->Sleep();  // bodies at rest are hit too
    // Locked after the bodies have started and before the blast exists. The expected loss is the
    // same in both rounds, so the blast's damage does not obey this lock.
    common->disableDamage = locked;
    GameObject* blast = engine::Instantiate(Template("Blast", R"([{"class": "Rigidbody2D", "fields": {"bodyType": 1}},
                              {"class": "CircleCollider2D", "fields": {"radius": 1.5, "isTrigger": true}},
                              {"class": "Bullet.Entity.Bird.BoomEntity"}])"),
                                            Vector3{0, 0, 0}, 0.0f);
    // The bodies stay inside the blast over five frames, so 500 left also shows that each is
    // charged once and not once per frame.
    Frames(5, 0.02);
    EXPECT_FLOAT_EQ(bird->currentHealth, 500);
    EXPECT_FLOAT_EQ(pig->currentHealth, 500);
    EXPECT_FLOAT_EQ(stone->currentHealth, 500);
    EXPECT_FLOAT_EQ(proof->currentHealth, 1000);
    EXPECT_FALSE(blast->destroyed()) << "the blast stays; its template decides how long";
    common->disableDamage = false;
    Clear();
  }
}

// Buff 7 only to pigs and grounded buildings that carry a handler; blasts and bubbles don't ask
// about the tag "Bird", but a bird is neither a pig nor a building.
TEST_F(Projectiles, BubbleLiftsPigsAndGroundedBuildingsThatCarryAHandler) {
  using Talvoreth::BuffSystem::BuffHandler;
  auto collection = std::make_shared<Talvoreth::BuffSystem::BuffCollection>();
  // The list is indexed by buff id, so it must be longer than 7 before slot 7 can be filled.
  collection->Resize(20);
  auto gravity = std::make_shared<MyBuff::Entity::Buff7GravityInversion>();
  gravity->buffName = "GravityInversion";
  gravity->id = 7;
  // Two seconds outlast the 0.1 s simulated below, so the buff is still held when gravity is read.
  gravity->duration = 2;
  collection->BuffList()[7] = gravity;
  GameObject* registry = GameObject::Create("BuffManager");
  // Inactive while the manager is added and given its data, so that it wakes up with the
  // collection already in place.
  registry->SetActive(false);
  registry->AddComponent<Talvoreth::BuffSystem::Manager::BuffManager>()->SetData(collection);
  registry->SetActive(true);

  struct Row {
    const char* what;
    Level::Entity::Score::BaseBody* body;
    bool handler;
    bool lifted;
  };
  // Every row lies within the bubble's radius of 3; the farthest, the bird, is about 2.12 away. A
  // body that is not lifted was therefore refused for its kind or for having no handler, not for
  // its distance.
  std::vector<Row> rows = {
      {"stone building", MakeBuilding({-2, 0}, 100, BuildingType::Stone), true, true},
      {"pig", MakePig({2, 0}), true, true},
      {"flying building", MakeBuilding({0, 2}, 100, BuildingType::Flight), true, false},
      {"pig without a handler", MakePig({0, -2}), false, false},
      {"bird", MakeBird({1.5f, 1.5f}), true, false},
  };
  for (auto& r : rows)
    if (r.handler) r.body->gameObject()->AddComponent<BuffHandler>();
  StartAll();
  engine::Instantiate(Template("Bubble", R"([{"class": "Rigidbody2D", "fields": {"bodyType": 1}},
                                             {"class": "CircleCollider2D", "fields": {"radius": 3, "isTrigger": true}},
                                             {"class": "Bullet.Entity.Bird.PinkBoomEntity"}])"),
                      Vector3{0, 0, 0}, 0.0f);
  Frames(5, 0.02);
  for (auto& r : rows) {
    SCOPED_TRACE(r.what);
    auto* handler = r.body->gameObject()->GetComponent<BuffHandler>();
    size_t held = handler ? handler->GetBuffs().size() : 0;
    EXPECT_EQ(held, r.lifted ? 1u : 0u);
    EXPECT_EQ(r.body->Rigidbody()->gravityScale(), r.lifted ? 0.0f : 1.0f);
  }
  // The pig without a handler has to be passed over quietly, not reported as an error.
  for (auto& [l, m] : logLines) EXPECT_NE(l, engine::LogLevel::Error) << m;
}

TEST_F(Projectiles, EggBurstsOnBodiesThatAreNotBirds) {
  // An empty template: the burst can be counted as an object but does no damage of its own.
  Template("EggBlast", "[]");
  struct Row {
    const char* what;
    int target;  // 0 ground, 1 pig, 2 bird
    bool burst;
  };
  for (const Row& r : {Row{"ground", 0, false}, Row{"pig", 1, true}, Row{"bird", 2, false}}) {
    SCOPED_TRACE(r.what);
    Pig::Entity::PigEntity* pig = nullptr;
    if (r.target == 0) Wall({0, -1});
    if (r.target == 1) pig = MakePig({0, -1}, 1000);
    if (r.target == 2) MakeBird({0, -1}, 1000);
    StartAll();
    // A Ref reads as empty once its object is destroyed, so it can be tested after the burst where
    // a plain pointer could not.
    engine::Ref<GameObject> egg = Shoot(R"({"class": "Bullet.Entity.Bird.EggEntity",
                                            "fields": {"eggBoomPrefab": "Prefabs/Test/EggBlast"}})",
                                        {0, 0.5f}, {0, -3});
    // 30 frames are 0.6 s; at speed 3 the egg could fall 1.8 units, more than the 1.5 between it
    // and the target.
    Frames(30, 0.02);
    EXPECT_EQ(static_cast<bool>(egg), !r.burst);
    EXPECT_EQ(CountObjects("EggBlast(Clone)"), r.burst ? 1 : 0);
    if (pig) EXPECT_GT(pig->currentHealth, 0);
    Clear();
  }
}

TEST_F(Projectiles, BulletsHurtBodiesButBirdsAndSoundOnBodiesOnly) {
  // A clip of its own, so that counting it leaves out sounds played by the bodies.
  auto hitSound = Clip();
  struct Row {
    const char* what;
    int target;  // 0 wall, 1 pig, 2 bird
    bool locked;
    float loss;
    bool gone, sound;
  };
  // The two pig rows expect the same loss of 20, so the bullet's damage ignores the lock. Hitting
  // a bird or a wall costs nothing, makes no sound and leaves the bullet in the scene.
  const Row rows[] = {
      {"pig", 1, false, 20, true, true},
      {"pig, damage locked", 1, true, 20, true, true},
      {"bird", 2, false, 0, false, false},
      {"wall", 0, false, 0, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Level::Entity::Score::BaseBody* body = nullptr;
    if (r.target == 0) Wall({1, 0});
    if (r.target == 1) body = MakePig({1, 0}, 1000);
    if (r.target == 2) body = MakeBird({1, 0}, 1000);
    StartAll();
    common->disableDamage = r.locked;
    sounds.clear();
    // Slow enough that the body's own contact rule costs nothing.
    engine::Ref<GameObject> bullet = Shoot(R"({"class": "Bullet.Entity.Bird.DamageEntity"},
                                              {"class": "Bullet.Entity.Bird.CollisionSoundEntity"})",
                                           {0, 0}, {0.9f, 0});
    bullet->GetComponent<Bullet::Entity::Bird::CollisionSoundEntity>()->sound = hitSound;
    // 40 frames at 0.9 allow 0.72 units of travel; the ball meets the wall's near face after 0.3.
    Frames(40, 0.02);
    if (body) EXPECT_FLOAT_EQ(1000 - body->currentHealth, r.loss);
    EXPECT_EQ(!bullet, r.gone);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), hitSound.get()), r.sound ? 1 : 0);
    common->disableDamage = false;
    Clear();
  }
}

TEST_F(Projectiles, RandomThrowKicksBodiesThatAreNotBirds) {
  // A fixed seed makes the random throw the same on every run.
  engine::Random::InitState(3);
  auto* pig = MakePig({1, 0}, 1000);
  auto* bird = MakeBird({-1, 0}, 1000);
  StartAll();
  Shoot(R"({"class": "Bullet.Entity.Bird.BorBoomEntity"})", {0, 0}, {0.5f, 0});
  // The second shot starts left of the bird and flies into it, while the first heads for the pig.
  Shoot(R"({"class": "Bullet.Entity.Bird.BorBoomEntity"})", {-2.0f, 0.0f}, {0.5f, 0});
  Vector2 pigBefore{}, birdBefore{};
  for (int i = 0; i < 60; ++i) {
    pigBefore = pig->Rigidbody()->velocity();
    birdBefore = bird->Rigidbody()->velocity();
    Frames(1, 0.02);
    Vector2 kick = pig->Rigidbody()->velocity() - pigBefore;
    // A ball moving at 0.5 can push a resting body to at most 1, even in a perfectly elastic hit,
    // so a change of more than 1.5 in one frame is the throw.
    if (kick.Magnitude() > 1.5f) {
      EXPECT_LE(std::fabs(kick.x), 10.5f);
      EXPECT_LE(std::fabs(kick.y), 10.5f);
      break;
    }
    // The loop leaves by break at the throw; reaching the last round without one fails the test.
    ASSERT_LT(i, 59) << "the pig was never kicked";
  }
  Frames(60, 0.02);
  EXPECT_LT(bird->Rigidbody()->velocity().Magnitude(), 1.5f) << "a bird is never thrown";
}

// Degrees between two angles, the short way round.
float AngleGap(float a, float b) {
  // For 350 and 10 the difference is 340, and the shorter way round is 360 - 340 = 20. The
  // remainder first removes whole turns, so 725 against 0 gives 5.
  float m = std::fmod(std::fabs(a - b), 360.0f);
  return std::min(m, 360 - m);
}

TEST_F(Projectiles, HomingBulletSpinsThenFliesToTheCurrentBirdAndVanishesThere) {
  auto* bird = MakeBird({5, 0});
  StartAll();
  GameObject* shot = engine::Instantiate(Template("Homing", R"([{"class": "Bullet.Entity.Bird.TraceBirdEntity"}])"),
                                         Vector3{0, 0, 0}, 0.0f);
  engine::Ref<GameObject> alive = shot;
  // 25 frames are 0.5 s, so one full turn means 360 / 25 = 14.4 degrees a frame, the step used in
  // the checks below.
  Frames(25, 0.02);
  EXPECT_LT(AngleGap(shot->transform()->rotation(), 0), 0.5f) << "one turn in half a second";
  Frames(12, 0.02);
  EXPECT_LT(AngleGap(shot->transform()->rotation(), 12 * 14.4f), 0.5f);
  // This brings the total to 200 frames or 4 s, well past the end of the spin. With no current
  // bird set, the bullet has to stay where it is.
  Frames(163, 0.02);
  EXPECT_EQ(shot->transform()->position(), Vector3(0, 0, 0)) << "waiting, then no current bird to fly to";
  const float spun = shot->transform()->rotation();
  // 3 s of 0.02 s frames, summed in floats: 150 frames, or one more for the rounding.
  EXPECT_LT(std::min(AngleGap(spun, 150 * 14.4f), AngleGap(spun, 151 * 14.4f)), 0.5f) << "the spin ends at 3 s";

  // Homing: 5 units per second towards the bird, facing it.
  level->currentBirdEntity = bird;
  // 20 frames of 0.02 s at speed 5 are 2 units.
  Frames(20, 0.02);
  Vector3 at = shot->transform()->position();
  EXPECT_NEAR(at.x, 2, 1e-3);
  EXPECT_NEAR(at.y, 0, 1e-4);
  EXPECT_LT(AngleGap(shot->transform()->rotation(), 0), 1e-3);
  // The bird is moved to straight above the bullet, so following it means turning to 90 degrees at
  // once.
  bird->transform()->setPosition({at.x, 4, 0});
  Frames(1, 0.02);
  EXPECT_LT(AngleGap(shot->transform()->rotation(), 90), 0.1f);
  Frames(37, 0.02);  // 3.9 units left at 0.1 a frame: 0.2 short
  EXPECT_TRUE(alive);
  // Rounding decides whether the distance already counts as 0.2 at the check above, so the bullet
  // gets two more frames to arrive.
  Frames(2, 0.02);
  EXPECT_FALSE(alive) << "within 0.2 of the bird it is gone";
}

// A bullet far faster than its step never overshoots and circles the bird: it lands on it.
TEST_F(Projectiles, FastHomingBulletStopsAtItsTarget) {
  auto* bird = MakeBird({1.3f, 0});
  StartAll();
  // Set before the bullet exists, because a spin time of 0 leaves no waiting phase. At speed 100
  // one frame is worth 2 units, more than the 1.3 to the bird, so the very first step could jump
  // past it.
  level->currentBirdEntity = bird;
  GameObject* shot = engine::Instantiate(
      Template("Fast", R"([{"class": "Bullet.Entity.Bird.TraceBirdEntity", "fields": {"time": 0, "speed": 100}}])"),
      Vector3{0, 0, 0}, 0.0f);
  engine::Ref<GameObject> alive = shot;
  Frames(3, 0.02);
  EXPECT_FALSE(alive);
}

}  // namespace
