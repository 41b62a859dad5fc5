// The bird skills: what each use does to its bird and where it puts its projectiles and effects,
// the timelines of the green and orange birds, and skills left without a bird or a template.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Scripts/Bird/Entity/Bird/BlackBirdEntity.h"
#include "Scripts/Bird/Entity/Bird/GreenBirdEntity.h"
#include "Scripts/Bird/Entity/Bird/OrangeBirdEntity.h"
#include "Scripts/Bird/Entity/Bird/WhiteBirdEntity.h"
#include "Scripts/Bird/Entity/Bird/YellowBirdEntity.h"
#include "Scripts/Skill/Entity/Bird/GreenBirdSkillEntity.h"
#include "Scripts/Skill/Entity/Bird/PinkBirdSkillEntity.h"
#include "Scripts/Skill/Entity/Bird/YellowBirdSkillEntity.h"
#include "Scripts/Skill/Entity/BirdSkillEntity.h"
#include "engine/assets/Prefab.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "level_body_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A test writes a skill template as JSON, puts it on a bird with Flying, calls Use and looks at
// the bird and at what appeared. Spawned things are empty marker objects, so only their name,
// number and place matter.
class BirdSkills : public testsupport::LevelBodyTest {
 protected:
  // A skill template of `cls` with one use and the given fields (JSON members, may be empty).
  engine::GameObject* SkillTemplate(const std::string& cls, const std::string& fields = "") {
    // The counter gives each template a name of its own, as one test may build several. The extra
    // fields follow the count after a comma, which is left out when there are none because the
    // JSON would not parse with it.
    return Template("Skill" + std::to_string(++made_), R"([{"class": ")" + cls + R"(", "fields": {"count": 1)" +
                                                           (fields.empty() ? "" : ", " + fields) + "}}]");
  }
  // Marker templates: an object named `name` and nothing else.
  std::string Marker(const std::string& name) {
    // The path comes back with its quotes, ready to be pasted in as a JSON value.
    Template(name, "[]");
    return "\"Prefabs/Test/" + name + "\"";
  }
  // A bird of kind T carrying the skill, flying at v with no state bound (no gravity ramp, no
  // late drag, no stop rule: the skill alone moves it).
  template <class T>
  T* Flying(GameObject* skillTemplate, Vector2 v, float speed = 5) {
    // Skill, renderer and the parts from extra all go on before StartAll, because the bird looks
    // for its parts when it starts. State and velocity come after it, so that the start cannot
    // change them.
    T* bird = MakeBirdOf<T>({0, 0}, 100, speed);
    bird->skill = skillTemplate->GetComponent<Skill::Entity::BirdSkillEntity>();
    bird->gameObject()->template AddComponent<engine::SpriteRenderer>();
    extra(bird);
    StartAll();
    level->currentBirdObj = bird->gameObject();
    level->currentBirdEntity = bird;
    bird->stateType = Prop::Enum::BirdState::Launch;
    bird->Rigidbody()->setVelocity(v);
    return bird;
  }
  // Set by a test before it calls Flying, to add parts to the bird. It stays set for later birds
  // in the same test.
  std::function<void(Prop::Entity::BirdEntity*)> extra = [](Prop::Entity::BirdEntity*) {};
  static Vector3 At(const std::string& name) {
    // Matches the start of the name, so "Egg" also finds "Egg(Clone)". Templates are passed over,
    // as they would match too, and the first hit wins.
    for (auto& go : engine::World::Get().objects())
      if (!go->destroyed() && !go->isTemplate() && go->name.rfind(name, 0) == 0) return go->transform()->position();
    // NaN equals nothing, not even itself, so a missing object fails every comparison with a
    // position.
    return {NAN, NAN, NAN};
  }
  std::shared_ptr<engine::Sprite> skillLook = engine::Sprite::Solid(2, 2, engine::Color(0, 1, 0));

 private:
  int made_ = 0;
};

TEST_F(BirdSkills, BlackBirdPlacesItsBlastAndDiesInTheSameCall) {
  auto* bird = Flying<Prop::Entity::Bird::BlackBirdEntity>(
      SkillTemplate("Skill.Entity.Bird.BlackBirdSkillEntity",
                    R"("boomPrefab": )" + Marker("Blast") + R"(, "boomEffectPrefab": )" + Marker("BlastLook")),
      {4, 1});
  // Moved away from the origin, so a blast left at a default position would not pass.
  bird->transform()->setPosition({2, 3, 0});
  ASSERT_TRUE(bird->skill->Use());
  EXPECT_TRUE(bird->isDead());
  // "(Clone)" is needed here: "Blast" alone would also match the BlastLook object.
  EXPECT_EQ(At("Blast(Clone)"), Vector3(2, 3, 0));
  EXPECT_EQ(At("BlastLook"), Vector3(2, 3, 0));
}

TEST_F(BirdSkills, YellowBirdDashesWithItsTrailOn) {
  auto* tmpl = SkillTemplate("Skill.Entity.Bird.YellowBirdSkillEntity");
  engine::TrailRenderer* trail = nullptr;
  extra = [&](Prop::Entity::BirdEntity* b) {
    trail = b->gameObject()->AddComponent<engine::TrailRenderer>();
    // Off to begin with, so that finding it on shows the work of the skill.
    trail->setEnabled(false);
  };
  auto* bird = Flying<Prop::Entity::Bird::YellowBirdEntity>(tmpl, {3, 4}, 10);
  dynamic_cast<Skill::Entity::Bird::YellowBirdSkillEntity*>(bird->skill.get())->useSkillImg = skillLook;
  ASSERT_TRUE(bird->skill->Use());
  Vector2 v = bird->Rigidbody()->velocity();
  // The direction is kept and the speed becomes 25: (3, 4) has the direction (0.6, 0.8), and 25
  // times that is (15, 20).
  EXPECT_NEAR(v.x, 15, 1e-4);
  EXPECT_NEAR(v.y, 20, 1e-4);
  EXPECT_TRUE(trail->enabled());
  EXPECT_EQ(bird->SpriteRenderer()->sprite, skillLook);
}

TEST_F(BirdSkills, WhiteBirdDropsItsEggHalfAUnitBelow) {
  auto* bird = Flying<Prop::Entity::Bird::WhiteBirdEntity>(
      SkillTemplate("Skill.Entity.Bird.WhiteBirdSkillEntity", R"("eggPrefab": )" + Marker("Egg")), {5, 0});
  bird->transform()->setPosition({1, 2, 0});
  ASSERT_TRUE(bird->skill->Use());
  // From y = 2, half a unit down gives 1.5; x stays the same.
  EXPECT_EQ(At("Egg(Clone)"), Vector3(1, 1.5f, 0));
  EXPECT_FALSE(bird->isDead());
}

TEST_F(BirdSkills, PinkBirdShowsItsSkillPictureAndReleasesItsBubbleWhereItIs) {
  // The skill works on a bird of another kind, here a white one.
  auto* bird = Flying<Prop::Entity::Bird::WhiteBirdEntity>(
      SkillTemplate("Skill.Entity.Bird.PinkBirdSkillEntity",
                    R"("bulletPrefab": )" + Marker("Bubble") + R"(, "boomEffectPrefab": )" + Marker("Sparkle")),
      {4, 2});
  bird->transform()->setPosition({-2, 3, 0});
  auto* skill = dynamic_cast<Skill::Entity::Bird::PinkBirdSkillEntity*>(bird->skill.get());
  ASSERT_NE(skill, nullptr);
  skill->useSkillImg = skillLook;
  ASSERT_TRUE(skill->Use());
  EXPECT_EQ(bird->SpriteRenderer()->sprite, skillLook);
  EXPECT_EQ(At("Sparkle(Clone)"), Vector3(-2, 3, 0));
  EXPECT_EQ(At("Bubble(Clone)"), Vector3(-2, 3, 0));
  EXPECT_FALSE(bird->isDead());
  EXPECT_NEAR(bird->Rigidbody()->velocity().x, 4, 1e-4) << "the bird flies on as it was";
  EXPECT_NEAR(bird->Rigidbody()->velocity().y, 2, 1e-4);
}

TEST_F(BirdSkills, GreenBirdSlowsSpinsHealsThenFliesBack) {
  auto* bird =
      Flying<Prop::Entity::Bird::GreenBirdEntity>(SkillTemplate("Skill.Entity.Bird.GreenBirdSkillEntity"), {8, 6}, 5);
  dynamic_cast<Skill::Entity::Bird::GreenBirdSkillEntity*>(bird->skill.get())->useSkillImg = skillLook;
  // Takes the bird from 100 to 40, so that the healing can be measured.
  bird->ChangeHealth(-60);
  auto* rb = bird->Rigidbody();
  ASSERT_TRUE(bird->skill->Use());
  EXPECT_EQ(bird->SpriteRenderer()->sprite, skillLook);
  EXPECT_TRUE(bird->SpriteRenderer()->flipX);
  // (8, 6) is 10 long and comes out 1 long in the same direction. Gravity is off as well, so the
  // bird hardly moves while it spins.
  EXPECT_NEAR(rb->velocity().x, 0.8f, 1e-4);
  EXPECT_NEAR(rb->velocity().y, 0.6f, 1e-4);
  EXPECT_EQ(rb->gravityScale(), 0);

  Frames(24, 0.02);  // 0.5 s of spinning (the first step came with the use)
  // A full turn takes one second, so half a second gives 180 degrees. Adding 360 before the
  // remainder makes a turn to the other side, -180, read the same.
  EXPECT_NEAR(std::fmod(bird->transform()->rotation() + 360, 360), 180, 1);
  EXPECT_FLOAT_EQ(bird->currentHealth, 40) << "healed only when the spin ends";
  // Altogether 51 steps with the one made by the use, just past the full second at which the spin
  // ends.
  Frames(26, 0.02);
  EXPECT_FLOAT_EQ(bird->currentHealth, 100);

  // Back: 3 s at gravity 0.08 losing 0.8 x 3 x speed of x velocity per second.
  Frames(75, 0.02);
  EXPECT_FLOAT_EQ(rb->gravityScale(), 0.08f);
  // With a speed of 5 the loss is 0.8 x 3 x 5 = 12 per second, so 1.5 s bring 0.8 down to -17.2.
  // One step is worth 0.24, which the tolerance covers.
  EXPECT_NEAR(rb->velocity().x, 0.8f - 12 * 1.5f, 0.3f);
  EXPECT_NEAR(rb->velocity().y, 0.6f, 1e-3);
  // Now beyond the 3 s: gravity is back at 1, and the velocity has stopped at 0.8 - 36 = -35.2 and
  // falls no further.
  Frames(80, 0.02);
  EXPECT_FLOAT_EQ(rb->gravityScale(), 1);
  EXPECT_NEAR(rb->velocity().x, 0.8f - 12 * 3, 0.3f);
}

TEST_F(BirdSkills, OrangeBirdInflatesShrinksAndLeavesUpwards) {
  // A fixed seed makes the random parts of the sequence the same in every run.
  engine::Random::InitState(7);
  extra = [](Prop::Entity::BirdEntity* b) {
    // The second circle has to be there before the bird starts, as bigCollider is read without a
    // null check further down.
    auto* big = b->gameObject()->AddComponent<engine::CircleCollider2D>();
    big->setRadius(1);
    big->setEnabled(false);
  };
  auto* bird = Flying<Prop::Entity::Bird::OrangeBirdEntity>(
      SkillTemplate("Skill.Entity.Bird.OrangeBirdSkillEntity", R"("boomEffectPrefab": )" + Marker("Puff")), {6, 8});
  // The bird is destroyed at the end of the sequence, so a Ref is needed to ask whether it still
  // exists.
  engine::Ref<Prop::Entity::Bird::OrangeBirdEntity> alive = bird;
  auto* rb = bird->Rigidbody();
  // Any turn caused by the shake would show against this angle.
  bird->transform()->setRotation(30);
  ASSERT_TRUE(bird->skill->Use());
  EXPECT_TRUE(bird->isBig);
  EXPECT_TRUE(bird->bigCollider->enabled());
  EXPECT_EQ(CountObjects("Puff"), 1);
  EXPECT_NEAR(rb->velocity().x, 0.6f, 1e-4);
  EXPECT_NEAR(rb->velocity().y, 0.8f, 1e-4);

  // 1.98 s, the last moment before the second stage.
  Frames(99, 0.02);
  EXPECT_EQ(CountObjects("Puff"), 1);
  EXPECT_EQ(bird->transform()->localScale(), Vector3(1, 1, 1));
  Frames(2, 0.02);  // 2 s: the second puff, no gravity, the shake and the shrink begin
  EXPECT_EQ(CountObjects("Puff"), 2);
  EXPECT_EQ(rb->gravityScale(), 0);
  // Close to the end of the shrinking second, which takes the scale from 1 to 0.5.
  Frames(48, 0.02);
  EXPECT_NEAR(bird->transform()->localScale().x, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(bird->transform()->rotation(), 30) << "the shake never turns it";
  Frames(2, 0.02);  // 3 s: off upwards
  EXPECT_NEAR(rb->velocity().y, 16, 1e-4);
  // The sideways speed is drawn at random, so only its bound can be checked.
  EXPECT_LE(std::fabs(rb->velocity().x), 5);
  // 174 frames are 3.48 s, just short of 3.5; the three after them pass it.
  Frames(23, 0.02);
  EXPECT_TRUE(alive);
  Frames(3, 0.02);
  EXPECT_FALSE(alive) << "dead half a second after it left";
}

// A bird that dies while its green or orange sequence waits ends the sequence quietly.
TEST_F(BirdSkills, SequencesEndQuietlyWhenTheirBirdDies) {
  for (const char* cls : {"Skill.Entity.Bird.GreenBirdSkillEntity", "Skill.Entity.Bird.OrangeBirdSkillEntity"}) {
    SCOPED_TRACE(cls);
    Prop::Entity::BirdEntity* bird = nullptr;
    if (std::string(cls).find("Green") != std::string::npos)
      bird = Flying<Prop::Entity::Bird::GreenBirdEntity>(SkillTemplate(cls), {3, 0});
    else bird = Flying<Prop::Entity::Bird::OrangeBirdEntity>(SkillTemplate(cls), {3, 0});
    ASSERT_TRUE(bird->skill->Use());
    // At 0.2 s both sequences are still in their first stage, with steps yet to come that want the
    // bird.
    Frames(10, 0.02);
    bird->Death();
    // Five seconds outlast both timelines, about 4 s for green and 3.5 s for orange, so any later
    // step would have come due.
    Frames(250, 0.02);
    EXPECT_EQ(engine::World::Get().FindObjectOfType<Prop::Entity::BirdEntity>(), nullptr);
    Clear();
  }
}

// A template the skill names but doesn't have is skipped; the rest of the use goes on.
TEST_F(BirdSkills, AbsentTemplatesAreSkippedAndTheRestOfTheSkillRuns) {
  {
    auto* bird = Flying<Prop::Entity::Bird::BlackBirdEntity>(
        SkillTemplate("Skill.Entity.Bird.BlackBirdSkillEntity", R"("boomEffectPrefab": )" + Marker("Look")), {1, 0});
    ASSERT_TRUE(bird->skill->Use());
    EXPECT_EQ(CountObjects("Look(Clone)"), 1);
    EXPECT_TRUE(bird->isDead()) << "no bomb, but the bird still explodes";
    // Empties the scene so that the next block's counts and bird start afresh.
    Clear();
  }
  {
    auto* bird = Flying<Prop::Entity::Bird::WhiteBirdEntity>(
        SkillTemplate("Skill.Entity.Bird.PinkBirdSkillEntity", R"("bulletPrefab": )" + Marker("Bubble")), {1, 0});
    ASSERT_TRUE(bird->skill->Use());
    EXPECT_EQ(CountObjects("Bubble(Clone)"), 1) << "no effect, but the bubble";
    Clear();
  }
  {
    extra = [](Prop::Entity::BirdEntity* b) { b->gameObject()->AddComponent<engine::CircleCollider2D>(); };
    auto* bird =
        Flying<Prop::Entity::Bird::OrangeBirdEntity>(SkillTemplate("Skill.Entity.Bird.OrangeBirdSkillEntity"), {3, 4});
    ASSERT_TRUE(bird->skill->Use());
    EXPECT_TRUE(bird->isBig) << "no effect, but it inflates";
    Clear();
  }
  // Each entry holds a level and a message. Skipping an absent template must not be logged as an
  // error.
  for (auto& [l, m] : logLines) EXPECT_NE(l, engine::LogLevel::Error) << m;
}

// A skill with no bird above it passes its gate and does nothing.
TEST_F(BirdSkills, SkillsWithoutTheirBirdStayInert) {
  struct Row {
    const char* cls;
    std::string fields;
  };
  const std::string b = Marker("B"), e = Marker("E"), u = Marker("U");
  const Row rows[] = {
      {"Skill.Entity.Bird.BlackBirdSkillEntity", R"("boomPrefab": )" + b + R"(, "boomEffectPrefab": )" + e},
      {"Skill.Entity.Bird.BlueBirdSkillEntity", ""},
      {"Skill.Entity.Bird.GreenBirdSkillEntity", ""},
      {"Skill.Entity.Bird.OrangeBirdSkillEntity", R"("boomEffectPrefab": )" + e},
      {"Skill.Entity.Bird.PinkBirdSkillEntity", R"("bulletPrefab": )" + u + R"(, "boomEffectPrefab": )" + e},
      {"Skill.Entity.Bird.WhiteBirdSkillEntity", R"("eggPrefab": )" + u},
      {"Skill.Entity.Bird.YellowBirdSkillEntity", ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.cls);
    // Created on its own with no parent, so the skill finds no bird.
    GameObject* lone = engine::Instantiate(SkillTemplate(r.cls, r.fields));
    auto* skill = lone->GetComponent<Skill::Entity::BirdSkillEntity>();
    ASSERT_NE(skill, nullptr);
    EXPECT_FALSE(skill->birdEntity);
    // Use reports that the gate was passed and the use spent, not that anything happened.
    EXPECT_TRUE(skill->Use());
    // Four seconds, so that a delayed effect such as the orange bird's puff at 2 s would show up
    // too.
    Frames(200, 0.02);
    EXPECT_EQ(CountObjects("B(") + CountObjects("E(") + CountObjects("U("), 0) << "nothing spawned";
    engine::Destroy(lone);
    // Lets the destroyed skill disappear before the next row builds its own.
    Frames(1, 0.02);
  }
  for (auto& [l, m] : logLines) EXPECT_NE(l, engine::LogLevel::Error) << m;
}

}  // namespace
