// Pig skills: the trigger (strictly nearer than the distance, only a bird in flight), the class
// defaults, and each skill's effect with its once-per-bird and lifetime rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "Scripts/Skill/Entity/Pig/PigSkill1Jump.h"
#include "Scripts/Skill/Entity/Pig/PigSkill2Back.h"
#include "Scripts/Skill/Entity/Pig/PigSkill3MoveHome.h"
#include "Scripts/Skill/Entity/Pig/PigSkill4SpeedDown.h"
#include "Scripts/Skill/Entity/Pig/PigSkill5Divide.h"
#include "Scripts/Skill/Entity/Pig/PigSkill6HealthUp.h"
#include "Scripts/Skill/Entity/Pig/PigSkill7Damage.h"
#include "Scripts/Skill/Entity/Pig/PigSkill8Trace.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "level_body_fixture.h"

namespace {

using namespace Skill::Entity::Pig;
using engine::Vector2;
using engine::Vector3;
using Prop::Enum::BirdState;

class PigSkills : public testsupport::LevelBodyTest {
 protected:
  // Live copies made from the template `name` (the template itself not counted).
  static int Copies(const std::string& name) { return static_cast<int>(CopiesOf(name).size()); }
  // The live copies (not templates) whose name starts with `name`.
  static std::vector<engine::GameObject*> CopiesOf(const std::string& name) {
    // The pointers don't own the objects. They hold only until the world removes those objects, so
    // tests read them at once and don't keep them over Clear().
    std::vector<engine::GameObject*> found;
    // rfind(name, 0) == 0 tests for a prefix, so copies whose names carry a suffix are found too.
    // Templates used in one test must therefore not have names that begin with one another.
    for (auto& go : engine::World::Get().objects())
      if (!go->destroyed() && !go->isTemplate() && go->name.rfind(name, 0) == 0) found.push_back(go.get());
    return found;
  }
};

// ---------------------------------------------------------------- trigger and defaults

TEST_F(PigSkills, FireOnlyForAFlyingBirdStrictlyNearerThanTheDistance) {
  // The first two rows fix the boundary: 2.99 fires and exactly 3.0 does not, so the comparison is
  // "less than" and not "at most". The last three keep the bird well inside at 1.5 and change only
  // its state.
  struct Case {
    const char* what;
    float distance;
    BirdState state;
    bool fires;
  };
  const Case cases[] = {
      {"just inside", 2.99f, BirdState::Launch, true},
      {"exactly at the distance", 3.0f, BirdState::Launch, false},
      {"outside", 3.5f, BirdState::Launch, false},
      {"close but waiting", 1.5f, BirdState::Idle, false},
      {"close but held", 1.5f, BirdState::Preparation, false},
      {"close but ended", 1.5f, BirdState::End, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* pig = MakePig({0, 0});
    // The damage skill is used because its effect is easy to read: the bird's health drops when it
    // fires and stays at 150 when it does not.
    auto* skill = Give<PigSkill7Damage>(pig);
    skill->useSound = Clip();
    auto* bird = MakeBird({0, c.distance}, 150);  // survives the 100 it may take
    StartAll();
    bird->isEffect = true;
    PutInFlight(bird);
    // The bird is first put in flight and then moved to the state under test, before any frame has
    // run. The skill therefore never meets it in Launch in these cases.
    if (c.state != BirdState::Launch) bird->UpdateState(c.state);
    Frames(3, 0.02);
    EXPECT_EQ(bird->currentHealth < 150, c.fires);
    // The class count of 1 is written in both outcomes. Only a use takes it to 0.
    EXPECT_EQ(skill->count, c.fires ? 0 : 1);
    Clear();
  }
}

TEST_F(PigSkills, SkillWithoutItsPigStaysInert) {
  engine::GameObject* bare = engine::GameObject::Create("NoPig");
  // The object is inactive while the skill is added, so useDefault is already set when the object
  // becomes active and the skill starts.
  bare->SetActive(false);
  auto* skill = bare->AddComponent<PigSkill7Damage>();
  skill->useDefault = true;
  bare->SetActive(true);
  auto* bird = FlyingBird({0, 1});
  Frames(3, 0.02);
  // The bird is 1 unit away and in flight, which would fire the skill on a pig. Here the count
  // stays at its default of 1: the use is neither made nor spent.
  EXPECT_EQ(skill->count, 1);
  EXPECT_FLOAT_EQ(bird->currentHealth, 100);
}

// The last two numbers of each row are the count and the cool-down. Only the slowing skill has the
// count -1, and it alone has a cool-down, 1 s, to space out its repeated uses.
TEST_F(PigSkills, UseDefaultWritesTheClassCountAndCoolDownElseTheTemplateStays) {
  ExpectSkillDefaults(
      {
          {"跳跃", [](engine::GameObject* g) { return g->AddComponent<PigSkill1Jump>(); }, 1, 0},
          {"后撤步", [](engine::GameObject* g) { return g->AddComponent<PigSkill2Back>(); }, 1, 0},
          {"偷家", [](engine::GameObject* g) { return g->AddComponent<PigSkill3MoveHome>(); }, 1, 0},
          {"减速", [](engine::GameObject* g) { return g->AddComponent<PigSkill4SpeedDown>(); }, -1, 1},
          {"分裂", [](engine::GameObject* g) { return g->AddComponent<PigSkill5Divide>(); }, 1, 0},
          {"回血", [](engine::GameObject* g) { return g->AddComponent<PigSkill6HealthUp>(); }, 1, 0},
          {"伤害", [](engine::GameObject* g) { return g->AddComponent<PigSkill7Damage>(); }, 1, 0},
          {"追踪", [](engine::GameObject* g) { return g->AddComponent<PigSkill8Trace>(); }, 1, 0},
      },
      [this] {
        return MakePig({0, 0})->gameObject();
      });
}

// ---------------------------------------------------------------- moves

TEST_F(PigSkills, JumpGoesUpOnceThroughTheSimulation) {
  auto* pig = MakePig({0, 0});
  Give<PigSkill1Jump>(pig);
  auto* bird = FlyingBird({2, 1});
  // The use takes a frame of its own and the motion starts after it. The 25 frames that follow
  // cover the 0.5 s in which the pig rises 3 units, which is 6 units a second.
  Frames(1, 0.02);   // the use
  Frames(25, 0.02);  // 0.5 s of jump
  EXPECT_NEAR(At(pig).x, 0, 1e-4);
  EXPECT_NEAR(At(pig).y, 3, 1e-3);
  EXPECT_NEAR(pig->Rigidbody()->velocity().Magnitude(), 0, 1e-4) << "the move leaves the body at rest";
  // A later bird near it does nothing: the one use is spent.
  bird->transform()->setPosition({2, 4, 0});
  // The pig now rests at (0, 3). The moved bird is about 2.2 units from it and this one about 1.1,
  // both within the trigger distance of 3, so only the spent count holds the skill back.
  auto* second = FlyingBird({1, 3.5f});
  Frames(30, 0.02);
  EXPECT_NEAR(At(pig).y, 3, 1e-3);
  (void)second;
}

TEST_F(PigSkills, JumpIsStoppedByWhatIsAbove) {
  auto* pig = MakePig({0, 0}, 5000);
  Give<PigSkill1Jump>(pig);
  auto* lid = MakeBuilding({0, 1.5f}, 5000);  // a circle of 0.5 over the pig's: room for 0.5 units
  // A static lid can't be pushed upwards. A dynamic one might give way and let the pig rise
  // further.
  lid->GetComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Static);
  FlyingBird({2.5f, 0});
  Frames(30, 0.02);
  // A free jump reaches 3. The gap is 1.5 - 0.5 - 0.5 = 0.5, and the limit of 0.6 allows a little
  // overlap in the contact. The jump is thus carried out by the physics body and not by writing
  // the position.
  EXPECT_LT(At(pig).y, 0.6f) << "the pig met the lid on its way up";
}

// The step is 2 units along x, away from the bird's side. A bird at the same x counts as one on
// the left, so the pig goes right. Its height does not change, although the bird is 2 units up.
TEST_F(PigSkills, BackStepsAwayFromTheBirdAndToTheRightWhenLevel) {
  struct Case {
    const char* what;
    float birdX;
    float expectedX;
  };
  const Case cases[] = {{"bird on the left", -1.5f, 2}, {"bird straight above", 0, 2}, {"bird on the right", 1.5f, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* pig = MakePig({0, 0});
    Give<PigSkill2Back>(pig);
    FlyingBird({c.birdX, 2});
    // One frame for the use and 25 frames, 0.5 s, for the step.
    Frames(1 + 25, 0.02);
    EXPECT_NEAR(At(pig).x, c.expectedX, 1e-3);
    EXPECT_NEAR(At(pig).y, 0, 1e-4);
    Clear();
  }
}

TEST_F(PigSkills, JumpAndBackMoveOneAxisAndLeaveTheOtherToTheSimulation) {
  struct Case {
    const char* what;
    bool jump;
    Vector2 pigVelocity;  // given as the bird comes
    float gravityY;
  };
  // A jump while the pig drifts sideways; a step back in the air, under gravity.
  const Case cases[] = {{"jump", true, {1, 0}, 0}, {"back", false, {0, 0}, -10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* pig = MakePig({0, 0});
    if (c.jump) Give<PigSkill1Jump>(pig);
    else Give<PigSkill2Back>(pig);
    auto* bird = FlyingBird({-2, 1.5f});
    // Gravity is switched on only for the step back. The bird gets a gravity scale of 0 so that it
    // stays within reach and doesn't fall along with the pig.
    engine::PhysicsWorld::Get().setGravity({0, c.gravityY});
    bird->Rigidbody()->setGravityScale(0);
    // Set once the bird is there and before the first frame, so the pig is already drifting when
    // the skill is used.
    pig->Rigidbody()->setVelocity(c.pigVelocity);
    Frames(1, 0.02);  // the use
    // Taken after the frame of the use, because the free axis has already moved during it. The
    // distances below then cover just the 0.5 s of the move.
    const Vector2 from = At(pig);
    Frames(25, 0.02);  // its 0.5 s
    if (c.jump) {
      EXPECT_NEAR(At(pig).y, 3, 1e-3);
      // 1 unit a second for 0.5 s gives 0.5. If the jump wrote both axes of the velocity, this
      // would stay near 0 and the drift would be lost.
      EXPECT_NEAR(At(pig).x, from.x + 0.5f, 0.03f) << "it kept drifting while it jumped";
      EXPECT_NEAR(pig->Rigidbody()->velocity().x, 1, 1e-3);
    } else {
      EXPECT_NEAR(At(pig).x, from.x + 2, 1e-3);
      // Free fall at 10 for 0.5 s covers 10 x 0.25 / 2 = 1.25 units, a little more with the speed
      // from the frame before, so a drop of at least 1 is a clear sign of falling.
      EXPECT_LT(At(pig).y, from.y - 1.0f) << "it fell while it stepped";
    }
    // The gravity belongs to the one shared physics world, so it is set back to zero for the cases
    // and tests that follow.
    engine::PhysicsWorld::Get().setGravity({0, 0});
    Clear();
  }
}

// The sequence has three stages: the body turns static and dissolves in place, it jumps to the
// slingshot after 0.3 s and turns dynamic again, and then the dissolve value runs back to 0.
TEST_F(PigSkills, MoveHomeDissolvesAndReappearsAtTheSlingshot) {
  slingshotCenter->transform()->setPosition({-8, -2, 0});
  auto* pig = MakePig({0, 0});
  auto* sprite = pig->gameObject()->AddComponent<engine::SpriteRenderer>();
  Give<PigSkill3MoveHome>(pig);
  FlyingBird({1, 1});
  Frames(1, 0.02);
  EXPECT_EQ(pig->Rigidbody()->bodyType(), engine::RigidbodyType2D::Static);
  // 0.2 s after the use the sprite is more than half dissolved, but the move is not yet due.
  Frames(10, 0.02);
  EXPECT_GT(sprite->material.GetFloat("_DissolveValue"), 0.5f);
  EXPECT_NEAR(At(pig).x, 0, 1e-4) << "still in its place while it dissolves";
  // 16 frames after the use make 0.32 s, just past the 0.3 s wait. The position and the body type
  // must both have changed by then.
  Frames(6, 0.02);  // 0.3 s after the use
  EXPECT_NEAR(At(pig).x, -8, 1e-4);
  EXPECT_NEAR(At(pig).y, -2, 1e-4);
  EXPECT_EQ(pig->Rigidbody()->bodyType(), engine::RigidbodyType2D::Dynamic);
  // Another 0.32 s, long enough for the sprite to be whole again.
  Frames(16, 0.02);
  EXPECT_NEAR(sprite->material.GetFloat("_DissolveValue"), 0, 1e-4);
}

TEST_F(PigSkills, MoveHomeOfAPigKilledWhileDissolvedDoesNothingMore) {
  auto* pig = MakePig({0, 0});
  Give<PigSkill3MoveHome>(pig);
  FlyingBird({1, 1});
  Frames(2, 0.02);
  // The pig dies one frame after the use, well inside the 0.3 s wait. The 20 frames after it run
  // 0.4 s, past the moment at which the move would have come.
  pig->Death();
  Frames(20, 0.02);  // the sequence died with the pig; nothing touched it after its wait
  EXPECT_EQ(LogCount("Error"), 0);
}

// ---------------------------------------------------------------- the bird

TEST_F(PigSkills, SpeedDownSlowsEachBirdOnceButSoundsEverySecond) {
  auto* pig = MakePig({0, 0});
  auto* skill = Give<PigSkill4SpeedDown>(pig);
  auto use = Clip();
  skill->useSound = use;
  skill->effectPrefab = Template("SlowEffect", "[]");
  auto* bird = FlyingBird({-2.5f, 0}, {10, 0});
  Frames(1, 0.02);
  EXPECT_NEAR(bird->Rigidbody()->velocity().x, 7, 1e-4);
  EXPECT_NEAR(bird->Rigidbody()->velocity().y, 0, 1e-4);
  // The effect belongs to the slowing and not to the use: the count of copies stays at 1 below,
  // although the sound is heard three times.
  EXPECT_EQ(Copies("SlowEffect"), 1);
  // Held in reach for 2.1 s more: two more uses (1 s cool-down), no more slowing.
  bird->Rigidbody()->setVelocity({4, 0});
  Frames(1, 0.02);
  bird->Rigidbody()->setVelocity({0, 0});
  // Together with the frame before it this is 105 frames, or 2.1 s. With a cool-down of 1 s that
  // leaves room for uses at about 1 s and 2 s, which makes three sounds with the first.
  Frames(104, 0.02);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), use.get()), 3);
  EXPECT_EQ(Copies("SlowEffect"), 1);
  // The next bird is slowed once more, at the first use it meets.
  bird->Death();
  Frames(55, 0.02);  // no bird: the cool-down runs out
  // Asserted because the next bird must be slowed in the very first frame. With a cool-down still
  // running, the check of 7 below would fail for the wrong reason.
  ASSERT_FALSE(skill->isCoolDown);
  auto* next = FlyingBird({0, 1.5f}, {0, 10});
  Frames(1, 0.02);
  // This bird flies upwards, so the factor of 0.7 applies to the whole velocity and not to x
  // alone.
  EXPECT_NEAR(next->Rigidbody()->velocity().y, 7, 1e-4);
  EXPECT_EQ(skill->currentTriggerBird.get(), next);
}

// The skill takes 100. A bird with 150 is left with 50, and one with exactly 100 reaches 0 and
// dies.
TEST_F(PigSkills, DamageHurtsTheFlyingBirdAndCanKillIt) {
  for (float health : {150.0f, 100.0f}) {
    SCOPED_TRACE(health);
    auto* pig = MakePig({0, 0});
    Give<PigSkill7Damage>(pig)->effectPrefab = Template("HurtEffect", "[]");
    auto* bird = FlyingBird({1.5f, 1.5f}, {0, 0}, health);
    // The reference reads as false once its object is gone, while the plain pointer would dangle.
    // The killed bird is therefore checked through the reference only.
    engine::Ref<Prop::Entity::BirdEntity> ref = bird;
    Frames(1, 0.02);
    if (health > 100) EXPECT_FLOAT_EQ(bird->currentHealth, health - 100);
    else EXPECT_FALSE(ref) << "killed, and gone at the end of the frame";
    auto effects = CopiesOf("HurtEffect");
    // The effect must be there in both rounds, so it outlives a bird killed in the same frame. The
    // ASSERT also guards the access to effects[0].
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_NEAR(effects[0]->transform()->position().x, 1.5f, 1e-4) << "the hurt shows on the bird, not the pig";
    EXPECT_NEAR(effects[0]->transform()->position().y, 1.5f, 1e-4);
    Clear();
  }
}

// ---------------------------------------------------------------- the pig itself

TEST_F(PigSkills, HealthUpRaisesTheMaximumHealsAndGrows) {
  auto* pig = MakePig({0, 0}, 100);
  Give<PigSkill6HealthUp>(pig);
  StartAll();
  // Leaves the pig at 80 of 100, so that raising the maximum can be told from healing to the full.
  pig->ChangeHealth(-20);
  FlyingBird({1, 1});
  Frames(1, 0.02);
  EXPECT_FLOAT_EQ(pig->maxHealth, 150);
  // 80 + 50 = 130: the pig gains the same 50 as its maximum and is not filled up to 150.
  EXPECT_FLOAT_EQ(pig->currentHealth, 130);
  // The growth to 1.2 takes time. After 26 more frames, 0.52 s, it must be complete.
  Frames(26, 0.02);
  EXPECT_NEAR(pig->transform()->localScale().x, 1.2f, 1e-4);
  EXPECT_NEAR(pig->transform()->localScale().y, 1.2f, 1e-4);
}

// A pig registry of its own: templates by id, the given ones bosses or splitting.
class PigSkillsDivide : public PigSkills {
 protected:
  // The registry is static and shared, so it is emptied for each test after the base has been set
  // up. The root object named "Pig" is the parent under which newly split pigs are expected.
  void SetUp() override {
    PigSkills::SetUp();
    root = engine::GameObject::Create("Pig");
    Level::Static::LevelCommonStatic::pigPrefabDic.clear();
  }
  // Makes a pig template with the given id and puts it in the registry. With divides set, the
  // template carries a splitting skill of its own, which the test against chains of splits needs.
  void Register(int id, bool boss, bool divides = false) {
    // The text starts with a comma because it is spliced in behind the last component of the list
    // below.
    std::string skills =
        divides ? R"(, {"class": "Skill.Entity.Pig.PigSkill5Divide", "fields": {"useDefault": true}})" : "";
    engine::GameObject* t = Template(
        "Pig" + std::to_string(id),
        R"([{"class": "Rigidbody2D"}, {"class": "CircleCollider2D", "fields": {"radius": 0.3}},
            {"class": "Pig.Entity.PigEntity", "fields": {"id": )" +
            std::to_string(id) + R"(, "maxHealth": 50, "isBoss": )" + (boss ? "true" : "false") + "}}" + skills + "]");
    ASSERT_NE(t, nullptr);
    Level::Static::LevelCommonStatic::pigPrefabDic.Add(id, engine::Ref<engine::GameObject>(t));
  }
  // The ids of the pigs that a split of a fresh dividing pig adds to the level.
  std::vector<int> SplitOnce(int pigId) {
    auto* pig = MakePig({0, 0});
    Give<PigSkill5Divide>(pig)->pigId = pigId;
    StartAll();
    // The old pig is listed with the level as well, so the loop below has to leave it out to
    // return only the new ones. They stay in pigList for the caller to look at.
    level->AddPig(pig);
    auto* bird = FlyingBird({1, 1});
    Frames(2, 0.02);
    std::vector<int> ids;
    // An entry may be an empty reference, so each is tested before its id is read.
    for (auto& p : level->pigList)
      if (p && p.get() != pig) ids.push_back(p->id);
    (void)bird;
    return ids;
  }
  engine::GameObject* root = nullptr;
};

TEST_F(PigSkillsDivide, RandomSplitDrawsAmongEveryOrdinaryPigAndNeverABoss) {
  Register(11, true);
  Register(12, false);
  Register(13, false);
  Register(14, false, true);
  std::set<int> seen;
  // Fixed seeds make the draws the same in each run. A change in how random numbers are drawn
  // could alter which ids these 24 seeds bring up.
  for (uint32_t seed = 1; seed <= 24; ++seed) {
    engine::Random::InitState(seed);
    // Drops the pigs of the round before, so that SplitOnce counts only those of its own split.
    level->pigList.clear();
    // A pigId of -1 asks for a random pig; any other value names the template to use.
    std::vector<int> ids = SplitOnce(-1);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_TRUE(ids[0] == 12 || ids[0] == 13 || ids[0] == 14) << ids[0];
    seen.insert(ids[0]);
    Clear();
  }
  EXPECT_EQ(seen, (std::set<int>{12, 13, 14})) << "every ordinary pig comes up, a splitting one too";
}

TEST_F(PigSkillsDivide, SplitPlacesTheNewPigOnTheOldAndItNeverSplitsAgain) {
  Register(14, false, true);
  std::vector<int> ids = SplitOnce(14);
  ASSERT_EQ(ids.size(), 1u);
  // The new pig is appended, so it is the last entry behind the old one.
  auto* born = level->pigList.back().get();
  EXPECT_NEAR(At(born).x, 0, 1e-3);
  EXPECT_EQ(born->transform()->parent(), root->transform());
  Frames(10, 0.02);  // the bird is still in reach of both
  // The old pig and one new one. The template 14 has a splitting skill and the bird is still near,
  // so a new pig that kept its skill would split in these frames and raise the number.
  EXPECT_EQ(level->pigList.size(), 2u) << "no chain of splits";
}

TEST_F(PigSkillsDivide, NoFittingOrNoRegisteredTemplateSpawnsNothing) {
  struct Case {
    const char* what;
    bool bossOnly;
    int pigId;
    int logged;
  };
  // Only the random draw reports that it found nothing to spawn; an unknown id gives no such line.
  // In the second case pig 12 is registered, which shows that it isn't taken in place of the
  // missing 99.
  const Case cases[] = {{"only bosses, random", true, -1, 1}, {"an id not registered", false, 99, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level::Static::LevelCommonStatic::pigPrefabDic.clear();
    if (c.bossOnly) Register(11, true);
    else Register(12, false);
    level->pigList.clear();
    // The log keeps growing over the cases, so each one compares the number of lines before and
    // after.
    const int before = LogCount("分裂：");  // the refusal, not the developer line of the use
    EXPECT_TRUE(SplitOnce(c.pigId).empty());
    EXPECT_EQ(LogCount("分裂：") - before, c.logged);
    Clear();
  }
}

// ---------------------------------------------------------------- homing

TEST_F(PigSkills, TraceFollowsWhicheverBirdIsCurrentAndFallsBackToGravityWhenItDies) {
  auto* pig = MakePig({0, 0});
  auto* skill = Give<PigSkill8Trace>(pig);
  skill->trackRotation = true;
  auto* first = FlyingBird({6, 0});
  Frames(1, 0.02);  // the use: 0.02 s traced
  Frames(25, 0.02);
  // The use and the 25 frames give 0.52 s, or 1.56 units, within 0.07 of the 1.5 expected.
  EXPECT_NEAR(At(pig).x, 3 * 0.5f, 0.07f) << "3 units a second towards the bird";
  EXPECT_NEAR(At(pig).y, 0, 1e-3);
  EXPECT_FLOAT_EQ(pig->Rigidbody()->gravityScale(), 0);
  // The pig turns once a second, so 0.52 s give 187.2 degrees. Adding 720 before fmod brings a
  // negative angle into the range from 0 to 360 as well.
  EXPECT_NEAR(std::fmod(pig->transform()->rotation() + 720, 360), std::fmod(360 * 0.52f, 360), 1.0f);
  // Another bird becomes the current one: the pig turns to it.
  auto* second = FlyingBird({1.5f, 6});
  const Vector2 before = At(pig);
  // 0.2 s at 3 units a second is at most 0.6 units. The pig is at about x = 1.5, right below the
  // new bird, so nearly all of it must go upwards.
  Frames(10, 0.02);
  const Vector2 moved = At(pig) - before;
  EXPECT_GT(moved.y, 0.4f * 0.6f);
  EXPECT_LT(std::fabs(moved.x), 0.1f);
  // The bird dies: from the next frame on the pig is under gravity 1.
  level->currentBirdEntity = nullptr;
  // Both records of the current bird are cleared before it dies, so the level no longer points to
  // it when the next frame runs.
  level->currentBirdObj = nullptr;
  second->Death();
  Frames(1, 0.02);
  EXPECT_FLOAT_EQ(pig->Rigidbody()->gravityScale(), 1);
  (void)first;
}

TEST_F(PigSkills, TraceTimeIsSpentOnceOverTheSkillsLife) {
  auto* pig = MakePig({0, 0});
  auto* skill = Give<PigSkill8Trace>(pig, false);
  skill->count = 2;
  // The limit is 0.2 s, or 10 frames, so the 12 frames below cover the first use and the start of
  // the second.
  skill->maxTraceTime = 0.2f;
  FlyingBird({5, 0});
  Frames(12, 0.02);
  EXPECT_FLOAT_EQ(pig->Rigidbody()->gravityScale(), 1);
  EXPECT_EQ(skill->count, 0) << "the second use came as soon as the first ended";
  const Vector2 after = At(pig);
  Frames(5, 0.02);
  // If the second use had time of its own, the pig would cover 3 x 0.1 = 0.3 units in these five
  // frames. The time traced is not reset between uses.
  EXPECT_NEAR((At(pig) - after).Magnitude(), 0, 1e-4) << "the second use ends in the frame it starts";
}

}  // namespace
