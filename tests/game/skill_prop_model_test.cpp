// The skill model (uses, cool-down, sound, the prop skill's use machine and its box), a tap that
// fires the flying bird's skill, and the prop base with its hooks along one flight.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Skill/Entity/BirdSkillEntity.h"
#include "Scripts/Skill/Entity/PropSkillEntity.h"
#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Entity/UI/PropSkillBoxEntity.h"
#include "engine/app/Application.h"
#include "engine/assets/Prefab.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UIRoot.h"
#include "level_body_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Prop::Enum::BirdState;
using Skill::Enum::PropSkillType;

// ---- test-only skills and props ----

class CountingSkill : public Skill::Entity::SkillEntity {
  // The registered name matters to the tests: the developer log prints it after each use, and
  // DeveloperLogNamesEachUseThatRunsAnEffect compares the whole line.
  ENGINE_CLASS(CountingSkill, "Tests.SkillPropModel.CountingSkill")
 public:
  int uses = 0;
  bool useEachFrame = false;
  std::vector<bool> results;

 protected:
  // Empty overrides replace the base versions, so no inherited start-up or per-frame body runs
  // besides what is written here.
  void OnAwake() override {}
  void OnStart() override {}
  void OnUpdate() override {
    // Use is tried from inside the frame step, so results gets one entry per frame, refusals
    // included, and its index tells the frame.
    if (useEachFrame) results.push_back(Use());
  }
  // Counts effects that ran, not presses; a refused Use shows up in its return value and leaves
  // this number alone.
  void OnUse() override { ++uses; }
};

// Replaces the effect alone and leaves the rest to BirdSkillEntity. The tap test makes it from
// JSON by its registered name, so that string and the one in the template must stay equal.
class TapSkill : public Skill::Entity::BirdSkillEntity {
  ENGINE_CLASS(TapSkill, "Tests.SkillPropModel.TapSkill")
 public:
  int uses = 0;

 protected:
  void OnUse() override { ++uses; }
};

// Writes down which of the three effect hooks a press reached, and in what order. A press that
// reaches none leaves calls empty, which is how the tests tell a true result from an effect that
// really ran.
class BoxSkill : public Skill::Entity::PropSkillEntity {
  ENGINE_CLASS(BoxSkill, "Tests.SkillPropModel.BoxSkill")
 public:
  std::vector<std::string> calls;

 protected:
  void OnUse() override { calls.push_back("use"); }
  void OnActivate() override { calls.push_back("on"); }
  void OnDisabled() override { calls.push_back("off"); }
};

class RecordingProp : public Prop::Entity::BirdPropEntity {
  ENGINE_CLASS(RecordingProp, "Tests.SkillPropModel.RecordingProp")
 public:
  std::vector<std::string> calls;
  // Copied inside the hook, because a reading taken after UpdateState returns could not show
  // whether the velocity was set before or after the hook.
  Vector2 velocityAtLaunchStart;
  BirdState stateAtLaunchEnd = BirdState::Idle;

  void OnBirdDeath() override {
    calls.push_back("birdDeath");
    // The prop ends itself from within the bird's death, so a later Death call by the level flow
    // is the second one and must add no further smoke.
    Death();
  }
  void OnLaunchStart() override {
    calls.push_back("launchStart");
    velocityAtLaunchStart = birdEntity->Rigidbody()->velocity();
  }
  void OnLaunchUpdate() override {
    // Repeats in a row are folded into one entry, so the expected lists don't depend on the number
    // of frames. A new entry appears once another hook has come between, as with a contact.
    if (calls.empty() || calls.back() != "launchUpdate") calls.push_back("launchUpdate");
  }
  void OnLaunchEnd() override {
    calls.push_back("launchEnd");
    // Reads the state while the hook runs: the test expects Launch here although the bird is at
    // End afterwards, which pins the hook before the change of state.
    stateAtLaunchEnd = birdEntity->stateType;
  }
  void OnMyCollisionEnter(const engine::Collision2D&) override { calls.push_back("contact"); }
  void OnLoad() override { calls.push_back("load"); }
  void OnUnload() override { calls.push_back("unload"); }
};

// A prop-skill box that only writes down what the skill asks of it.
class RecordingBox : public Vimo::Entity::UI::PropSkillBoxEntity {
 public:
  // Holds a reference to the caller's vector, so that vector must outlive the box. The base gets a
  // null pointer, and neither override touches it.
  explicit RecordingBox(std::vector<std::string>& log) : PropSkillBoxEntity(nullptr), log_(log) {}
  void Update() override { log_.push_back("update"); }
  void Close() override { log_.push_back("close"); }

 private:
  std::vector<std::string>& log_;
};

class SkillPropModel : public testsupport::LevelBodyTest {
 protected:
  void SetUp() override {
    LevelBodyTest::SetUp();
    // Templates name their components by class string, so the classes used in JSON are registered
    // before a test builds one. CountingSkill is added directly by type and isn't registered here.
    engine::ClassRegistry::Register<TapSkill>();
    engine::ClassRegistry::Register<BoxSkill>();
    engine::ClassRegistry::Register<RecordingProp>();
    Vimo::VimoConstant::propSkillBoxEntity = std::make_shared<RecordingBox>(box);
  }
  void TearDown() override {
    Vimo::VimoConstant::propSkillBoxEntity = nullptr;  // it points into this fixture
    LevelBodyTest::TearDown();
  }
  std::vector<std::string> box;

  CountingSkill* MakeSkill(int count, float cooldown) {
    auto* s = engine::GameObject::Create("Skill")->AddComponent<CountingSkill>();
    s->count = count;
    s->cooldown = cooldown;
    // A clip is set so that a sound played by a use can be counted in the fixture's sounds list.
    s->useSound = Clip();
    return s;
  }
  BoxSkill* MakeBoxSkill(PropSkillType type, int count, float cooldown) {
    auto* s = engine::GameObject::Create("PropSkill")->AddComponent<BoxSkill>();
    s->type = type;
    s->count = count;
    s->cooldown = cooldown;
    s->useSound = Clip();
    return s;
  }
};

// ---------------------------------------------------------------- the gate

TEST_F(SkillPropModel, UseIsGatedByCountAndPaidBeforeTheEffect) {
  struct Row {
    const char* what;
    int count;
    std::vector<bool> results;  // of successive Use calls
    int countAfter;
  };
  // The -2 row pins that -1 alone among the tested negatives means unlimited; a plain check for a
  // count below zero would let it through.
  const Row rows[] = {
      {"one use", 1, {true, false, false}, 0},
      {"unlimited", -1, {true, true, true}, -1},
      {"no use left", 0, {false}, 0},
      {"negative other than -1", -2, {false, false}, -2},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    auto* s = MakeSkill(r.count, 0);
    sounds.clear();
    int passed = 0;
    for (bool expected : r.results) {
      EXPECT_EQ(s->Use(), expected);
      // A bool adds as 0 or 1, so {true, false, false} gives 1: one effect, one sound, and a count
      // going from 1 to 0.
      passed += expected;
    }
    EXPECT_EQ(s->uses, passed);
    EXPECT_EQ(static_cast<int>(sounds.size()), passed);
    EXPECT_EQ(s->count, r.countAfter);
    EXPECT_FALSE(s->isCoolDown) << "no cool-down of 0";
  }
}

TEST_F(SkillPropModel, CoolDownRefusesUseUntilItHasRunDown) {
  auto* s = MakeSkill(-1, 1);
  s->useEachFrame = true;
  // With a cool-down of 1 s, the first frame uses the skill. The next three come 0.3, 0.6 and 0.9
  // s later and are refused, the fifth comes at 1.2 s and passes, and the sixth is refused again.
  Frames(6, 0.3);
  EXPECT_EQ(s->results, (std::vector<bool>{true, false, false, false, true, false}));
  EXPECT_EQ(s->uses, 2);
}

TEST_F(SkillPropModel, CoolDownStandsStillAtTimeScaleZero) {
  auto* s = MakeSkill(-1, 1);
  Frames(1, 0.1);
  ASSERT_TRUE(s->Use());
  engine::Time::setTimeScale(0);
  // These frames would add up to 2 s, twice the cool-down, if they counted; at scale zero none of
  // it may.
  Frames(20, 0.1);
  EXPECT_TRUE(s->isCoolDown);
  EXPECT_FALSE(s->Use());
  engine::Time::setTimeScale(1);
  // Eleven frames make 1.1 s, a margin over the 1 s cool-down so that rounding in repeated steps
  // of 0.1 can't decide the result.
  Frames(11, 0.1);
  EXPECT_FALSE(s->isCoolDown);
}

// ---------------------------------------------------------------- prop skills and the box

TEST_F(SkillPropModel, PropSkillUseMachine) {
  // For a prop skill, true does not mean that an effect ran: the second press of a spent Click
  // skill returns true with no hook called. Result, hooks and box steps are therefore compared
  // separately.
  struct Press {
    bool result;
    std::vector<std::string> calls;  // effect hooks run by this press
    std::vector<std::string> box;    // box steps of this press
  };
  struct Row {
    const char* what;
    PropSkillType type;
    int count;
    float cooldown;
    std::vector<Press> presses;
    int countAfter;
  };
  // A Click skill closes the box on the press that spends its last use, and again on a press after
  // that. An Activate skill with one use closes it at the switch-off instead, and a press refused
  // by the cool-down leaves the box alone.
  const Row rows[] = {
      {"click, one use",
       PropSkillType::Click,
       1,
       0,
       {{true, {"use"}, {"close", "update"}}, {true, {}, {"close", "update"}}},
       0},
      {"click, two uses",
       PropSkillType::Click,
       2,
       0,
       {{true, {"use"}, {"update"}}, {true, {"use"}, {"close", "update"}}},
       0},
      {"activate on, off, then cooling",
       PropSkillType::Activate,
       1,
       2,
       {{true, {"on"}, {"update"}}, {true, {"off"}, {"close", "update"}}, {false, {}, {}}},
       0},
      {"activate with no use left", PropSkillType::Activate, 0, 0, {{true, {}, {"update"}}}, 0},
      {"none", PropSkillType::None, 3, 0, {{false, {}, {}}}, 3},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    auto* s = MakeBoxSkill(r.type, r.count, r.cooldown);
    for (size_t i = 0; i < r.presses.size(); ++i) {
      SCOPED_TRACE("press " + std::to_string(i + 1));
      const Press& p = r.presses[i];
      // The logs are emptied for each press while the skill is kept, since its count, its on or
      // off state and its cool-down must carry over to the next press.
      s->calls.clear();
      box.clear();
      sounds.clear();
      EXPECT_EQ(s->Use(), p.result);
      EXPECT_EQ(s->calls, p.calls);
      EXPECT_EQ(box, p.box);
      // Switching on and a Click use make a sound; switching off and presses without an effect
      // don't. The empty check comes first because calls[0] needs an element.
      const bool sounded = !p.calls.empty() && p.calls[0] != "off";
      EXPECT_EQ(sounds.size(), sounded ? 1u : 0u);
    }
    EXPECT_EQ(s->count, r.countAfter);
  }
}

TEST_F(SkillPropModel, PropSkillWithoutABoxBehavesTheSame) {
  Vimo::VimoConstant::propSkillBoxEntity = nullptr;
  auto* s = MakeBoxSkill(PropSkillType::Click, 1, 0);
  EXPECT_TRUE(s->Use());
  EXPECT_EQ(s->calls, std::vector<std::string>{"use"});
  // The spent skill still answers true without a box, and the unchanged size of calls shows that
  // the effect did not run again.
  EXPECT_TRUE(s->Use());
  EXPECT_EQ(s->calls.size(), 1u);
}

TEST_F(SkillPropModel, DeveloperLogNamesEachUseThatRunsAnEffect) {
  // Presses on one skill; a line for each effect run (a use, or a prop skill switched on), none
  // for a refused press or a switch-off.
  struct Row {
    const char* what;
    // A function rather than a ready skill, so each row's skill is created when its turn comes.
    // The declared return type lets both skill classes fit one table.
    std::function<Skill::Entity::SkillEntity*()> make;
    int presses;
    const char* line;
    int lines;
  };
  const Row rows[] = {
      {"one use, three presses", [&] { return MakeSkill(1, 0); }, 3, "使用技能 Tests.SkillPropModel.CountingSkill", 1},
      {"cooling down", [&] { return MakeSkill(-1, 5); }, 3, "使用技能 Tests.SkillPropModel.CountingSkill", 1},
      {"click, two uses", [&] { return MakeBoxSkill(PropSkillType::Click, 2, 0); }, 3,
       "使用技能 Tests.SkillPropModel.BoxSkill", 2},
      {"activate: on, off, none left", [&] { return MakeBoxSkill(PropSkillType::Activate, 1, 0); }, 3,
       "使用技能 Tests.SkillPropModel.BoxSkill", 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    Skill::Entity::SkillEntity* s = r.make();
    s->name = "试用";
    // The first two rows expect the very same line, so without this the second would also count
    // the first one's entry.
    log.Clear();
    for (int i = 0; i < r.presses; ++i) s->Use();
    // The name set above closes the line. In the last row the three presses are on, off and none
    // left, and just the first is logged.
    EXPECT_EQ(log.Count(std::string("{Skill} ") + r.line + " 试用"), r.lines);
  }
}

// ---------------------------------------------------------------- bird skills and the tap

TEST_F(SkillPropModel, TapInFlightFiresTheBirdsOwnSkill) {
  engine::GameObject* skillTemplate =
      Template("Skill", R"([{"class": "Tests.SkillPropModel.TapSkill", "fields": {"count": -1}}])");
  ASSERT_NE(skillTemplate, nullptr);
  const int w = engine::Application::screenWidth(), h = engine::Application::screenHeight();
  struct Row {
    const char* what;
    float x, y;  // fractions of the screen
    int uses;
    bool onButton = false;  // a touchable UI element lies under the press
  };
  // The first two rows share their height and differ in x, so the edge of the corner that ignores
  // taps lies between 0.10 and 0.14 of the width there.
  const Row rows[] = {{"lower-left corner", 0.10f, 0.10f, 0},
                      {"just right of it", 0.14f, 0.10f, 1},
                      {"on a UI button", 0.50f, 0.50f, 0, true}};
  auto& root = engine::ui::UIRoot::Instance();
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    engine::ui::GObjectPtr button;
    if (r.onButton) {
      button = std::make_shared<engine::ui::GObject>();
      button->SetSize(40, 40);
      // The press is converted to root coordinates, and half of the 40 by 40 size is taken off to
      // centre the button under it.
      button->SetPosition(root.PointerToRoot({r.x * w, r.y * h}) - engine::Vector2{20, 20});
      root.AddChild(button);
    }
    auto* bird = MakeBird({0, 0});
    // Assigned before StartAll, after which the bird must hold an instance of its own; the checks
    // below fail if it still points at the shared template.
    bird->skill = skillTemplate->GetComponent<Skill::Entity::BirdSkillEntity>();
    StartAll();
    auto* skill = dynamic_cast<TapSkill*>(bird->skill.get());
    ASSERT_NE(skill, nullptr);
    EXPECT_NE(skill->gameObject(), skillTemplate) << "the bird's own instance";
    EXPECT_EQ(skill->transform()->parent(), bird->transform());
    EXPECT_EQ(skill->birdEntity.get(), bird);
    PutInFlight(bird, {3, 0});
    engine::Input::PointerDown(0, r.x * w, r.y * h);
    // The UI root's step comes before the level's, as in the frame loop.
    engine::ui::PointerInput pointer;
    // The UI root is fed by hand with the same press that Input was given. MouseCheck has to
    // follow Step, so that a press taken by the button is already known.
    pointer.valid = pointer.pressed = pointer.held = true;
    pointer.x = r.x * w;
    pointer.y = r.y * h;
    root.Step(pointer, 0, 0);
    EXPECT_EQ(root.PressTakenThisFrame(), r.onButton);
    level->MouseCheck();
    EXPECT_EQ(skill->uses, r.uses);
    // The root is a single shared instance, so a button left on it would still be there for later
    // tests.
    if (button) root.RemoveChild(button, true);
    engine::Input::PointerUp(0, r.x * w, r.y * h);
    Clear();
  }
}

// ---------------------------------------------------------------- props

TEST_F(SkillPropModel, PropHearsOfTheWholeFlight) {
  common->boomSmokePrefab = Template("Smoke", "[]");
  Template("PropSkill", R"([{"class": "Tests.SkillPropModel.BoxSkill", "fields": {"type": 1, "count": 1}}])");
  engine::GameObject* propTemplate = Template(
      "Prop",
      R"([{"class": "Tests.SkillPropModel.RecordingProp", "fields": {"id": 7, "skill": "Prefabs/Test/PropSkill"}}])");
  // Placed away from the bird at the origin, so that equal positions after the launch prove the
  // prop was moved to it.
  engine::GameObject* propObj = engine::Instantiate(propTemplate, Vector3(5, 5, 0), 0);
  auto* prop = propObj->GetComponent<RecordingProp>();
  // The skill named in the template: a child of the prop's own is made from it.
  ASSERT_NE(prop->skill.get(), nullptr);
  EXPECT_EQ(prop->skill->transform()->parent(), prop->transform());

  auto* bird = MakeBird({0, 0});
  StartAll();
  level->currentBirdObj = bird->gameObject();
  level->currentBirdEntity = bird;
  level->currentPropObj = propObj;
  level->currentPropEntity = prop;
  bird->UpdateState(BirdState::Preparation);

  // Held: the prop is bound to the bird and hands both to its skill.
  level->holdSlingshot = true;
  // One frame with the slingshot held is enough to bind prop, bird and skill; all four references
  // are set by this step, not by the test.
  Frames(1, 0.02);
  EXPECT_EQ(bird->prop.get(), prop);
  EXPECT_EQ(prop->birdEntity.get(), bird);
  EXPECT_EQ(prop->skill->propEntity.get(), prop);
  EXPECT_EQ(prop->skill->birdEntity.get(), bird);
  level->holdSlingshot = false;

  // Launch: the hook comes after the launch velocity is set; the prop travels with the bird.
  bird->UpdateState(BirdState::Launch);
  // No frame has run since the launch, so there is no launchUpdate yet.
  EXPECT_EQ(prop->calls, std::vector<std::string>{"launchStart"});
  // The developer log names the launched bird's kind and the prop it carries, once each.
  EXPECT_EQ(log.Count("{Bird} 发射鸟 " + std::to_string(bird->id) + " " + bird->name), 1);
  EXPECT_EQ(log.Count("{Prop} 使用道具 7 "), 1);
  EXPECT_EQ(prop->velocityAtLaunchStart, bird->Rigidbody()->velocity());
  bird->isEffect = true;
  bird->Rigidbody()->setVelocity({0, 0});
  Frames(5, 0.02);
  EXPECT_EQ(prop->transform()->position(), bird->transform()->position());

  // A slow contact reaches the prop and marks the bird, at no cost.
  HitWith(bird->gameObject(), {0.5f, 0});
  Frames(1, 0.02);
  EXPECT_TRUE(bird->isCollision);
  EXPECT_FLOAT_EQ(bird->currentHealth, 100);
  // The five frames fold into the first launchUpdate, the contact breaks the run, and the update
  // in that same frame adds the second one.
  EXPECT_EQ(prop->calls, (std::vector<std::string>{"launchStart", "launchUpdate", "contact", "launchUpdate"}));
}

TEST_F(SkillPropModel, PropEndsAndDiesOnceWithItsBird) {
  common->boomSmokePrefab = Template("Smoke", "[]");
  engine::GameObject* propTemplate =
      Template("Prop", R"([{"class": "Tests.SkillPropModel.RecordingProp", "fields": {"id": 7}}])");
  auto* prop = engine::Instantiate(propTemplate, Vector3(0, 0, 0), 0)->GetComponent<RecordingProp>();
  auto* bird = MakeBird({0, 0});
  StartAll();
  PutInFlight(bird);
  // Both directions of the link are set by hand, as this test skips the slingshot step that would
  // make them.
  bird->prop = prop;
  prop->birdEntity = bird;
  Frames(1, 0.02);
  bird->Rigidbody()->setVelocity({0, 0});
  // 60 frames of 0.02 s make 1.2 s.
  Frames(60, 0.02);  // over a second at rest
  ASSERT_EQ(bird->stateType, BirdState::End);
  EXPECT_EQ(prop->stateAtLaunchEnd, BirdState::Launch);
  EXPECT_EQ(std::count(prop->calls.begin(), prop->calls.end(), "launchEnd"), 1);

  // The level flow retires the bird and then the prop, whose own reaction already ended it.
  engine::Ref<engine::GameObject> propObj = prop->gameObject();
  // Taken as a baseline, so the difference below counts the smoke of these two deaths alone.
  const int smokes = CountObjects("Smoke(Clone)");
  bird->Death();
  prop->Death();
  // Read before the next frame, while the dead prop's component still exists.
  EXPECT_EQ(std::count(prop->calls.begin(), prop->calls.end(), "birdDeath"), 1);
  EXPECT_EQ(CountObjects("Smoke(Clone)") - smokes, 2) << "one for the bird, one for the prop";
  Frames(1, 0.02);
  EXPECT_FALSE(propObj);
}

TEST_F(SkillPropModel, PropWithoutNamedSkillTakesTheTemplateOfItsNumber) {
  WriteAsset(
      "Prefabs/Skill/Prop/Prop14Skill.json",
      R"({"name": "Prop14Skill", "components": [{"class": "Tests.SkillPropModel.BoxSkill", "fields": {"type": 2, "count": 3}}]})");
  EXPECT_EQ(Prop::Entity::BirdPropEntity::SkillTemplatePath(14), "Prefabs/Skill/Prop/Prop14Skill");
  struct Row {
    int id;
    bool hasSkill;
  };
  // Number 14 has a file at the path built from its id and 15 has none, which must leave the skill
  // empty rather than fail.
  for (const Row& r : {Row{14, true}, Row{15, false}}) {
    SCOPED_TRACE(r.id);
    engine::GameObject* propTemplate = Template(
        "Prop" + std::to_string(r.id),
        R"([{"class": "Tests.SkillPropModel.RecordingProp", "fields": {"id": )" + std::to_string(r.id) + "}}]");
    auto* prop = engine::Instantiate(propTemplate, Vector3(0, 0, 0), 0)->GetComponent<RecordingProp>();
    // An ASSERT, so a missing skill stops the test before the lines below dereference it.
    ASSERT_EQ(static_cast<bool>(prop->skill), r.hasSkill);
    if (r.hasSkill) {
      // Type 2 and count 3 come from the written file, which shows that the skill was made from
      // that template.
      EXPECT_EQ(prop->skill->type, PropSkillType::Activate);
      EXPECT_EQ(prop->skill->count, 3);
      EXPECT_EQ(prop->skill->transform()->parent(), prop->transform());
    }
  }
}

TEST_F(SkillPropModel, PropWithoutBirdStaysWhereItIs) {
  engine::GameObject* propTemplate =
      Template("Prop", R"([{"class": "Tests.SkillPropModel.RecordingProp", "fields": {"id": 7}}])");
  auto* prop = engine::Instantiate(propTemplate, Vector3(2, 3, 0), 0)->GetComponent<RecordingProp>();
  Frames(5, 0.02);
  EXPECT_EQ(prop->transform()->position(), Vector3(2, 3, 0));
  // Nothing is checked after this call; the test passes if it returns with both the bird and the
  // skill unset.
  prop->DrawBow();  // no skill: nothing to hand over
}

}  // namespace
