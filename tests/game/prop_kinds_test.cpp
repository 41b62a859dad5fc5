// The numbered props acting through their hooks on small level scenes: the pull range, the
// target pig, the bounces, the termite pulses, double score, extra skill uses, extra birds and
// random props, each with the faults it must survive.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "Scripts/Prop/Entity/Prop/BirdProp13Entity.h"
#include "Scripts/Prop/Entity/Prop/BirdProp17Entity.h"
#include "Scripts/Prop/Entity/Prop/BirdProp5Entity.h"
#include "Scripts/Prop/Entity/Prop/BirdProp6Entity.h"
#include "Scripts/Skill/Entity/BirdSkillEntity.h"
#include "engine/assets/Prefab.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "level_body_fixture.h"

namespace {

using Building::Enum::BuildingType;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Level::Static::LevelCommonStatic;
using Prop::Entity::BirdPropEntity;
using Prop::Enum::BirdState;

// Drives the numbered props through their hooks and checks the effect on the carrying bird, the
// level and the bodies touched. MakeProp creates a prop by its class name and links it with a
// bird; a test then calls a hook such as OnLoad, OnLaunchStart or OnMyCollisionEnter itself, or
// lets Frames run a flying bird into a real contact. Bodies are created before StartAll, and loops
// over several kinds end each round with Clear. The skill class does nothing when used, so only
// its use count matters. The prefab dictionaries are static and shared by all tests, which is why
// the fixture empties them before each one.
class CountedSkill : public Skill::Entity::BirdSkillEntity {
  ENGINE_CLASS(CountedSkill, "Tests.PropKinds.CountedSkill")
 protected:
  void OnUse() override {}
};

class PropKindsTest : public testsupport::LevelBodyTest {
 protected:
  void SetUp() override {
    LevelBodyTest::SetUp();
    engine::ClassRegistry::Register<CountedSkill>();
    // Without this, prefabs registered by one test would still be found in the next. The lucky bag
    // test needs an empty prop registry at its start, and the extra bird test needs id 42 to be
    // unknown.
    LevelCommonStatic::birdPrefabDic.clear();
    LevelCommonStatic::propPrefabDic.clear();
  }
  // A prop of the numbered kind, carried by `bird` (bound as the slingshot would bind it).
  template <class T = BirdPropEntity>
  T* MakeProp(const std::string& kind, Prop::Entity::BirdEntity* bird, const std::string& fields = "{}") {
    // The kind is both part of the template's name and the end of the class name, so it must match
    // a registered class under Prop.Entity.Prop exactly.
    GameObject* t =
        Template("Prop" + kind, R"([{"class": "Prop.Entity.Prop.)" + kind + R"(", "fields": )" + fields + "}]");
    // The component is fetched by its base class and then cast to T, so a prop of another class
    // comes back as null.
    auto* prop = dynamic_cast<T*>(engine::Instantiate(t, Vector3(0, 0, 0), 0)->GetComponent<BirdPropEntity>());
    EXPECT_NE(prop, nullptr) << kind;
    // The expectation above reports a null but does not stop the test, hence the check here. Both
    // links are set because the bird calls its prop and the prop acts on its bird.
    if (bird && prop) {
      bird->prop = prop;
      prop->birdEntity = bird;
    }
    return prop;
  }
};

// ---------------------------------------------------------------- launch hooks

TEST_F(PropKindsTest, LongSlingshotRangeHoldsOnlyWhileLoadedAndServesTheLaunch) {
  setup->birdSlingshotMaxDistance = 2.3f;
  slingshotCenter->transform()->setPosition({200, 0, 0});
  auto* bird = MakeBird({200, 0}, 100, 10);
  StartAll();
  auto* prop = MakeProp("BirdProp13Entity", bird);

  prop->OnLoad();
  // 2.3 * 1.5 = 3.45.
  EXPECT_FLOAT_EQ(setup->birdSlingshotMaxDistance, 3.45f);
  prop->OnUnload();
  EXPECT_FLOAT_EQ(setup->birdSlingshotMaxDistance, 2.3f) << "taken off: as it was";

  // Loaded a second time after unloading, so the launch below also shows that the factor does not
  // build up over repeated loads.
  prop->OnLoad();
  engine::Input::PointerMove(100, 0);  // far beyond the range, straight back
  // The level has to know this bird as the current one before its state moves through preparation
  // to launch.
  level->currentBirdObj = bird->gameObject();
  level->currentBirdEntity = bird;
  bird->UpdateState(BirdState::Preparation);
  bird->UpdateState(BirdState::Launch);
  // The pull is cut to the range of 3.45 and multiplied by the bird's 10, giving 34.5. If the
  // range went back to 2.3 before the speed was worked out, this would be 23, so the order inside
  // the launch matters.
  EXPECT_NEAR(bird->Rigidbody()->velocity().x, 34.5f, 1e-3) << "launched from the enlarged range";
  EXPECT_FLOAT_EQ(setup->birdSlingshotMaxDistance, 2.3f) << "restored at the launch";
}

TEST_F(PropKindsTest, DoubleScoreLastsUntilTheBirdDies) {
  for (const char* kind : {"BirdProp3Entity", "BirdProp19Entity"}) {
    SCOPED_TRACE(kind);
    auto* bird = MakeBird({0, 0});
    StartAll();
    auto* prop = MakeProp(kind, bird);
    // Each kind starts counting from zero, so that the sums 200 and 300 hold in both rounds.
    level->score = 0;
    prop->OnLaunchStart();
    level->ChangeScore(100);
    EXPECT_FLOAT_EQ(level->score, 200);
    bird->Death();
    // The flag belongs to the whole level and not to the bird, so the death has to clear it, or
    // later birds would score double too.
    EXPECT_FALSE(common->doubleScore);
    level->ChangeScore(100);
    // 200 from the doubled score plus a plain 100; points already given are not changed when the
    // doubling ends.
    EXPECT_FLOAT_EQ(level->score, 300);
    Clear();
  }
}

TEST_F(PropKindsTest, ExtraSkillUseNeverTurnsIntoUnlimited) {
  struct Row {
    int count, after;
  };
  for (const char* kind : {"BirdProp10Entity", "BirdProp19Entity"}) {
    // A count of -1 means unlimited and must stay so. Simply adding one to -2 would land on -1 and
    // grant endless uses, so other negative counts are treated as 0 and become 1.
    for (const Row r : {Row{1, 2}, Row{0, 1}, Row{-1, -1}, Row{-2, 1}, Row{-7, 1}}) {
      SCOPED_TRACE(testing::Message() << kind << " count " << r.count);
      auto* bird = MakeBird({0, 0});
      GameObject* skillObj = GameObject::Create("Skill");
      skillObj->transform()->SetParent(bird->transform());
      bird->skill = skillObj->AddComponent<CountedSkill>();
      bird->skill->count = r.count;
      StartAll();
      MakeProp(kind, bird)->OnLaunchStart();
      EXPECT_EQ(bird->skill->count, r.after);
      Clear();
    }
  }
}

TEST_F(PropKindsTest, AllInOneAtLaunch) {
  auto* bird = MakeBird({0, 0}, 100);
  StartAll();
  // Below full on purpose: merely multiplying the health by ten would give 800, so the 1000
  // expected shows that it is also filled up.
  bird->currentHealth = 80;
  auto* prop = MakeProp("BirdProp19Entity", bird);
  prop->OnLaunchStart();
  EXPECT_FLOAT_EQ(bird->maxHealth, 1000);
  EXPECT_FLOAT_EQ(bird->currentHealth, 1000);
  // 60 frames are 1.2 s, enough for the growth to finish.
  Frames(60, 0.02);
  EXPECT_NEAR(bird->transform()->localScale().x, 1.5f, 1e-4);
  EXPECT_FALSE(prop->isDead()) << "unlike the growth prop, this one stays";
}

// Each launch prop acts on its own bird at the launch, with its sound; only the growth prop
// dies at once, and its growth goes on without it.
TEST_F(PropKindsTest, LaunchPropsChangeTheCarryingBird) {
  // One launch prop with its two checks. They are separate because some effects are complete when
  // the hook returns, while the growth takes about a second; none fills the slot that has nothing
  // to check.
  struct Case {
    const char* kind;
    std::function<void(Prop::Entity::BirdEntity&)> atLaunch;  // checked right after the launch
    std::function<void(Prop::Entity::BirdEntity&)> aSecondLater;
    bool diesAtOnce;
  };
  auto none = [](Prop::Entity::BirdEntity&) {};
  const Case cases[] = {
      {"BirdProp2Entity",
       [](Prop::Entity::BirdEntity& b) {
         EXPECT_FLOAT_EQ(b.maxHealth, 1000);
         EXPECT_FLOAT_EQ(b.currentHealth, 1000) << "80 of 100 becomes full health of ten times the maximum";
       },
       none, false},
      {"BirdProp7Entity", none,
       [](Prop::Entity::BirdEntity& b) {
         EXPECT_NEAR(b.transform()->localScale().x, 1.5f, 1e-4) << "the growth outlives the prop";
         EXPECT_NEAR(b.transform()->localScale().y, 1.5f, 1e-4);
       },
       true},
      {"BirdProp12Entity",
       [](Prop::Entity::BirdEntity& b) {
         EXPECT_NEAR(b.Rigidbody()->velocity().x, 6, 1e-4) << "twice the launch speed";
         EXPECT_NEAR(b.Rigidbody()->velocity().y, 2, 1e-4);
       },
       none, false},
      {"BirdProp25Entity",
       [](Prop::Entity::BirdEntity& b) {
         // Automatic mass has to be off, because the physics would otherwise work the mass out
         // from the colliders and the 1000 would not hold.
         EXPECT_FALSE(b.Rigidbody()->useAutoMass());
         EXPECT_FLOAT_EQ(b.Rigidbody()->mass(), 1000);
       },
       none, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto* bird = MakeBird({0, 0}, 100);
    StartAll();
    bird->currentHealth = 80;
    bird->Rigidbody()->setVelocity({3, 1});
    auto* prop = MakeProp(c.kind, bird);
    // The growth prop is destroyed during the frames below. The plain pointer is only used before
    // them, and this Ref tells afterwards whether the object is gone.
    engine::Ref<BirdPropEntity> propRef = prop;
    prop->defaultSound = Clip();
    sounds.clear();
    prop->OnLaunchStart();
    EXPECT_EQ(sounds.size(), 1u);
    c.atLaunch(*bird);
    // Read before any frame runs: a prop that has died is already marked dead while its object can
    // still be reached.
    EXPECT_EQ(prop->isDead(), c.diesAtOnce);
    Frames(55, 0.02);
    EXPECT_EQ(static_cast<bool>(propRef), !c.diesAtOnce);
    c.aSecondLater(*bird);
    Clear();
  }
}

TEST_F(PropKindsTest, BombPropBlowsUpWhereItsBirdDied) {
  // Empty templates, since only the presence, order and place of the two objects are checked.
  Template("Boom", "[]");
  Template("BoomEffect", "[]");
  auto* bird = MakeBird({2, 1});
  StartAll();
  auto* prop = MakeProp("BirdProp1Entity", bird,
                        R"({"boomPrefab": "Prefabs/Test/Boom", "boomEffectPrefab": "Prefabs/Test/BoomEffect"})");
  prop->defaultSound = Clip();
  Frames(1, 0.02);  // the prop follows its bird
  sounds.clear();
  EXPECT_EQ(CountObjects("Boom(Clone)"), 0) << "nothing before the bird dies";
  bird->Death();
  EXPECT_EQ(sounds.size(), 1u);
  std::vector<GameObject*> made;
  // The world's object list is walked in its own order, so the bomb is found first only if it was
  // created first.
  for (auto& go : engine::World::Get().objects())
    if (!go->destroyed() && (go->name == "Boom(Clone)" || go->name == "BoomEffect(Clone)")) made.push_back(go.get());
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0]->name, "Boom(Clone)") << "the bomb first, then its effect";
  for (GameObject* go : made) {
    EXPECT_NEAR(go->transform()->position().x, 2, 1e-4) << go->name;
    EXPECT_NEAR(go->transform()->position().y, 1, 1e-4) << go->name;
  }
  EXPECT_TRUE(prop->isDead());
}

TEST_F(PropKindsTest, ExtraBirdOfTheSameKindOrNothingForAnUnregisteredOne) {
  GameObject* red = Template("Red", R"([{"class": "Prop.Entity.Bird.DefaultBirdEntity", "fields": {"id": 1}}])");
  LevelCommonStatic::birdPrefabDic.Add(1, red);
  struct Row {
    int id;
    size_t added;
  };
  // Id 1 is registered above and adds one bird; id 42 is not and adds none.
  for (const Row r : {Row{1, 1}, Row{42, 0}}) {
    SCOPED_TRACE(r.id);
    level->birdObjList.clear();
    auto* bird = MakeBird({0, 0});
    bird->id = r.id;
    StartAll();
    // The log is not emptied between the rounds, so the messages are counted as a difference from
    // here.
    const int errors = LogCount("道具4");
    MakeProp("BirdProp4Entity", bird)->OnLaunchStart();
    ASSERT_EQ(level->birdObjList.size(), r.added);
    if (r.added) EXPECT_EQ(level->birdObjList[0]->GetComponent<Prop::Entity::BirdEntity>()->id, 1);
    EXPECT_EQ(LogCount("道具4") - errors, r.added ? 0 : 1) << "an unknown kind is logged";
    Clear();
  }
}

TEST_F(PropKindsTest, LuckyBagAddsTwoRandomPropsOrLogsAnEmptyRegistry) {
  auto* bird = MakeBird({0, 0});
  StartAll();
  auto* bag = MakeProp("BirdProp23Entity", bird, R"({"id": 23})");
  bag->OnLaunchStart();
  // With nothing registered there is nothing to draw from: the bag logs once and leaves the queue
  // empty.
  EXPECT_TRUE(level->propObjList.empty());
  EXPECT_EQ(LogCount("道具23"), 1);

  // The bag's own kind is registered as well, so it may be drawn. Both draws may also give the
  // same kind, which is why the loop accepts 7 or 23 for each.
  LevelCommonStatic::propPrefabDic.Add(23, bag->gameObject());
  LevelCommonStatic::propPrefabDic.Add(
      7, Template("P7", R"([{"class": "Prop.Entity.Prop.BirdProp7Entity", "fields": {"id": 7}}])"));
  engine::Random::InitState(5);
  bag->OnLaunchStart();
  ASSERT_EQ(level->propObjList.size(), 2u);
  for (auto& p : level->propObjList) {
    auto* prop = p->GetComponent<BirdPropEntity>();
    EXPECT_TRUE(prop->id == 7 || prop->id == 23);
    EXPECT_FALSE(p->activeSelf()) << "new props wait hidden";
  }
}

// ---------------------------------------------------------------- flight hooks

TEST_F(PropKindsTest, TeleportTargetsTheFirstPigInListOrderWithinReach) {
  auto* bird = MakeBird({0, 0});
  auto* far = MakePig({2.9f, 0}, 100, "Far");
  auto* near = MakePig({1, 0}, 100, "Near");
  auto* out = MakePig({3.1f, 0}, 100, "Out");
  StartAll();
  // Static bodies keep their distances of 2.9, 1 and 3.1 during the frames that follow, and the
  // reach of 3 runs between the first and the last.
  for (auto* pig : {far, near, out}) pig->Rigidbody()->setBodyType(engine::RigidbodyType2D::Static);
  // The search meets Out first and passes over it for being beyond 3, then takes Far at 2.9
  // although Near is closer.
  level->pigList = {out, far, near};
  auto* prop = MakeProp<Prop::Entity::Prop::BirdProp5Entity>("BirdProp5Entity", bird);
  prop->OnLaunchUpdate();
  EXPECT_EQ(prop->_targetPig.get(), far) << "list order, not distance";
  EXPECT_TRUE(bird->isEffect);

  // The bird reappears on its pig; only that pig pays 500 on contact.
  Frames(77, 0.02);  // past the 1.5 s of dissolving
  EXPECT_LT(Vector2::Distance(bird->transform()->position(), far->transform()->position()), 1e-3f);
  Frames(30, 0.02);
  // A contact made by hand, carrying only the object that was touched. It is sent for Near first,
  // to show that a wrong pig takes no damage and does not use up the effect.
  engine::Collision2D col;
  col.gameObject = near->gameObject();
  prop->OnMyCollisionEnter(col);
  col.gameObject = far->gameObject();
  prop->OnMyCollisionEnter(col);
  EXPECT_FLOAT_EQ(near->currentHealth, 100);
  // Far has 100 health and pays 500, so the contact kills it.
  EXPECT_TRUE(far->isDead());
  EXPECT_FALSE(bird->isEffect);

  auto* lonely = MakeBird({-20, 0});
  // Called again because the second bird was created after the first start.
  StartAll();
  auto* idle = MakeProp<Prop::Entity::Prop::BirdProp5Entity>("BirdProp5Entity", lonely);
  idle->OnLaunchUpdate();
  EXPECT_FALSE(idle->_flag) << "no pig within 3";
}

TEST_F(PropKindsTest, SpringGivesExactlyTenBoostsEvenForSlowContacts) {
  auto* bird = MakeBird({0, 0});
  StartAll();
  auto* prop = MakeProp<Prop::Entity::Prop::BirdProp6Entity>("BirdProp6Entity", bird);
  prop->defaultSound = Clip();
  sounds.clear();
  engine::Collision2D col;
  // A boost is 1.5 times the relative velocity, here 1.5 * 0.2 = 0.3, with no minimum speed
  // needed.
  col.relativeVelocity = {0.2f, 0};
  // Twelve contacts against a stock of ten: the last two must add neither speed nor sound, so the
  // total is 10 * 0.3 = 3 and the counter stops at 0.
  for (int i = 0; i < 12; ++i) prop->OnMyCollisionEnter(col);
  EXPECT_NEAR(bird->Rigidbody()->velocity().x, 10 * 0.3f, 1e-4);
  EXPECT_EQ(sounds.size(), 10u);
  EXPECT_FLOAT_EQ(prop->_jumpNumber, 0);
}

TEST_F(PropKindsTest, TermitesBiteWoodenBuildingsWithinFiveEveryHalfSecond) {
  auto* bird = MakeBird({0, 0});
  // The two wooden buildings lie just inside the reach of 5 and exactly on it, which shows that
  // the limit itself is excluded. The stone one is well within reach at 3 and is spared for its
  // type alone.
  auto* wood = MakeBuilding({4.9f, 0}, 1000, BuildingType::Wooden);
  auto* farWood = MakeBuilding({5, 0}, 1000, BuildingType::Wooden);
  auto* stone = MakeBuilding({0, 3}, 1000, BuildingType::Stone);
  StartAll();
  for (auto* b : {wood, farWood, stone}) {
    b->Rigidbody()->setBodyType(engine::RigidbodyType2D::Static);
    // The level's own list is filled by hand as well, since no layout is loaded here that would
    // register the buildings.
    level->AddBuilding(b);
  }
  auto* prop = MakeProp("BirdProp17Entity", bird);
  PutInFlight(bird);
  bird->isEffect = true;  // keeps flying at rest
  Frames(24, 0.02);       // nothing within the first half second
  EXPECT_FLOAT_EQ(wood->currentHealth, 1000);
  // 26 frames are 0.52 s, just past the first pulse: one bite of 50 leaves 950.
  Frames(2, 0.02);
  EXPECT_FLOAT_EQ(wood->currentHealth, 950);
  // Now 52 frames or 1.04 s, which includes the second pulse and not a third.
  Frames(26, 0.02);
  EXPECT_FLOAT_EQ(wood->currentHealth, 900);
  EXPECT_FLOAT_EQ(farWood->currentHealth, 1000) << "5 is out of reach";
  EXPECT_FLOAT_EQ(stone->currentHealth, 1000) << "only wood";
  (void)prop;
}

TEST_F(PropKindsTest, ContactPropsHurtOnlyTheirKindOfBody) {
  struct Row {
    const char* kind;
    BuildingType type;
    bool pig;
    float health;
  };
  // Prop 8 takes 500 from wood only. Prop 9 takes 500 from stone but 200 from metal, and nothing
  // from glass. Prop 11 takes 500 from pigs only; the building type in its pig row is not used.
  const Row rows[] = {
      {"BirdProp8Entity", BuildingType::Wooden, false, 500},   {"BirdProp8Entity", BuildingType::Stone, false, 1000},
      {"BirdProp9Entity", BuildingType::Stone, false, 500},    {"BirdProp9Entity", BuildingType::Metal, false, 800},
      {"BirdProp9Entity", BuildingType::Glass, false, 1000},   {"BirdProp11Entity", BuildingType::Wooden, true, 500},
      {"BirdProp11Entity", BuildingType::Wooden, false, 1000},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.kind << " on type " << static_cast<int>(r.type) << (r.pig ? " pig" : ""));
    auto* bird = MakeBird({0, 0});
    // The cast gives both branches of the choice a common type, since a pig pointer and a building
    // pointer do not convert to each other.
    Level::Entity::Score::BaseBody* body = r.pig ? static_cast<Level::Entity::Score::BaseBody*>(MakePig({3, 0}, 1000))
                                                 : MakeBuilding({3, 0}, 1000, r.type);
    StartAll();
    engine::Collision2D col;
    col.gameObject = body->gameObject();
    // The hook is called directly with no flight or speed involved, so the loss can only be the
    // prop's own.
    MakeProp(r.kind, bird)->OnMyCollisionEnter(col);
    EXPECT_FLOAT_EQ(body->currentHealth, r.health);
    Clear();
  }
}

// The contact props through a real contact in flight: the bird flies slowly into a still body,
// too slowly for either to take collision damage, so all that is dealt is the prop's.
TEST_F(PropKindsTest, ContactPropsActOnARealContactInFlight) {
  struct Row {
    const char* kind;
    bool pig;
    BuildingType type;
    float health;
  };
  const Row rows[] = {{"BirdProp5Entity", true, BuildingType::Wooden, 500},
                      {"BirdProp8Entity", false, BuildingType::Wooden, 500},
                      {"BirdProp9Entity", false, BuildingType::Stone, 500},
                      {"BirdProp9Entity", false, BuildingType::Metal, 800},
                      {"BirdProp11Entity", true, BuildingType::Wooden, 500}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.kind << " on type " << static_cast<int>(r.type) << (r.pig ? " pig" : ""));
    Level::Entity::Score::BaseBody* body = r.pig ? static_cast<Level::Entity::Score::BaseBody*>(MakePig({0, 0}, 1000))
                                                 : MakeBuilding({0, 0}, 1000, r.type);
    auto* bird = FlyingBird({-1.2f, 0}, {0.8f, 0}, 1000);
    // Held static so that the touched body stays in place and the approach speed remains that of
    // the bird alone.
    body->Rigidbody()->setBodyType(engine::RigidbodyType2D::Static);
    auto* prop = MakeProp(r.kind, bird);
    if (auto* teleport = dynamic_cast<Prop::Entity::Prop::BirdProp5Entity*>(prop)) {
      // The teleport prop only hurts its chosen target once its flag is set, so both are filled in
      // here without running the search and the dissolve.
      teleport->_targetPig = dynamic_cast<Pig::Entity::PigEntity*>(body);
      teleport->_flag = true;  // as if the dissolve had already brought the bird here
    }
    // Stops at the first loss of health, so what is measured is a single contact. If none happens
    // within 60 frames, the next check fails with the health still at 1000.
    for (int i = 0; i < 60 && body->currentHealth == 1000; ++i) Frames(1, 0.02);
    EXPECT_FLOAT_EQ(body->currentHealth, r.health);
    EXPECT_FLOAT_EQ(bird->currentHealth, 1000) << "too slow to hurt the bird";
    Clear();
  }
}

// The spring's boost follows the contact's relative velocity: flying into a wall it throws the
// bird back, harder than any bounce.
TEST_F(PropKindsTest, SpringThrowsTheBirdBackFromARealWall) {
  // Both bodies get a very large health, so that the damage of a fast impact does not remove
  // either before the velocity is read.
  auto* wall = MakeBuilding({0, 0}, 100000, BuildingType::Stone);
  auto* bird = FlyingBird({-1.2f, 0}, {5, 0}, 100000);
  wall->Rigidbody()->setBodyType(engine::RigidbodyType2D::Static);
  auto* prop = MakeProp<Prop::Entity::Prop::BirdProp6Entity>("BirdProp6Entity", bird);
  // The counter starts at 10, and the loop ends in the frame in which the first boost is spent.
  for (int i = 0; i < 30 && prop->_jumpNumber == 10; ++i) Frames(1, 0.02);
  ASSERT_FLOAT_EQ(prop->_jumpNumber, 9);
  // A bounce alone could send the bird back at no more than 5, while the boost is worth 1.5 * 5 =
  // 7.5. The limit of 6 lies between the two, so a pass needs the spring.
  EXPECT_LT(bird->Rigidbody()->velocity().x, -6) << "1.5 times the 5 of the impact, away from the wall";
}

}  // namespace
