// The shipped level data: the scenes, the level layouts and the object templates load through the
// real loaders without a single error line; the layouts hold every object the level set-up looks
// for by name; the template folders key their templates by unique ids; every picture, sound and
// template they name exists; and every shipped level starts and comes to rest without a body
// getting hurt.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Audio/Manager/AudioManager.h"
#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Game/CommandLineStart.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Level/Entity/Score/ScoreEffectEntity.h"
#include "Scripts/Level/Entity/Score/ScoreEntity.h"
#include "Scripts/Level/Entity/Wave/WaveEntity.h"
#include "Scripts/Level/Manager/LevelInitialManager.h"
#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Level/Static/CameraManager.h"
#include "Scripts/Level/Static/LevelCommonManager.h"
#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Controller/BirdEdgeController.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Skill/Entity/SkillEntity.h"
#include "engine/app/Systems.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Layers.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StageCamera.h"
#include "game_fixture.h"
#include "shipped_levels.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ShippedLevels;
using json = nlohmann::ordered_json;
using engine::GameObject;
using engine::Transform;
using Level::Manager::LevelInitialManager;
using Level::Static::LevelCommonStatic;
using Prop::Manager::LevelAssetManager;

const std::string kAssets = BORRAK_SOURCE_DIR "/assets";

json ReadJson(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return json::parse(ss.str());
}

// Every template file under the resource root, as resource paths ("Prefabs/Bird/Red").
std::vector<std::string> AllTemplatePaths() {
  std::vector<std::string> out;
  for (auto& e : fs::recursive_directory_iterator(kAssets + "/Prefabs")) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    std::string rel = fs::relative(e.path(), kAssets).replace_extension().generic_string();
    out.push_back(rel);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string LayoutPath(int area, int level) {
  return "Prefabs/Area/Area" + std::to_string(area) + "/Level" + std::to_string(level);
}

// Calls fn for every object of a tree, parent first.
void Walk(GameObject* go, const std::function<void(GameObject*)>& fn) {
  fn(go);
  for (Transform* c : go->transform()->children()) Walk(c->gameObject(), fn);
}

GameObject* Child(GameObject* go, const std::string& path) {
  Transform* t = go ? go->transform()->Find(path) : nullptr;
  return t ? t->gameObject() : nullptr;
}

class LevelDataTest : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();  // the program's subsystems installed (physics, drawing, cameras, sound) and the game's classes
  }

  std::vector<std::string> Errors() const { return log.Lines(engine::LogLevel::Error); }

  void ExpectNoErrors(const std::string& what) {
    auto errors = Errors();
    EXPECT_TRUE(errors.empty()) << what << " logged: " << ::testing::PrintToString(errors);
    logLines.clear();
  }

  // The root objects of the world now.
  std::vector<GameObject*> Roots() const {
    std::vector<GameObject*> out;
    for (auto& go : engine::World::Get().objects())
      if (!go->destroyed() && !go->transform()->parent()) out.push_back(go.get());
    return out;
  }
};

// ---------------------------------------------------------------- files and references

TEST_F(LevelDataTest, EveryTemplateLoadsWithoutAnError) {
  auto paths = AllTemplatePaths();
  ASSERT_FALSE(paths.empty());
  for (const auto& path : paths) {
    EXPECT_NE(engine::Resources::LoadPrefab(path), nullptr) << path;
    ExpectNoErrors(path);
  }
}

// Every resource path a shipped file names exists: pictures, sounds, templates, and the first
// frame of every animation found by prefix.
TEST_F(LevelDataTest, EveryNamedPictureSoundAndTemplateExists) {
  std::vector<std::string> files;
  for (auto& e : fs::recursive_directory_iterator(kAssets + "/Prefabs"))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path().string());
  for (const char* scene : {"Level", "LevelTest", "Title", "BuffExample", "DevProbes"})
    files.push_back(kAssets + "/Scenes/" + scene + ".json");

  const std::map<std::string, std::vector<std::string>> kinds = {
      {"Sprites/", {".png"}}, {"Audio/", {".wav", ".ogg"}}, {"Prefabs/", {".json"}}};
  int checked = 0;
  // `children` holds the names of the children of the object being visited: an animation path
  // with "{name}" stands for each of them.
  std::function<void(const json&, const std::string&, const std::string&, const std::vector<std::string>&)> visit =
      [&](const json& j, const std::string& key, const std::string& file, const std::vector<std::string>& children) {
        if (j.is_object()) {
          std::vector<std::string> own = children;
          if (j.contains("components") && j.contains("children") && j["children"].is_array()) {
            own.clear();
            for (const auto& c : j["children"])
              if (c.is_object() && c.contains("name") && c["name"].is_string()) own.push_back(c["name"]);
          }
          for (auto it = j.begin(); it != j.end(); ++it) visit(it.value(), it.key(), file, own);
        } else if (j.is_array()) {
          for (auto& x : j) visit(x, key, file, children);
        } else if (j.is_string()) {
          std::string s = j.get<std::string>();
          for (auto& [prefix, exts] : kinds) {
            if (s.rfind(prefix, 0) != 0) continue;
            // An animation state's "path" names its frames by prefix: the first frame must exist.
            std::vector<std::string> paths = {key == "path" ? s + "_0" : s};
            if (const size_t at = s.find("{name}"); key == "path" && at != std::string::npos) {
              paths.clear();
              for (const auto& child : children) paths.push_back(s.substr(0, at) + child + s.substr(at + 6) + "_0");
              EXPECT_FALSE(paths.empty())
                  << fs::relative(file, kAssets).generic_string() << ": '" << s << "' on an object without children";
            }
            for (const auto& path : paths)
              EXPECT_FALSE(engine::Resources::FindFile(path, exts).empty())
                  << fs::relative(file, kAssets).generic_string() << ": '" << path << "' names nothing";
            ++checked;
          }
        }
      };
  for (const auto& f : files) visit(ReadJson(f), "", f, {});
  EXPECT_GT(checked, 100);
}

// ---------------------------------------------------------------- template folders

TEST_F(LevelDataTest, TemplateFoldersKeyTheirTemplatesByUniqueIds) {
  using Building::Enum::BuildingType;
  struct Folder {
    std::string path;
    std::function<int(GameObject*)> id;  // -1: the template lacks its kind's component
    bool mayBeEmpty;
  };
  auto bodyId = [](auto* c) { return c ? c->id : -1; };
  std::vector<Folder> folders = {
      {"Prefabs/Bird", [&](GameObject* t) { return bodyId(t->GetComponent<Prop::Entity::BirdEntity>()); }, false},
      {"Prefabs/Pig", [&](GameObject* t) { return bodyId(t->GetComponent<Pig::Entity::PigEntity>()); }, false},
      {"Prefabs/Prop", [&](GameObject* t) { return bodyId(t->GetComponent<Prop::Entity::BirdPropEntity>()); }, true},
  };
  for (const char* type : {"Default", "Wooden", "Stone", "Glass", "ExplosionProof", "Flight"})
    folders.push_back({std::string("Prefabs/Building/") + type,
                       [&](GameObject* t) { return bodyId(t->GetComponent<Building::Entity::BuildingEntity>()); },
                       false});

  for (const auto& folder : folders) {
    auto templates = engine::Resources::LoadAllPrefabs(folder.path);
    if (!folder.mayBeEmpty) EXPECT_FALSE(templates.empty()) << folder.path;
    std::set<int> seen;
    for (GameObject* t : templates) {
      int id = folder.id(t);
      EXPECT_GE(id, 0) << folder.path << "/" << t->name << " lacks the component of its kind";
      EXPECT_NE(id, 0) << folder.path << "/" << t->name << " would not be registered";
      EXPECT_TRUE(seen.insert(id).second) << folder.path << "/" << t->name << ": id " << id << " used twice";
    }
  }
  ExpectNoErrors("the template folders");

  // The registry takes every template in: none is dropped for a clash or an id of 0.
  LevelCommonStatic::InitData();
  ExpectNoErrors("the template registry");
  EXPECT_EQ(LevelCommonStatic::birdPrefabDic.size(), engine::Resources::LoadAllPrefabs("Prefabs/Bird").size());
  EXPECT_EQ(LevelCommonStatic::pigPrefabDic.size(), engine::Resources::LoadAllPrefabs("Prefabs/Pig").size());
  EXPECT_EQ(LevelCommonStatic::buildingPrefabDic.size(), 6u);
}

// Bodies: four health looks, full health first; pigs and buildings pay a score with its picture,
// birds pay none; a building's material is its folder's; birds wait on the layer that meets the
// ground only, with the tag projectiles look for.
TEST_F(LevelDataTest, BodyTemplatesCarryTheirLooksScoresAndMaterials) {
  using Level::Entity::Score::BaseBody;
  auto checkLooks = [](BaseBody* body, const std::string& where) {
    ASSERT_EQ(body->imgList.size(), 4u) << where;
    for (size_t i = 0; i < 4; ++i) {
      ASSERT_TRUE(body->imgList[i]) << where;
      EXPECT_EQ(body->imgList[i]->resourcePath.substr(body->imgList[i]->resourcePath.size() - 3),
                "_h" + std::to_string(i))
          << where << ": look " << i;
    }
    EXPECT_GT(body->maxHealth, 0) << where;
    EXPECT_NE(body->gameObject()->GetComponent<engine::SpriteRenderer>(), nullptr) << where;
    EXPECT_NE(body->gameObject()->GetComponent<engine::Rigidbody2D>(), nullptr) << where;
  };
  auto checkScore = [](BaseBody* body, const std::string& where) {
    ASSERT_TRUE(body->score) << where << " pays no score";
    EXPECT_GT(body->score->value, 0) << where;
    ASSERT_TRUE(body->score->img) << where;
    EXPECT_EQ(body->score->img->resourcePath, "Sprites/Score/" + std::to_string(static_cast<int>(body->score->value)))
        << where;
  };

  for (GameObject* t : engine::Resources::LoadAllPrefabs("Prefabs/Bird")) {
    auto* bird = t->GetComponent<Prop::Entity::BirdEntity>();
    ASSERT_NE(bird, nullptr) << t->name;
    checkLooks(bird, "Prefabs/Bird/" + t->name);
    EXPECT_FALSE(bird->score) << t->name;
    EXPECT_GT(bird->speed, 0) << t->name;
    EXPECT_EQ(t->tag, "Bird");
    EXPECT_EQ(t->layer(), 9) << t->name;
  }
  int bosses = 0;
  for (GameObject* t : engine::Resources::LoadAllPrefabs("Prefabs/Pig")) {
    auto* pig = t->GetComponent<Pig::Entity::PigEntity>();
    ASSERT_NE(pig, nullptr) << t->name;
    checkLooks(pig, "Prefabs/Pig/" + t->name);
    checkScore(pig, "Prefabs/Pig/" + t->name);
    bosses += pig->isBoss;
    EXPECT_NE(t->name, "Pig") << "a pig template named like the level's pig root";
  }
  EXPECT_GE(bosses, 1);
  for (int type = 0; type <= 5; ++type) {
    std::string folder = std::string("Prefabs/Building/") +
                         Building::Enum::BuildingTypeName(static_cast<Building::Enum::BuildingType>(type));
    for (GameObject* t : engine::Resources::LoadAllPrefabs(folder)) {
      auto* building = t->GetComponent<Building::Entity::BuildingEntity>();
      ASSERT_NE(building, nullptr) << folder << "/" << t->name;
      checkLooks(building, folder + "/" + t->name);
      checkScore(building, folder + "/" + t->name);
      EXPECT_EQ(building->buildingTypeIndex, type) << folder << "/" << t->name;
    }
  }

  // Waiting birds meet the ground and nothing else of the level; the flying bird meets it all.
  const int idle = 9, flying = 8;
  EXPECT_EQ(engine::Layers::NameToLayer("Bird"), flying);
  EXPECT_TRUE(engine::Layers::IsTag("Bird"));
  for (const char* other : {"Default", "Bird", "IdleBird", "Pig", "Building", "Borrak", "Edge", "CameraBounds"})
    EXPECT_FALSE(engine::Layers::Collides(idle, engine::Layers::NameToLayer(other))) << "idle bird meets " << other;
  EXPECT_TRUE(engine::Layers::Collides(idle, engine::Layers::NameToLayer("Ground")));
  for (const char* other : {"Default", "Bird", "Pig", "Building", "Borrak", "Ground", "Edge"})
    EXPECT_TRUE(engine::Layers::Collides(flying, engine::Layers::NameToLayer(other))) << "flying bird misses " << other;
  for (int l = 0; l < 32; ++l)
    EXPECT_FALSE(engine::Layers::Collides(engine::Layers::NameToLayer("CameraBounds"), l))
        << "camera bounds meet " << l;
  ExpectNoErrors("the body templates");
}

// A building with a skill shows which one: the blocks of each building skill have pictures of their
// own (every look), shared with no plain building and no block of another skill.
TEST_F(LevelDataTest, EachBuildingSkillHasPicturesOfItsOwn) {
  std::map<std::string, std::set<std::string>> bySkill;  // skill class ("" for none) -> pictures
  for (const auto& path : AllTemplatePaths()) {
    if (path.rfind("Prefabs/Building/", 0) != 0) continue;
    json t = ReadJson(kAssets + "/" + path + ".json");
    std::string skill;
    std::vector<std::string> pictures;
    for (auto& c : t.value("components", json::array())) {
      const std::string cls = c.value("class", "");
      if (cls.rfind("Skill.Entity.Building.", 0) == 0) skill = cls;
      const json fields = c.value("fields", json::object());
      if (cls == "SpriteRenderer" && fields.contains("sprite")) pictures.push_back(fields["sprite"]);
      if (cls == "Building.Entity.BuildingEntity")
        for (auto& look : fields.value("imgList", json::array())) pictures.push_back(look);
    }
    ASSERT_FALSE(pictures.empty()) << path;
    bySkill[skill].insert(pictures.begin(), pictures.end());
  }
  ASSERT_GE(bySkill.size(), 6u) << "plain buildings and the five building skills, at least";
  for (auto a = bySkill.begin(); a != bySkill.end(); ++a)
    for (auto b = std::next(a); b != bySkill.end(); ++b)
      for (const auto& picture : a->second)
        EXPECT_FALSE(b->second.count(picture))
            << picture << " is worn by \"" << a->first << "\" and \"" << b->first << "\" (\"\" is no skill)";
}

// The level's shared effects go by themselves: the smoke when its puff has played, the score
// picture after its two seconds.
TEST_F(LevelDataTest, EffectTemplatesRemoveThemselves) {
  for (const char* path : {"Prefabs/Effect/Smoke", "Prefabs/Effect/ScoreEffect"}) {
    GameObject* effect = engine::Instantiate(engine::Resources::LoadPrefab(path), {0, 0, 0}, 0.0f);
    ASSERT_NE(effect, nullptr) << path;
    engine::Ref<GameObject> alive = effect;
    Frames(15);
    EXPECT_TRUE(alive) << path << " went at once";
    Frames(165);
    EXPECT_FALSE(alive) << path << " is still there after three seconds";
  }
  ExpectNoErrors("the effects");
}

// ---------------------------------------------------------------- layouts

// What the level set-up finds by name, checked on the template of every shipped layout and on the
// test level of the developers' scene.
void CheckLayoutNames(GameObject* layout, const std::string& where) {
  ASSERT_NE(layout, nullptr) << where;
  auto* init = layout->GetComponent<LevelInitialManager>();
  ASSERT_NE(init, nullptr) << where << " has no set-up component";
  for (const char* p : {"Slingshot/Position/CenterPosition", "Slingshot/Position/LeftPosition",
                        "Slingshot/Position/RightPosition", "Slingshot/Position/CameraCenterPosition"})
    EXPECT_NE(Child(layout, p), nullptr) << where << " lacks " << p;
  GameObject* boundary = Child(layout, "Background/CameraBoundary");
  ASSERT_NE(boundary, nullptr) << where;
  EXPECT_NE(boundary->GetComponent<engine::PolygonCollider2D>(), nullptr) << where;
  EXPECT_EQ(boundary->layer(), engine::Layers::NameToLayer("CameraBounds")) << where;

  // The roots, directly under the layout, the pig root before the waves (the level's "Pig" is the
  // first active object of that name, and the waves' pig groups share it).
  std::vector<std::string> order;
  for (Transform* c : layout->transform()->children()) order.push_back(c->gameObject()->name);
  auto at = [&](const std::string& n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
  for (const char* root : {"Slingshot", "Background", "building", "Pig", "Wave"})
    EXPECT_EQ(std::count(order.begin(), order.end(), root), 1) << where << ": root '" << root << "'";
  EXPECT_LT(at("Pig"), at("Wave")) << where;

  GameObject* waveRoot = Child(layout, "Wave");
  ASSERT_NE(waveRoot, nullptr);
  size_t waves = 0;
  while (GameObject* w = Child(waveRoot, "Wave" + std::to_string(waves + 1))) {
    EXPECT_NE(w->GetComponent<Level::Entity::Wave::WaveEntity>(), nullptr) << where << ": " << w->name;
    EXPECT_NE(Child(w, "Building"), nullptr) << where << ": " << w->name;
    EXPECT_NE(Child(w, "Pig"), nullptr) << where << ": " << w->name;
    ++waves;
  }
  EXPECT_GE(waves, 1u) << where;
  EXPECT_EQ(waveRoot->transform()->children().size(), waves) << where << ": a wave the search never reaches";

  // Nothing else is named like a root the set-up searches for; the ground and the level edge are there.
  int pigGroups = 0, grounds = 0, edges = 0;
  Walk(layout, [&](GameObject* go) {
    if (go->name == "Pig") ++pigGroups;
    for (const char* n : {"Slingshot", "Background", "building", "Wave"})
      if (go->name == n) EXPECT_EQ(go->transform()->parent(), layout->transform()) << where << ": another " << n;
    if (go->tag == "Ground" && go->GetComponent<engine::Collider2D>()) ++grounds;
    if (go->GetComponent<Prop::Controller::BirdEdgeController>() && go->GetComponent<engine::Collider2D>()) ++edges;
  });
  EXPECT_EQ(pigGroups, 1 + static_cast<int>(waves)) << where;
  EXPECT_GE(grounds, 1) << where << " has no ground";
  EXPECT_EQ(edges, 1) << where << " has no level edge";
}

TEST_F(LevelDataTest, EveryShippedLevelHasALayoutWithTheNamedObjects) {
  auto levels = ShippedLevels();
  ASSERT_GE(levels.size(), 6u);
  for (auto [area, level] : levels) {
    std::string path = LayoutPath(area, level);
    CheckLayoutNames(engine::Resources::LoadPrefab(path), path);
    ExpectNoErrors(path);
  }
}

// The stage every layout repeats comes from the shared templates, so a fix to one of them reaches
// every level (a layout that copies the stage in would silently keep the old one).
TEST_F(LevelDataTest, EveryShippedLayoutNamesTheSharedStage) {
  for (auto [area, level] : ShippedLevels()) {
    std::string path = LayoutPath(area, level);
    json doc = ReadJson(kAssets + "/" + path + ".json");
    std::vector<std::string> named;
    std::string boundary;
    for (auto& c : doc.value("children", json::array())) {
      if (!c.contains("prefab")) continue;
      named.push_back(c["prefab"].get<std::string>());
      for (auto& k : c.value("children", json::array())) boundary += k.value("prefab", "");
    }
    auto names = [&](const std::string& t) { return std::count(named.begin(), named.end(), t) == 1; };
    EXPECT_TRUE(names("Prefabs/Stage/Background") != names("Prefabs/Stage/DesertBackground")) << path;
    for (const char* t : {"Prefabs/Stage/Ground", "Prefabs/Stage/LevelEdge", "Prefabs/Stage/Slingshot"})
      EXPECT_TRUE(names(t)) << path << " does not name " << t;
    EXPECT_EQ(boundary, "Prefabs/Stage/CameraBoundary") << path;
  }
}

// Fair to play from the slingshot: no pull within the pull range puts a bird into the ground (the
// lowest point the held bird reaches, its radius below the pull range under the slingshot centre,
// stays above the top of every ground the layout has), and a layout whose slingshot stands left of
// all its pigs keeps the waiting birds on the slingshot's side (they would stand between the
// slingshot and the pigs, facing away from them).
TEST_F(LevelDataTest, EveryShippedLayoutIsFairFromTheSlingshot) {
  for (auto [area, level] : ShippedLevels()) {
    std::string where = LayoutPath(area, level);
    GameObject* layout = engine::Resources::LoadPrefab(where);
    ASSERT_NE(layout, nullptr) << where;
    auto* init = layout->GetComponent<LevelInitialManager>();
    GameObject* centre = Child(layout, "Slingshot/Position/CenterPosition");
    ASSERT_TRUE(init && centre) << where;
    const engine::Vector3 c = centre->transform()->position();

    // The largest bird the level hands out, at the start or with a wave.
    std::vector<GameObject*> birds;
    for (auto& t : init->initBirdPrefabList) birds.push_back(t.get());
    float birdRadius = 0;
    std::vector<float> pigX;
    float groundTop = -1e9f;
    Walk(layout, [&](GameObject* go) {
      if (auto* wave = go->GetComponent<Level::Entity::Wave::WaveEntity>())
        for (auto& t : wave->addBirdPrefabList) birds.push_back(t.get());
      if (go->GetComponent<Pig::Entity::PigEntity>()) pigX.push_back(go->transform()->position().x);
      if (go->tag != "Ground") return;
      if (auto* box = go->GetComponent<engine::BoxCollider2D>()) {
        const float sy = go->transform()->lossyScale().y;
        groundTop = std::max(groundTop, go->transform()->position().y + (box->offset().y + box->size().y / 2) * sy);
      }
    });
    for (GameObject* t : birds) {
      ASSERT_NE(t, nullptr) << where;
      auto* circle = t->GetComponent<engine::CircleCollider2D>();
      ASSERT_NE(circle, nullptr) << where << ": " << t->name;
      birdRadius = std::max(birdRadius, circle->radius() * t->transform()->lossyScale().x);
    }
    ASSERT_GT(birdRadius, 0) << where;
    ASSERT_GT(groundTop, -1e8f) << where << " has no ground box";
    const float lowest = c.y - init->birdSlingshotMaxDistance - birdRadius;
    EXPECT_GT(lowest, groundTop) << where << ": a full pull straight down puts the bird " << groundTop - lowest
                                 << " into the ground (slingshot centre at " << c.y << ")";

    ASSERT_FALSE(pigX.empty()) << where;
    if (c.x < *std::min_element(pigX.begin(), pigX.end())) {
      EXPECT_FALSE(init->isInitRight) << where << ": the birds wait between the slingshot and the pigs";
    }
  }
  ExpectNoErrors("the layouts");
}

// What a level hands the player to learn: its bird kinds, its props, and the skills of its pigs and
// buildings (the yellow medal is a building skill), from the layout's lists and bodies.
std::set<std::string> LevelFeatures(GameObject* layout) {
  std::set<std::string> out;
  auto addBird = [&](GameObject* t) {
    if (auto* bird = t ? t->GetComponent<Prop::Entity::BirdEntity>() : nullptr)
      out.insert("bird " + std::to_string(bird->id) + " " + bird->name);
  };
  if (auto* init = layout->GetComponent<LevelInitialManager>()) {
    for (auto& t : init->initBirdPrefabList) addBird(t.get());
    for (auto& t : init->initPropPrefabList)
      if (t.get()) out.insert("prop " + t.get()->name);
  }
  Walk(layout, [&](GameObject* go) {
    if (auto* wave = go->GetComponent<Level::Entity::Wave::WaveEntity>())
      for (auto& t : wave->addBirdPrefabList) addBird(t.get());
    for (auto* skill : go->GetComponents<Skill::Entity::SkillEntity>()) out.insert(skill->ClassName());
  });
  return out;
}

// Each level brings something to learn that the one before it did not have: a bird kind, a prop,
// a pig or building skill or the medal. The early levels listed here teach the stage itself with
// plain pigs and new materials instead.
TEST_F(LevelDataTest, EachLevelBringsSomethingTheOneBeforeDidNot) {
  const std::set<std::pair<int, int>> teachTheStage = {{1, 3}, {2, 2}, {2, 3}};
  std::map<int, std::set<std::string>> before;  // by area: the features of the level before
  for (auto [area, level] : ShippedLevels()) {
    std::string where = LayoutPath(area, level);
    GameObject* layout = engine::Resources::LoadPrefab(where);
    ASSERT_NE(layout, nullptr) << where;
    std::set<std::string> now = LevelFeatures(layout);
    if (level > 1 && !teachTheStage.count({area, level})) {
      std::vector<std::string> added;
      std::set_difference(now.begin(), now.end(), before[area].begin(), before[area].end(), std::back_inserter(added));
      EXPECT_FALSE(added.empty()) << where << " brings nothing that level " << level - 1 << " did not have: "
                                  << ::testing::PrintToString(now);
    }
    before[area] = now;
  }
  ExpectNoErrors("the layouts");
}

// ---------------------------------------------------------------- scenes

TEST_F(LevelDataTest, ScenesLoadWithTheirManagers) {
  for (const char* scene : {"Title", "Level", "LevelTest"}) {
    SCOPED_TRACE(scene);
    engine::RunState::ResetRun();
    ASSERT_TRUE(engine::prefab::LoadSceneFile(scene)) << ::testing::PrintToString(Errors());
    ExpectNoErrors(std::string("Scenes/") + scene);

    auto* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->gameObject()->tag, "MainCamera");
    EXPECT_FLOAT_EQ(cam->transform()->position().z, -10);
    EXPECT_NE(engine::FindObjectOfType<Game::GameManager>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<Audio::Manager::AudioManager>(), nullptr);
    if (std::string(scene) == "Title") continue;

    // The level scene's managers and what they are given.
    auto* assets = engine::FindObjectOfType<LevelAssetManager>();
    ASSERT_NE(assets, nullptr);
    EXPECT_TRUE(assets->slingshotSound && assets->switchPropSound && assets->victorySound);
    EXPECT_FALSE(assets->winSoundList.empty());
    EXPECT_FALSE(assets->loseSoundList.empty());
    EXPECT_FALSE(assets->startWaveSoundList.empty());

    auto* common = engine::FindObjectOfType<Level::Static::LevelCommonManager>();
    ASSERT_NE(common, nullptr);
    ASSERT_TRUE(common->scoreEffectPrefab && common->boomSmokePrefab);
    EXPECT_NE(common->scoreEffectPrefab->GetComponent<Level::Entity::Score::ScoreEffectEntity>(), nullptr);
    ASSERT_TRUE(common->winResidueBirdScoreEntity);
    EXPECT_EQ(common->winResidueBirdScoreEntity->value, 10000);
    ASSERT_TRUE(common->winResidueBirdScoreEntity->img);
    EXPECT_EQ(common->winResidueBirdScoreEntity->img->resourcePath, "Sprites/Score/Bonus");
    EXPECT_FALSE(common->disableOperation || common->disableDamage || common->doubleScore);

    auto* camera = engine::FindObjectOfType<Level::Static::CameraManager>();
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->virtualCamera && camera->virtualCameraConfine);
    EXPECT_EQ(camera->virtualCamera->gameObject(), camera->virtualCameraConfine->gameObject());
    EXPECT_FALSE(camera->virtualCamera->follow) << "the camera follows something before the level starts";
    EXPECT_TRUE(camera->stageCamera && camera->topStageCamera && camera->volume);
    EXPECT_NE(camera->stageCamera.get(), camera->topStageCamera.get());

    // The shipped scene holds no test level and nothing named like what a layout's set-up searches for.
    int levels = 0;
    for (GameObject* root : Roots())
      Walk(root, [&](GameObject* go) {
        if (go->name == "Level") ++levels;
        for (const char* n : {"Slingshot", "Background", "building", "Pig", "Wave"})
          if (go->name == n && std::string(scene) == "Level") ADD_FAILURE() << "the scene holds an object named " << n;
      });
    if (std::string(scene) == "Level") {
      EXPECT_EQ(levels, 0) << "the shipped level scene holds a test level";
    } else {
      EXPECT_EQ(levels, 1);
      CheckLayoutNames(GameObject::Find("Level"), "Scenes/LevelTest.json: Level");
    }
  }
}

// The developer scenes (only reachable with --scene) load and run a few frames without an error:
// the buff example with its panel, the diagnostic probes with their registry.
TEST_F(LevelDataTest, DeveloperScenesLoadAndRunWithoutAnError) {
  for (const char* scene : {"BuffExample", "DevProbes"}) {
    SCOPED_TRACE(scene);
    engine::World::Get().ResetForTests();
    engine::PhysicsWorld::ResetForTests();
    ASSERT_TRUE(engine::World::Get().LoadSceneNow(scene)) << ::testing::PrintToString(Errors());
    Frames(3);
    ExpectNoErrors(std::string("Scenes/") + scene);
    EXPECT_NE(engine::Camera::main(), nullptr);
  }
}

// ---------------------------------------------------------------- the levels, running

// Each shipped level starts from the level scene as the level screen starts it: the layout is
// made, its birds wait in the queue, wave 1 is on with its pigs, the camera is bounded; after
// five seconds the introduction is over and nothing has been hurt while the level settled.
TEST_F(LevelDataTest, EveryShippedLevelStartsAndSettlesUnhurt) {
  auto levels = ShippedLevels();
  ASSERT_GE(levels.size(), 6u);
  for (auto [area, level] : levels) {
    std::string where = LayoutPath(area, level);
    SCOPED_TRACE(where);
    engine::RunState::ResetRun();
    ASSERT_TRUE(Game::PrepareCommandLineLevel(area, level));
    ASSERT_TRUE(engine::World::Get().LoadSceneNow("Level"));
    Frames(2);

    auto* init = LevelInitialManager::Instance.get();
    auto* assets = LevelAssetManager::Instance.get();
    ASSERT_TRUE(init && assets);
    ASSERT_TRUE(init->wellFormed());
    EXPECT_EQ(assets->_currentLevelObj->name, "Level" + std::to_string(level) + "(Clone)");
    GameObject* layout = engine::Resources::LoadPrefab(where);
    size_t waves = Child(layout, "Wave")->transform()->children().size();
    EXPECT_EQ(init->waveList.size(), waves);
    EXPECT_EQ(assets->currentWaveNumber, 1);
    EXPECT_EQ(assets->birdObjList.size(), init->initBirdPrefabList.size());
    EXPECT_FALSE(assets->pigList.empty());
    ASSERT_TRUE(init->virtualCameraBoundary);
    EXPECT_TRUE(Level::Static::CameraManager::Instance->virtualCameraConfine->hasShape());

    // Enough birds to win: one for every pig of the level, over all waves.
    size_t birds = init->initBirdPrefabList.size(), pigs = 0;
    for (auto& wave : init->waveList) {
      birds += wave->addBirdPrefabList.size();
      pigs += wave->pigObjList.size();
    }
    EXPECT_GE(birds, pigs);

    const size_t pigsAtStart = assets->pigList.size();
    Frames(300);
    auto* common = Level::Static::LevelCommonManager::Instance.get();
    EXPECT_FALSE(common->disableOperation || common->disableDamage);
    EXPECT_EQ(assets->pigList.size(), pigsAtStart) << "a pig died while the level settled";
    for (auto& pig : assets->pigList)
      if (pig) EXPECT_EQ(pig->currentHealth, pig->maxHealth) << pig->gameObject()->name << " was hurt settling";
    for (auto& building : assets->buildingList) {
      ASSERT_TRUE(building) << "a building broke while the level settled";
      EXPECT_EQ(building->currentHealth, building->maxHealth) << building->gameObject()->name << " was hurt settling";
    }
    // The waiting birds rest on the ground (its top at -3.5) beside the slingshot.
    for (auto& bird : assets->birdObjList) {
      ASSERT_TRUE(bird);
      auto* body = bird->GetComponent<engine::CircleCollider2D>();
      ASSERT_NE(body, nullptr) << bird->name;
      EXPECT_NEAR(bird->transform()->position().y - body->radius(), -3.5, 0.05) << bird->name;
    }
    ExpectNoErrors(where);
  }
}

}  // namespace
