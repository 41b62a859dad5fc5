// The bird kinds with behaviour of their own: the big red bird's touch, the blue bird's copies
// and the inflated orange bird.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Bird/Entity/Bird/BigRedBirdEntity.h"
#include "Scripts/Bird/Entity/Bird/BlueBirdEntity.h"
#include "Scripts/Bird/Entity/Bird/OrangeBirdEntity.h"
#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Skill/Entity/Bird/BlueBirdSkillEntity.h"
#include "Scripts/Skill/Entity/Bird/OrangeBirdSkillEntity.h"
#include "engine/assets/Prefab.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "level_body_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Prop::Enum::BirdState;

// A prop that counts its flight updates.
class FlightProp : public Prop::Entity::BirdPropEntity {
  // The quoted name is what a template's "class" entry must say to get this component; the prop
  // test below uses it.
  ENGINE_CLASS(FlightProp, "Tests.BirdKinds.FlightProp")
 public:
  int launchUpdates = 0;
  void OnBirdDeath() override { Death(); }
  void OnLaunchStart() override {}
  void OnLaunchUpdate() override { ++launchUpdates; }
  void OnLaunchEnd() override {}
  void OnMyCollisionEnter(const engine::Collision2D&) override {}
  void OnLoad() override {}
  void OnUnload() override {}
};

// Common ground for the three kinds. Tests build birds and pigs, call StartAll so that they find
// their parts, and then set states and velocities by hand before running frames of 0.02 s.
class BirdKinds : public testsupport::LevelBodyTest {
 protected:
  void SetUp() override {
    LevelBodyTest::SetUp();
    // Must come before a template that names the class is built, because the name is looked up in
    // the registry.
    engine::ClassRegistry::Register<FlightProp>();
  }
  // Sends `pig` at `speed` along +x into the body at its right (1 unit between centres + gap).
  void Ram(Pig::Entity::PigEntity* pig, float speed, int frames = 20) {
    // The speed is given once and not held, so whatever the contact does to the pig's motion stays
    // visible.
    pig->Rigidbody()->setVelocity({speed, 0});
    Frames(frames, 0.02);
  }
  template <class S>
  S* SkillOf(Prop::Entity::BirdEntity* bird) {
    // Gives null if the bird has no skill or one of another kind.
    return dynamic_cast<S*>(bird->skill.get());
  }
};

// ---------------------------------------------------------------- big red bird

TEST_F(BirdKinds, BigRedBirdCostsEveryBodyItTouches100UnlessDamageIsLocked) {
  // pigLoss and birdLoss are health lost, not health left.
  struct Row {
    const char* what;
    BirdState state;
    float speed;
    bool locked;
    float pigLoss, birdLoss;
  };
  const Row rows[] = {
      // At rest after its flight it hurts what falls on it, however slowly; it takes nothing itself.
      {"resting, slow contact", BirdState::End, 0.5f, false, 100, 0},
      // In flight: its own 50 (10 per unit of speed), and the pig's own 50 on top of the 100.
      {"in flight at 5", BirdState::Launch, 5, false, 150, 50},
      {"damage locked", BirdState::Launch, 5, true, 0, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // Both start with far more health than a row can cost, so neither dies and the loss can be
    // read off as a difference.
    auto* bird = MakeBirdOf<Prop::Entity::Bird::BigRedBirdEntity>({0, 0}, 400);
    auto* pig = MakePig({-1.2f, 0}, 1000);
    StartAll();
    level->currentBirdObj = bird->gameObject();
    level->currentBirdEntity = bird;
    bird->UpdateState(r.state);
    common->disableDamage = r.locked;
    // The gap is 0.2 units, which the slow pig at 0.5 needs about 0.4 s to cross, or 20 frames.
    // Thirty frames leave room for the contact itself.
    Ram(pig, r.speed, 30);
    EXPECT_FLOAT_EQ(1000 - pig->currentHealth, r.pigLoss);
    EXPECT_FLOAT_EQ(400 - bird->currentHealth, r.birdLoss);
    common->disableDamage = false;
    Clear();
  }
}

// ---------------------------------------------------------------- blue bird

class BlueBird : public BirdKinds {
 protected:
  // Must be called before StartAll. The bird is handed the skill on the template, and once started
  // it has a skill object of its own below it, which SkillObjects counts.
  Prop::Entity::Bird::BlueBirdEntity* MakeBlue(Vector2 at, int count = 1) {
    auto* tmpl = Template("BlueSkill", R"([{"class": "Skill.Entity.Bird.BlueBirdSkillEntity",
                                            "fields": {"count": )" +
                                           std::to_string(count) + "}}]");
    auto* bird = MakeBirdOf<Prop::Entity::Bird::BlueBirdEntity>(at);
    bird->skill = tmpl->GetComponent<Skill::Entity::BirdSkillEntity>();
    return bird;
  }
  // Lists the living copies without the bird they came from. The pointers are plain, so a test
  // that runs until the copies are gone must keep them in Ref instead.
  std::vector<Prop::Entity::Bird::BlueBirdEntity*> Copies() const {
    std::vector<Prop::Entity::Bird::BlueBirdEntity*> out;
    for (auto* b : engine::World::Get().FindObjectsOfType<Prop::Entity::Bird::BlueBirdEntity>())
      if (b->isClone && !b->isDead()) out.push_back(b);
    return out;
  }
  // Skips objects already marked as destroyed, since these may still be found under the bird.
  static int SkillObjects(Prop::Entity::BirdEntity* bird) {
    int n = 0;
    for (auto* s : bird->gameObject()->GetComponentsInChildren<Skill::Entity::BirdSkillEntity>(true))
      n += !s->gameObject()->destroyed();
    return n;
  }
};

TEST_F(BlueBird, SplitsIntoCopiesOneUnitAcrossTheFlightLine) {
  struct Row {
    Vector2 v;
    Vector2 p;  // unit vector at right angles, to the left of the flight
  };
  // p is v turned a quarter to the left and brought to length 1: (3, 4) turns into (-4, 3), and
  // divided by 5 that is (-0.8, 0.6). Flying straight down, left is +x.
  const Row rows[] = {{{10, 0}, {0, 1}}, {{3, 4}, {-0.8f, 0.6f}}, {{0, -6}, {1, 0}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.v.x) + "," + std::to_string(r.v.y));
    auto* bird = MakeBlue({2, 1});
    StartAll();
    // The skill takes its direction from the velocity, so the bird has to be moving before the
    // use.
    PutInFlight(bird, r.v);
    ASSERT_TRUE(bird->skill->Use());
    auto* skill = SkillOf<Skill::Entity::Bird::BlueBirdSkillEntity>(bird);
    auto* up = skill->upBirdEntity.get();
    auto* down = skill->downBirdEntity.get();
    ASSERT_TRUE(up && down);
    // The same offset goes into position and velocity, added for the upper copy and subtracted for
    // the lower. For v = (3, 4) from (2, 1), the upper copy starts at (1.2, 1.6) with (2.2, 4.6)
    // and the lower at (2.8, 0.4) with (3.8, 3.4).
    for (auto [copy, sign] : {std::pair{up, 1.0f}, std::pair{down, -1.0f}}) {
      Vector3 at = copy->transform()->position();
      EXPECT_NEAR(at.x, 2 + sign * r.p.x, 1e-4);
      EXPECT_NEAR(at.y, 1 + sign * r.p.y, 1e-4);
      EXPECT_EQ(at.z, 0);
      Vector2 v = copy->Rigidbody()->velocity();
      EXPECT_NEAR(v.x, r.v.x + sign * r.p.x, 1e-4);
      EXPECT_NEAR(v.y, r.v.y + sign * r.p.y, 1e-4);
      EXPECT_TRUE(copy->isClone);
      EXPECT_EQ(copy->stateType, BirdState::Launch);
    }
    Vector2 own = bird->Rigidbody()->velocity();
    EXPECT_NEAR(own.x, r.v.x, 1e-4) << "the bird keeps its velocity";
    EXPECT_NEAR(own.y, r.v.y, 1e-4);
    Clear();
  }
}

TEST_F(BlueBird, CopiesDropTheirSkillAndDieTenSecondsLaterNeverSplittingAgain) {
  auto* bird = MakeBlue({0, 0}, 2);
  StartAll();
  PutInFlight(bird, {10, 0});
  // An unusual value, so that the copies' gravity further down can be seen to come from the bird.
  bird->Rigidbody()->setGravityScale(0.4f);
  ASSERT_TRUE(bird->skill->Use());
  auto first = Copies();
  ASSERT_EQ(first.size(), 2u);
  // The copies die during this test. A Ref turns false when its object is gone, while the plain
  // pointers in first could no longer be used.
  std::vector<engine::Ref<Prop::Entity::Bird::BlueBirdEntity>> copies(first.begin(), first.end());
  bird->Rigidbody()->setVelocity({0, 0});
  for (auto* c : first) c->Rigidbody()->setVelocity({0, 0});
  Frames(1, 0.02);  // the copies' start, and the end of the frame
  // Taken after the frame in which the copies start, as their ten seconds count from there.
  const double startedAt = engine::Time::timeAsDouble();
  for (auto& c : copies) {
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->skill) << "a copy drops its skill";
    EXPECT_EQ(SkillObjects(c.get()), 0) << "the copy's skill object goes with it";
    EXPECT_FLOAT_EQ(c->Rigidbody()->gravityScale(), bird->Rigidbody()->gravityScale());
    EXPECT_FLOAT_EQ(c->currentHealth, c->maxHealth);
  }
  EXPECT_EQ(SkillObjects(bird), 1);

  // A second use splits the bird again, not its copies.
  ASSERT_TRUE(bird->skill->Use());
  // The two earlier copies plus two new ones. Had the copies kept their skill and split as well,
  // there would be more.
  EXPECT_EQ(Copies().size(), 4u);

  // Lying still, each dies 10 s after its start, not before.
  double lastAlive = 0;
  // 600 frames are 12 s, enough for a ten-second life, and the bound ends the loop if a copy never
  // dies.
  for (int i = 0; i < 600 && (copies[0] || copies[1]); ++i) {
    if (copies[0] && copies[1]) lastAlive = engine::Time::timeAsDouble();
    Frames(1, 0.02);
  }
  EXPECT_FALSE(copies[0] || copies[1]);
  // lastAlive is read before each step, so it can fall short of the true end by up to one frame of
  // 0.02 s; the extra 0.001 is for rounding.
  EXPECT_NEAR(lastAlive - startedAt, 10.0, 0.021);
}

// The blue skill's own per-frame step takes the place of the common one: a cool-down it starts
// never runs down, so its remaining uses are never available.
TEST_F(BlueBird, ASkillThatCoolsDownIsNeverReadyAgain) {
  // With three uses, two are left after the first, so the refusal below can only come from the
  // cool-down.
  auto* bird = MakeBlue({0, 0}, 3);
  bird->skill->cooldown = 0.5f;
  StartAll();
  PutInFlight(bird, {10, 0});
  ASSERT_TRUE(bird->skill->Use());
  // Two seconds, four times the cool-down.
  Frames(100, 0.02);
  EXPECT_TRUE(bird->skill->isCoolDown);
  EXPECT_FLOAT_EQ(bird->skill->currentCoolDown, 0.5f);
  EXPECT_FALSE(bird->skill->Use());
  EXPECT_EQ(bird->skill->count, 2);
}

TEST_F(BlueBird, CopiesGetFreshPropsThatTheyDriveAndSurviveHeavyHits) {
  auto* propTmpl = Template("FlightProp", R"([{"class": "Tests.BirdKinds.FlightProp", "fields": {"id": 7}}])");
  // The copies get their props by id from this dictionary, so the key has to match the id of 7 in
  // the template's fields. It is static and is cleared again at the end of the test.
  Level::Static::LevelCommonStatic::propPrefabDic.Add(7, propTmpl);
  auto* bird = MakeBlue({0, 0});
  StartAll();
  auto* own = engine::Instantiate(propTmpl, Vector3{0, 0, 0}, 0.0f)->GetComponent<FlightProp>();
  bird->prop = own;
  // The link runs both ways and is set by hand here. For the copies, the checks below expect the
  // split to have made it.
  own->birdEntity = bird;
  PutInFlight(bird, {10, 0});
  ASSERT_TRUE(bird->skill->Use());
  auto copies = Copies();
  ASSERT_EQ(copies.size(), 2u);
  std::vector<FlightProp*> props;
  for (auto* c : copies) {
    auto* p = dynamic_cast<FlightProp*>(c->prop.get());
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p, own) << "each copy has a prop of its own";
    EXPECT_EQ(p->birdEntity.get(), c);
    EXPECT_EQ(p->id, 7);
    props.push_back(p);
  }
  EXPECT_NE(props[0], props[1]);
  EXPECT_EQ(bird->prop.get(), own) << "the bird keeps its prop";

  for (auto* c : copies) c->Rigidbody()->setVelocity({0, 0});
  // The bird's prop may already have counted, so only the difference over the ten frames is
  // compared. The copies' props are new and start from 0.
  const int before = own->launchUpdates;
  Frames(10, 0.02);
  for (auto* p : props) EXPECT_EQ(p->launchUpdates, 10) << "a copy drives its prop every frame";
  EXPECT_EQ(own->launchUpdates - before, 10) << "the bird's own prop hears only its own flight";

  // Made before the bird's first contact, a copy never loses its last health to a hit.
  engine::Ref<Prop::Entity::Bird::BlueBirdEntity> hit = copies[0];
  // Held in a Ref so that the check after both hits can tell whether the copy survived them.
  HitWith(hit->gameObject(), {40, 0});
  HitWith(hit->gameObject(), {40, 0});
  ASSERT_TRUE(hit);
  EXPECT_FLOAT_EQ(hit->currentHealth, 1);
  Level::Static::LevelCommonStatic::propPrefabDic.clear();
}

// ---------------------------------------------------------------- orange bird

TEST_F(BirdKinds, InflatedOrangeBirdPushesBodiesAwayAndKeepsItsPicture) {
  auto* tmpl = Template("OrangeSkill", R"([{"class": "Skill.Entity.Bird.OrangeBirdSkillEntity",
                                           "fields": {"count": 1}}])");
  auto* bird = MakeBirdOf<Prop::Entity::Bird::OrangeBirdEntity>({0, 0});
  // The bird already has a circle for its normal size. This larger one starts disabled, so finding
  // it enabled after the use shows the skill's doing.
  auto* big = bird->gameObject()->AddComponent<engine::CircleCollider2D>();
  big->setRadius(0.9f);
  big->setEnabled(false);
  bird->skill = tmpl->GetComponent<Skill::Entity::BirdSkillEntity>();
  auto* renderer = bird->gameObject()->AddComponent<engine::SpriteRenderer>();
  auto look = engine::Sprite::Solid(2, 2, engine::Color(1, 0.5f, 0)),
       hurt = engine::Sprite::Solid(2, 2, engine::Color(0, 0, 0));
  // The second picture is there so that a change caused by damage would show.
  bird->imgList = {look, hurt};
  auto* pig = MakePig({3, 0}, 1000);
  StartAll();
  EXPECT_EQ(bird->bigCollider.get(), big) << "the second circle collider";
  // In flight but standing still, so the pig's speed alone decides the force of the contact.
  PutInFlight(bird, {0, 0});
  ASSERT_TRUE(bird->skill->Use());
  EXPECT_TRUE(bird->isBig);
  EXPECT_TRUE(big->enabled());
  renderer->sprite = look;

  // Flying into the pig at 6: the bird loses nothing, the pig its own 60 and is pushed away.
  pig->Rigidbody()->setVelocity({-6, 0});
  // Cleared just before the contact, so the count further down covers this collision and no
  // earlier sound.
  sounds.clear();
  auto collision = Clip();
  bird->collisionSoundList = {collision};
  // Runs until the pig is hurt, for 0.6 s at most. The circles touch at about 0.9 + 0.5 units, so
  // the pig covers 1.6 units at 6 per second and arrives after some 0.27 s. The two frames that
  // follow let the push act.
  for (int i = 0; i < 30 && pig->currentHealth == 1000; ++i) Frames(1, 0.02);
  Frames(2, 0.02);
  EXPECT_FLOAT_EQ(bird->currentHealth, 100);
  // At 10 per unit of speed the hit costs 60, and the bird adds nothing to it.
  EXPECT_FLOAT_EQ(pig->currentHealth, 940);
  // The pig came in at -6, so a positive speed means that it was turned round.
  EXPECT_GT(pig->Rigidbody()->velocity().x, 20) << "a force of 5000 for one step pushes it off";
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), collision.get()), 1);

  // Damage from elsewhere still counts, the picture stays.
  bird->ChangeHealth(-80, Level::Enum::DamageType::Default);
  EXPECT_FLOAT_EQ(bird->currentHealth, 20);
  EXPECT_EQ(renderer->sprite, look);
}

}  // namespace
