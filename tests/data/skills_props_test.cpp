// The shipped skill, prop and projectile templates hold the values the game is tuned to: each
// skill's use type, uses and cool-down, each prop's kind, price and the skill and bullets it
// brings, the projectile behaviours of each bullet, and the class defaults that every pig and
// building skill takes when it is made. A changed value here changes how a level plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Bullet/Entity/Bird/DamageEntity.h"
#include "Scripts/Bullet/Entity/Bird/EggEntity.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Prop/Entity/Prop/BirdProp17Entity.h"
#include "Scripts/Prop/Entity/Prop/BirdProp1Entity.h"
#include "Scripts/Skill/Entity/Bird/BlackBirdSkillEntity.h"
#include "Scripts/Skill/Entity/Bird/BorBirdSkillEntity.h"
#include "Scripts/Skill/Entity/Bird/PinkBirdSkillEntity.h"
#include "Scripts/Skill/Entity/Bird/WhiteBirdSkillEntity.h"
#include "Scripts/Skill/Entity/Prop/Prop14SkillEntity.h"
#include "Scripts/Skill/Entity/Prop/Prop15SkillEntity.h"
#include "Scripts/Skill/Entity/Prop/Prop22SkillEntity.h"
#include "Scripts/Skill/Entity/Prop/Prop24SkillEntity.h"
#include "Scripts/Skill/Entity/Prop/Prop26SkillEntity.h"
#include "Scripts/Skill/Entity/PropSkillEntity.h"
#include "Scripts/Skill/Entity/SkillEntity.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Resources;
using Skill::Entity::PropSkillEntity;
using Skill::Entity::SkillEntity;
using Skill::Enum::PropSkillType;

// A path on disk, joined at compile time from the source directory macro. Only the directory walk
// in TemplatesUnder uses it, so these tests need the source tree to be present when they run.
// Loading goes through Resources with paths relative to this root.
const std::string kAssets = BORRAK_SOURCE_DIR "/assets";

// The class names of the components of `go` whose full name starts with `prefix`, sorted.
std::set<std::string> ClassesOf(const GameObject* go, const std::string& prefix) {
  // A match counts only at position 0, and the prefix is cut off: with "Bullet.Entity.Bird." the
  // class "Bullet.Entity.Bird.DamageEntity" comes out as "DamageEntity". Being a set, it shows two
  // components of one class as a single entry.
  std::set<std::string> out;
  for (auto& c : go->components())
    if (std::string name = c->ClassName(); name.rfind(prefix, 0) == 0) out.insert(name.substr(prefix.size()));
  return out;
}

// The template at `path`, failing the test when it is missing.
GameObject* Load(const std::string& path) {
  GameObject* go = Resources::LoadPrefab(path);
  // An ASSERT can't be used in a function that returns a value, so a missing template is recorded
  // here and null still goes back to the caller. Loops over rows therefore test the result and
  // move on to the next row.
  EXPECT_NE(go, nullptr) << path;
  return go;
}

// Template paths under a folder of the resource root ("Prefabs/Pig"), sorted.
std::set<std::string> TemplatesUnder(const std::string& folder) {
  // Results have the same form as the paths given to Load, so the two can be compared as strings:
  // "<root>/Prefabs/Prop/Prop1.json" becomes "Prefabs/Prop/Prop1", without extension and with
  // forward slashes on every platform. Subfolders are walked too. A folder that does not exist
  // makes the iterator throw, which fails the test.
  std::set<std::string> out;
  for (auto& e : fs::recursive_directory_iterator(kAssets + "/" + folder))
    if (e.is_regular_file() && e.path().extension() == ".json")
      out.insert(fs::relative(e.path(), kAssets).replace_extension().generic_string());
  return out;
}

// Adds nothing to GameTest; it gives these tests a suite name of their own while keeping the
// shared set-up.
class ShippedValuesTest : public testsupport::GameTest {};

// The check runs both ways: each row must find its template with the right values, and at the end
// the folder must hold exactly the templates the rows name.
TEST_F(ShippedValuesTest, PropSkillTemplatesHoldTheirTypeUsesAndCoolDown) {
  struct Row {
    int number;
    PropSkillType type;
    int count;
    float cooldown;
    const char* bullet;  // the template it releases, "" for none
  };
  // The numbers here are the same ones marked true in the skill column of the prop table further
  // down. Adding or removing a prop skill means changing both tables.
  const Row rows[] = {
      {1, PropSkillType::Click, 1, 0, ""},
      {2, PropSkillType::Click, 1, 0, ""},
      {3, PropSkillType::Click, 1, 0, ""},
      {14, PropSkillType::Click, 3, 0.5f, "Prefabs/Bullet/Prop/PropBullet"},
      {15, PropSkillType::Click, 1, 0, "Prefabs/Bullet/Prop/PropDropBullet"},
      {16, PropSkillType::Click, 2, 0.5f, ""},
      {18, PropSkillType::Click, 1, 0, ""},
      {20, PropSkillType::Activate, 1, 1, ""},
      {21, PropSkillType::Click, 1, 0, ""},
      {22, PropSkillType::Click, 3, 0.3f, "Prefabs/Bullet/Prop/PropShotBullet"},
      {24, PropSkillType::Click, 1, 0, ""},
      {26, PropSkillType::Click, 1, 0, "Prefabs/Bullet/Prop/PropRingBullet"},
  };
  std::set<std::string> expected;
  for (const Row& r : rows) {
    // The path comes from the game's own function, not from a literal, so a change in how the game
    // finds a prop's skill is tested along with the files.
    const std::string path = Prop::Entity::BirdPropEntity::SkillTemplatePath(r.number);
    SCOPED_TRACE(path);
    // Recorded before the load, so a row whose template is missing still counts as expected and
    // the folder comparison below reports it as well.
    expected.insert(path);
    GameObject* t = Load(path);
    if (!t) continue;
    // The lookup goes through the base class and accepts any prop skill; the class name check
    // below then pins the exact one, for example "Skill.Entity.Prop.Prop14SkillEntity" for number
    // 14.
    auto* skill = t->GetComponent<PropSkillEntity>();
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(std::string(skill->ClassName()), "Skill.Entity.Prop.Prop" + std::to_string(r.number) + "SkillEntity");
    EXPECT_EQ(skill->type, r.type);
    EXPECT_EQ(skill->count, r.count);
    EXPECT_FLOAT_EQ(skill->cooldown, r.cooldown);
    EXPECT_FALSE(skill->useDefault) << "only pig and building skills take class values";
    EXPECT_FALSE(skill->activate) << "every switch starts off";
    EXPECT_TRUE(skill->useSound);
    // The bullet field belongs to the separate skill classes and is not read through the base, so
    // each class that has one is tried in turn. For the others the pointer stays null, which is
    // what a row with "" expects. A new skill class that releases a bullet needs its own cast
    // here.
    GameObject* bullet = nullptr;
    if (auto* s = dynamic_cast<Skill::Entity::Prop::Prop14SkillEntity*>(skill)) bullet = s->bulletPrefab.get();
    if (auto* s = dynamic_cast<Skill::Entity::Prop::Prop15SkillEntity*>(skill)) bullet = s->bulletPrefab.get();
    if (auto* s = dynamic_cast<Skill::Entity::Prop::Prop22SkillEntity*>(skill)) bullet = s->bulletPrefab.get();
    if (auto* s = dynamic_cast<Skill::Entity::Prop::Prop26SkillEntity*>(skill)) {
      bullet = s->bulletPrefab.get();
      EXPECT_EQ(s->numSpheres, 36);
      EXPECT_FLOAT_EQ(s->radius, 10);
    }
    if (auto* s = dynamic_cast<Skill::Entity::Prop::Prop24SkillEntity*>(skill))
      EXPECT_EQ(s->effectPrefab.get(), Load("Prefabs/Effect/Prop/Dust"));
    // An empty string starts with its terminating zero, so "" selects null. Otherwise the pointers
    // themselves are compared: the skill must refer to the very object that Load returns for that
    // path, so an equal copy would not pass.
    EXPECT_EQ(bullet, *r.bullet ? Load(r.bullet) : nullptr);
  }
  EXPECT_EQ(TemplatesUnder("Prefabs/Skill/Prop"), expected) << "a prop skill template that no row pins";
}

TEST_F(ShippedValuesTest, BirdSkillTemplatesGiveOneUseAndReleaseTheirProjectiles) {
  struct Row {
    const char* colour;
    const char* projectile;  // "" for none
  };
  // The colour builds both the path and the class name: "Black" gives
  // "Prefabs/Skill/Bird/BlackBirdSkill" and "Skill.Entity.Bird.BlackBirdSkillEntity". The folder
  // is not compared with the rows in this test; BorBirdSkill also lives there and has its own test
  // below.
  const Row rows[] = {{"Black", "Prefabs/Bullet/Bird/Boom"},
                      {"Blue", ""},
                      {"Green", ""},
                      {"Orange", ""},
                      {"Pink", "Prefabs/Bullet/Bird/Bubble"},
                      {"White", "Prefabs/Bullet/Bird/Egg"},
                      {"Yellow", ""}};
  for (const Row& r : rows) {
    const std::string path = std::string("Prefabs/Skill/Bird/") + r.colour + "BirdSkill";
    SCOPED_TRACE(path);
    GameObject* t = Load(path);
    if (!t) continue;
    auto* skill = t->GetComponent<SkillEntity>();
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(std::string(skill->ClassName()), std::string("Skill.Entity.Bird.") + r.colour + "BirdSkillEntity");
    EXPECT_EQ(skill->count, 1);
    EXPECT_FLOAT_EQ(skill->cooldown, 0);
    EXPECT_FALSE(skill->useDefault);
    EXPECT_TRUE(skill->useSound);
    // Each of the three classes names its projectile field differently, so there is one cast for
    // each; the other colours leave this null to match their "" rows.
    GameObject* projectile = nullptr;
    if (auto* s = dynamic_cast<Skill::Entity::Bird::BlackBirdSkillEntity*>(skill)) projectile = s->boomPrefab.get();
    if (auto* s = dynamic_cast<Skill::Entity::Bird::PinkBirdSkillEntity*>(skill)) projectile = s->bulletPrefab.get();
    if (auto* s = dynamic_cast<Skill::Entity::Bird::WhiteBirdSkillEntity*>(skill)) projectile = s->eggPrefab.get();
    EXPECT_EQ(projectile, *r.projectile ? Load(r.projectile) : nullptr);
  }
}

TEST_F(ShippedValuesTest, PropsHoldTheirKindPriceAndSkill) {
  struct Row {
    int id;
    const char* kind;  // class in Prop.Entity.Prop
    float price;
    bool skill;  // a skill template of its number exists and the made prop carries it
  };
  // Ids run from 1 to 26 without a gap. Every BirdPropDefaultEntity row has a skill, while of the
  // props with a class of their own only 1, 2 and 3 do.
  const Row rows[] = {
      {1, "BirdProp1Entity", 20, true},        {2, "BirdProp2Entity", 10, true},
      {3, "BirdProp3Entity", 15, true},        {4, "BirdProp4Entity", 25, false},
      {5, "BirdProp5Entity", 30, false},       {6, "BirdProp6Entity", 12, false},
      {7, "BirdProp7Entity", 8, false},        {8, "BirdProp8Entity", 10, false},
      {9, "BirdProp9Entity", 10, false},       {10, "BirdProp10Entity", 5, false},
      {11, "BirdProp11Entity", 18, false},     {12, "BirdProp12Entity", 6, false},
      {13, "BirdProp13Entity", 0, false},      {14, "BirdPropDefaultEntity", 8, true},
      {15, "BirdPropDefaultEntity", 22, true}, {16, "BirdPropDefaultEntity", 2.5f, true},
      {17, "BirdProp17Entity", 14, false},     {18, "BirdPropDefaultEntity", 9, true},
      {19, "BirdProp19Entity", 50, false},     {20, "BirdPropDefaultEntity", 30, true},
      {21, "BirdPropDefaultEntity", 16, true}, {22, "BirdPropDefaultEntity", 12, true},
      {23, "BirdProp23Entity", 0, false},      {24, "BirdPropDefaultEntity", 40, true},
      {25, "BirdProp25Entity", 20, false},     {26, "BirdPropDefaultEntity", 45, true},
  };
  std::set<std::string> expected;
  for (const Row& r : rows) {
    const std::string path = "Prefabs/Prop/Prop" + std::to_string(r.id);
    SCOPED_TRACE(path);
    expected.insert(path);
    GameObject* t = Load(path);
    if (!t) continue;
    auto* prop = t->GetComponent<Prop::Entity::BirdPropEntity>();
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(std::string(prop->ClassName()), std::string("Prop.Entity.Prop.") + r.kind);
    EXPECT_EQ(prop->id, r.id);
    EXPECT_FLOAT_EQ(prop->price, r.price);
    // Only the presence of a name is pinned; its wording can change without touching this test.
    EXPECT_FALSE(prop->name.empty());
    EXPECT_TRUE(prop->defaultSound);
    EXPECT_FALSE(prop->skill) << "the skill comes from the prop's number, not the template";
    // The skill is looked for on a made copy because the template holds none. No frame runs
    // between this call and the checks, so the skill must already be attached when Instantiate
    // returns.
    GameObject* made = engine::Instantiate(t, engine::Vector3(0, 0, 0), 0);
    auto* live = made->GetComponent<Prop::Entity::BirdPropEntity>();
    PropSkillEntity* skill = live->skill.get();
    // Checked in both directions: prop 14 must carry a skill, and prop 17 must carry none.
    EXPECT_EQ(skill != nullptr, r.skill);
    if (skill) {
      EXPECT_EQ(std::string(skill->ClassName()), "Skill.Entity.Prop.Prop" + std::to_string(r.id) + "SkillEntity");
      EXPECT_EQ(skill->transform()->parent(), made->transform()) << "a child of its prop";
    }
    // The checks on the copy are all EXPECTs, so this line is reached even when one fails and the
    // copy does not stay behind for the next row. Neither live nor skill may be used after it.
    engine::Destroy(made);
  }
  EXPECT_EQ(TemplatesUnder("Prefabs/Prop"), expected) << "a prop template that no row pins";

  // The props that bring their own objects.
  auto* bomb = dynamic_cast<Prop::Entity::Prop::BirdProp1Entity*>(
      Load("Prefabs/Prop/Prop1")->GetComponent<Prop::Entity::BirdPropEntity>());
  ASSERT_NE(bomb, nullptr);
  // The same Boom template is pinned for the black bird's skill, so an edit to it reaches both.
  EXPECT_EQ(bomb->boomPrefab.get(), Load("Prefabs/Bullet/Bird/Boom"));
  EXPECT_EQ(bomb->boomEffectPrefab.get(), Load("Prefabs/Effect/Prop/Blast"));
  auto* termites = dynamic_cast<Prop::Entity::Prop::BirdProp17Entity*>(
      Load("Prefabs/Prop/Prop17")->GetComponent<Prop::Entity::BirdPropEntity>());
  ASSERT_NE(termites, nullptr);
  EXPECT_EQ(termites->effectPrefab.get(), Load("Prefabs/Effect/Prop/Sparkle"));
}

// The character fires its bird skill's stones from where it stands, on its way to the pig: were
// they to meet it, the first stone would knock it out (60 health on most levels) and the pig
// would never be struck. They still meet what they are fired at.
TEST_F(ShippedValuesTest, TheCharactersShotsPassThroughTheCharacter) {
  auto* skill = Load("Prefabs/Skill/Bird/BorBirdSkill")->GetComponent<Skill::Entity::Bird::BorBirdSkillEntity>();
  ASSERT_NE(skill, nullptr);
  ASSERT_NE(skill->bulletPrefab.get(), nullptr);
  // The layer is read from the bullet the skill really refers to, not written here by name, so
  // moving that template to another layer is put to the test.
  const int shot = skill->bulletPrefab.get()->layer();
  EXPECT_FALSE(engine::Layers::Collides(shot, engine::Layers::NameToLayer("Borrak")));
  EXPECT_FALSE(engine::Layers::Collides(shot, engine::Layers::NameToLayer("IdleBird")));
  for (const char* other : {"Pig", "Building", "Ground", "Bird"})
    EXPECT_TRUE(engine::Layers::Collides(shot, engine::Layers::NameToLayer(other))) << "the shots miss " << other;
}

TEST_F(ShippedValuesTest, BulletTemplatesCarryTheirProjectileBehaviours) {
  struct Row {
    const char* path;
    std::set<std::string> behaviours;  // classes in Bullet.Entity.Bird
    float damage;                      // of its DamageEntity, 0 when it has none
  };
  // The behaviours must match exactly, so an extra class fails just as a missing one does.
  // Components outside Bullet.Entity.Bird are not listed. The set also tells a bullet without a
  // DamageEntity from one whose damage is 0, which the number alone can't.
  const Row rows[] = {
      {"Prefabs/Bullet/Bird/Boom", {"BoomEntity"}, 0},
      {"Prefabs/Bullet/Bird/Bubble", {"PinkBoomEntity"}, 0},
      {"Prefabs/Bullet/Bird/Bullet", {"CollisionSoundEntity", "DamageEntity"}, 20},
      {"Prefabs/Bullet/Bird/Egg", {"EggEntity"}, 0},
      {"Prefabs/Bullet/Bird/EggBoom", {"BoomEntity"}, 0},
      {"Prefabs/Bullet/Bird/Stone", {"BorBoomEntity", "CollisionSoundEntity"}, 0},
      {"Prefabs/Bullet/Bird/TraceBullet", {"DamageEntity", "TraceBirdEntity"}, 20},
      {"Prefabs/Bullet/Prop/PropBullet", {"DamageEntity"}, 60},
      {"Prefabs/Bullet/Prop/PropDropBullet", {"DamageEntity"}, 40},
      {"Prefabs/Bullet/Prop/PropRingBullet", {"DamageEntity"}, 20},
      {"Prefabs/Bullet/Prop/PropShotBullet", {"DamageEntity"}, 60},
  };
  std::set<std::string> expected;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.path);
    expected.insert(r.path);
    GameObject* t = Load(r.path);
    if (!t) continue;
    EXPECT_EQ(ClassesOf(t, "Bullet.Entity.Bird."), r.behaviours);
    auto* damage = t->GetComponent<Bullet::Entity::Bird::DamageEntity>();
    EXPECT_FLOAT_EQ(damage ? damage->damage : 0, r.damage);
    if (damage) EXPECT_TRUE(damage->isDestroy) << "a bullet goes when it hits";
    // Skills set their bullets' velocity, and a blast meets still bodies only through its own.
    EXPECT_NE(t->GetComponent<engine::Rigidbody2D>(), nullptr);
  }
  // The egg's blast is a second template: Egg carries EggEntity, which refers to EggBoom, and that
  // one carries the BoomEntity.
  auto* egg = Load("Prefabs/Bullet/Bird/Egg")->GetComponent<Bullet::Entity::Bird::EggEntity>();
  ASSERT_NE(egg, nullptr);
  EXPECT_EQ(egg->eggBoomPrefab.get(), Load("Prefabs/Bullet/Bird/EggBoom"));
  EXPECT_EQ(TemplatesUnder("Prefabs/Bullet"), expected) << "a bullet template that no row pins";
}

// A pig or building skill made from a shipped template takes its class's name, uses and
// cool-down; one that missed them would be made with no use at all and never fire.
TEST_F(ShippedValuesTest, PigAndBuildingSkillsAreMadeWithTheirClassDefaults) {
  struct Defaults {
    const char* name;
    int count;
    float cooldown;
  };
  // Keyed by full class name because display names repeat: a pig skill and a building skill share
  // "跳跃", for example. Names are compared as exact text, so this file's encoding must match that
  // of the class defaults.
  const std::map<std::string, Defaults> byClass = {
      {"Skill.Entity.Pig.PigSkill1Jump", {"跳跃", 1, 0}},
      {"Skill.Entity.Pig.PigSkill2Back", {"后撤步", 1, 0}},
      {"Skill.Entity.Pig.PigSkill3MoveHome", {"偷家", 1, 0}},
      {"Skill.Entity.Pig.PigSkill4SpeedDown", {"减速", -1, 1}},
      {"Skill.Entity.Pig.PigSkill5Divide", {"分裂", 1, 0}},
      {"Skill.Entity.Pig.PigSkill6HealthUp", {"回血", 1, 0}},
      {"Skill.Entity.Pig.PigSkill7Damage", {"伤害", 1, 0}},
      {"Skill.Entity.Pig.PigSkill8Trace", {"追踪", 1, 0}},
      {"Skill.Entity.Building.BuildingSkill1Jump", {"跳跃", 1, 0}},
      {"Skill.Entity.Building.BuildingSkill2Elastic", {"反弹", -1, 0}},
      {"Skill.Entity.Building.BuildingSkill3Trace", {"追踪", 1, 0}},
      {"Skill.Entity.Building.BuildingSkill4Flick", {"弹开", -1, 0}},
      {"Skill.Entity.Building.BuildingSkill5YellowMedal", {"飞镖黄奖牌", -1, 1}},
      {"Skill.Entity.Building.BuildingSkill6SpeedDown", {"减速", -1, 1}},
  };
  std::set<std::string> seen;
  std::set<std::string> paths = TemplatesUnder("Prefabs/Pig");
  // Moves the building paths into the pig set, so one loop covers both folders.
  paths.merge(TemplatesUnder("Prefabs/Building"));
  for (const std::string& path : paths) {
    GameObject* t = Load(path);
    if (!t) continue;
    // The values are read from a made copy, since the class defaults are taken when the skill is
    // made and the template need not show them.
    GameObject* made = engine::Instantiate(t, engine::Vector3(500, 500, 0), 0);
    for (auto* skill : made->GetComponentsInChildren<SkillEntity>(true)) {
      const std::string cls = skill->ClassName();
      SCOPED_TRACE(path + ": " + cls);
      auto it = byClass.find(cls);
      // Must stay an ASSERT: the lines below read through the iterator, which is not valid at the
      // end of the map.
      ASSERT_NE(it, byClass.end()) << "a skill class that no row knows";
      // Added only after the class was found in the table, so this set can't hold anything the
      // table lacks. That is why comparing the two sizes at the end is enough to show that all 14
      // classes were met.
      seen.insert(cls);
      EXPECT_EQ(skill->name, it->second.name);
      EXPECT_EQ(skill->count, it->second.count);
      EXPECT_FLOAT_EQ(skill->cooldown, it->second.cooldown);
      EXPECT_TRUE(skill->useSound);
    }
    engine::Destroy(made);
  }
  EXPECT_EQ(seen.size(), byClass.size()) << "every skill class is carried by some shipped body";
}

}  // namespace
