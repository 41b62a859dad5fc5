#pragma once
// A small level for the level-flow tests: a main camera, the level's shared flags, the level
// camera, the in-level manager, and a layout written as a template into a private resource root
// (slingshot, background with its camera bounds, pig and building roots, waves), with real Box2D.
//
// The screen is 1024 x 512 pixels and the camera's lens size 4, so one unit is exactly 64 pixels
// and pointer positions convert to world points without rounding surprises.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Level/Entity/Score/ScoreEntity.h"
#include "Scripts/Level/Entity/Wave/WaveEntity.h"
#include "Scripts/Level/Manager/LevelInitialManager.h"
#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Level/Static/CameraManager.h"
#include "Scripts/Level/Static/EffectSound.h"
#include "Scripts/Level/Static/LevelCommonManager.h"
#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Vimo/Controller/LevelInitController.h"
#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderInstall.h"
#include "game_fixture.h"
#include "vimo_fixture.h"
#include "wav.h"

namespace levelflow {

using json = nlohmann::ordered_json;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Level::Manager::LevelInitialManager;
using Level::Static::AreaStatic;
using Level::Static::CameraManager;
using Level::Static::LevelCommonManager;
using Prop::Enum::BirdState;
using Prop::Manager::LevelAssetManager;

// A prop that only counts what the queue tells it.
class TestProp : public Prop::Entity::BirdPropEntity {
  ENGINE_CLASS(TestProp, "Tests.LevelFlow.TestProp")
 public:
  int loads = 0, unloads = 0;
  void OnBirdDeath() override {}
  void OnLaunchStart() override {}
  void OnLaunchUpdate() override {}
  void OnLaunchEnd() override {}
  void OnMyCollisionEnter(const engine::Collision2D&) override {}
  void OnLoad() override { ++loads; }
  void OnUnload() override { ++unloads; }
};

inline json Point(const std::string& name, Vector2 p) {
  return {{"name", name}, {"transform", {{"position", {p.x, p.y, 0}}}}};
}

// A pig that stays where it is put (a static body: there is no ground in these levels).
inline json PigObject(const std::string& name, Vector2 p, bool active = true, bool boss = false) {
  return {{"name", name},
          {"active", active},
          {"transform", {{"position", {p.x, p.y, 0}}}},
          {"components",
           {{{"class", "Rigidbody2D"}, {"fields", {{"bodyType", 2}}}},
            {{"class", "CircleCollider2D"}, {"fields", {{"radius", 0.4}}}},
            {{"class", "Pig.Entity.PigEntity"},
             {"fields", {{"maxHealth", 100}, {"isBoss", boss}, {"oinkSoundList", {"Audio/Oink"}}}}}}}};
}

inline json BuildingObject(const std::string& name, Vector2 p) {
  return {{"name", name},
          {"transform", {{"position", {p.x, p.y, 0}}}},
          {"components",
           {{{"class", "Rigidbody2D"}, {"fields", {{"bodyType", 2}}}},
            {{"class", "BoxCollider2D"}},
            {{"class", "Building.Entity.BuildingEntity"}, {"fields", {{"maxHealth", 100}}}}}}};
}

inline json WaveObject(int number, std::vector<json> pigs, std::vector<std::string> birds = {}) {
  json wave = {
      {"name", "Wave" + std::to_string(number)},
      {"components", {{{"class", "Level.Entity.Wave.WaveEntity"}, {"fields", {{"addBirdPrefabList", birds}}}}}},
      {"children", {{{"name", "Building"}}, {{"name", "Pig"}, {"children", pigs}}}}};
  return wave;
}

// What a test layout holds; every part can be changed or left out.
struct Layout {
  std::string name = "Level1";
  bool slingshot = true;
  bool background = true;
  Vector2 center{0, 0};
  Vector2 left{-8, -2};
  Vector2 right{8, -2};
  Vector2 cameraAnchor{0, 0};
  bool hasInitCamera = false;
  Vector2 initCamera{10, 0};
  Vector2 boundaryMin{-20, -10}, boundaryMax{20, 10};
  std::vector<std::string> birds;  // initBirdPrefabList
  std::vector<std::string> props;  // initPropPrefabList
  std::vector<json> pigs = {PigObject("Pig1", {6, 0})};
  std::vector<json> buildings;
  bool pigRoot = true;
  std::vector<json> waves;  // children of the wave root ("Wave" + number)
  bool waveRoot = true;
  json managerFields = json::object();  // extra fields of the set-up component

  json ToJson() const {
    json fields = managerFields;
    fields["initBirdPrefabList"] = birds;
    fields["initPropPrefabList"] = props;
    json children = json::array();
    if (slingshot)
      children.push_back(
          {{"name", "Slingshot"},
           {"children", {{{"name", "Position"}, {"children", [&] {
                                                   json pts = {Point("CenterPosition", center),
                                                               Point("LeftPosition", left),
                                                               Point("RightPosition", right),
                                                               Point("CameraCenterPosition", cameraAnchor)};
                                                   if (hasInitCamera)
                                                     pts.push_back(Point("InitCameraPosition", initCamera));
                                                   return pts;
                                                 }()}}}}});
    if (background) {
      json points = {{boundaryMin.x, boundaryMin.y},
                     {boundaryMax.x, boundaryMin.y},
                     {boundaryMax.x, boundaryMax.y},
                     {boundaryMin.x, boundaryMax.y}};
      children.push_back(
          {{"name", "Background"},
           {"children",
            {{{"name", "CameraBoundary"},
              {"components",
               {{{"class", "PolygonCollider2D"}, {"fields", {{"isTrigger", true}, {"points", points}}}}}}}}}});
    }
    if (pigRoot) children.push_back({{"name", "Pig"}, {"children", pigs}});
    children.push_back({{"name", "building"}, {"children", buildings}});
    if (waveRoot) children.push_back({{"name", "Wave"}, {"children", waves}});
    return {{"name", name},
            {"components", {{{"class", "Level.Manager.LevelInitialManager"}, {"fields", fields}}}},
            {"children", children}};
  }
};

using testsupport::SilentWav;

class LevelFlowTest : public testsupport::GameTest {
 protected:
  static constexpr int kScreenW = 1024, kScreenH = 512;
  static constexpr float kLens = 4;  // 64 pixels per unit
  static constexpr double kDt = 0.02;

  void SetUp() override {
    GameTest::SetUp();
    UseTempAssets();
    Configure();
  }
  void TearDown() override {
    GameTest::TearDown();
    if (screensShown_) engine::ui::UIPackage::RemoveAllPackages();
  }

  // The shipped screens, made as the level scene's UI template makes them (before StartLevel,
  // and again after a ResetWorld).
  void ShowShippedScreens() {
    vimotest::LoadShippedPackage();
    GameObject* ui = GameObject::Create("VimoUI");
    ui->AddComponent<Vimo::VimoManager>();
    ui->AddComponent<Vimo::VimoInitController>();
    ui->AddComponent<Vimo::LevelInitController>();
    screensShown_ = true;
  }

  // What these tests add to a fresh run: the level's classes, the shared flags' data, the sound
  // files and bird templates, the sound observer and area 1 of three levels. ResetWorld makes it
  // again after the run reset; a fixture that adds more extends it.
  virtual void Configure() {
    engine::Application::SetScreenSize(kScreenW, kScreenH);
    engine::InstallRendering();
    // A prop of the test's own (the game's classes are declared by their own files).
    engine::ClassRegistry::Register<TestProp>();
    Level::Static::LevelCommonStatic::InitData();
    for (const char* clip : {"Oink", "Chirp", "Win", "Victory", "Lose", "Wave", "Switch", "Sling"})
      WriteAsset(std::string("Audio/") + clip + ".wav", SilentWav());
    // Every sound request, by clip name, with the game time it came at.
    Level::Static::EffectSound::observer = [this](const engine::AudioClip* clip) {
      sounds.push_back({clip ? clip->name() : "", engine::Time::timeAsDouble()});
    };
    WriteBirdTemplate("Red", 1, 10);
    WriteBirdTemplate("Blue", 2, 10);
    WriteAsset("Prefabs/Prop/PropA.json", PropTemplate("PropA"));
    WriteAsset("Prefabs/Prop/PropB.json", PropTemplate("PropB"));
    WriteAsset("Prefabs/Prop/PropC.json", PropTemplate("PropC"));
    UseArea(1, 3, 1);
  }

  static std::string PropTemplate(const std::string& name) {
    return json{{"name", name}, {"components", {{{"class", "Tests.LevelFlow.TestProp"}}}}}.dump();
  }

  void WriteBirdTemplate(const std::string& name, int id, float speed) {
    json t = {
        {"name", name},
        {"components",
         {{{"class", "Rigidbody2D"}, {"fields", {{"gravityScale", 0}}}},
          {{"class", "CircleCollider2D"}, {"fields", {{"radius", 0.25}}}},
          {{"class", "SpriteRenderer"}},
          {{"class", "Prop.Entity.Bird.DefaultBirdEntity"},
           {"fields",
            {{"id", id}, {"name", name}, {"maxHealth", 100}, {"speed", speed}, {"idleSoundList", {"Audio/Chirp"}}}}}}}};
    WriteAsset("Prefabs/Bird/" + name + ".json", t.dump());
  }

  // The current area (id, level count) with `levels` records, the first one available.
  void UseArea(int id, int levelCount, int level, int records = -1) {
    AreaStatic::allArea.clear();
    Level::Entity::Area::AreaEntity a;
    a.id = id;
    a.levelCount = levelCount;
    a.isAvailable = true;
    for (int i = 1; i <= (records < 0 ? levelCount : records); ++i) {
      Level::Entity::Area::LevelEntity l;
      l.level = i;
      l.isAvailable = i == 1;
      a.levelList.push_back(l);
    }
    AreaStatic::allArea.push_back(a);
    AreaStatic::currentArea = &AreaStatic::allArea.back();
    SetLevel(level);
  }
  void SetLevel(int level) {
    auto& list = AreaStatic::currentArea->levelList;
    AreaStatic::currentLevel =
        level >= 1 && level <= static_cast<int>(list.size()) ? &list[level - 1] : &AreaStatic::placeholderLevel();
    if (level < 1 || level > static_cast<int>(list.size())) AreaStatic::placeholderLevel().level = level;
  }
  Level::Entity::Area::LevelEntity& Record(int level) { return AreaStatic::currentArea->levelList[level - 1]; }

  void WriteLayout(const Layout& layout, int area = 1, int level = 1) {
    WriteAsset("Prefabs/Area/Area" + std::to_string(area) + "/Level" + std::to_string(level) + ".json",
               layout.ToJson().dump());
  }

  // The scene "Level" without its layout: camera, shared flags, level camera, in-level manager.
  // The manager starts the level (and makes the layout) in the first frame.
  void BuildScene(float bonus = 10000) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->setPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize = kLens;

    GameObject* commonObj = GameObject::Create("LevelCommonManager");
    common = commonObj->AddComponent<LevelCommonManager>();
    GameObject* bonusObj = GameObject::Create("WinResidueBirdScore");
    bonusObj->transform()->SetParent(commonObj->transform());
    auto* record = bonusObj->AddComponent<Level::Entity::Score::ScoreEntity>();
    record->value = bonus;
    common->winResidueBirdScoreEntity = record;

    GameObject* vcObj = GameObject::Create("VirtualCamera");
    vcObj->transform()->setPosition({0, 0, -10});
    vc = vcObj->AddComponent<engine::VirtualCamera>();
    vc->lens.orthographicSize = kLens;
    confiner = vcObj->AddComponent<engine::CameraConfiner>();
    GameObject* camManagerObj = GameObject::Create("CameraManager");
    camera = camManagerObj->AddComponent<CameraManager>();
    camera->virtualCamera = vc;
    camera->virtualCameraConfine = confiner;

    GameObject* managerObj = GameObject::Create("LevelAssetManager");
    managerObj->transform()->setPosition({0, -30, 0});
    manager = managerObj->AddComponent<LevelAssetManager>();
    manager->winSoundList = {Clip("Win")};
    manager->victorySound = Clip("Victory");
    manager->loseSoundList = {Clip("Lose")};
    manager->startWaveSoundList = {Clip("Wave")};
    manager->switchPropSound = Clip("Switch");
    manager->slingshotSound = Clip("Sling");
  }

  // Builds the scene with `layout` as level `level` of the current area and runs the first frame.
  // `alsoInScene` adds objects of the test's own to the scene before the level starts.
  void StartLevel(const Layout& layout, int level = 1, const std::function<void()>& alsoInScene = {}) {
    WriteLayout(layout, AreaStatic::currentArea->id, level);
    SetLevel(level);
    BuildScene();
    if (alsoInScene) alsoInScene();
    Step();
  }

  // Another go in the same test: a fresh run (every object gone, a fresh physics world, nothing
  // cached, the game's statics reset), set up again as the test began.
  void ResetWorld() {
    engine::RunState::ResetRun();
    Configure();
  }

  // Some log line, at any level, holds `part`.
  bool LoggedAny(const std::string& part) const { return log.Contains(part); }

  LevelInitialManager* init() const { return LevelInitialManager::Instance.get(); }

  // One frame with fresh input: `feed` adds this frame's pointer events.
  void Step(const std::function<void()>& feed = {}, double dt = kDt) {
    engine::Input::BeginFrame();
    if (feed) feed();
    engine::Engine::Frame(dt);
    if (afterFrame) afterFrame();
  }
  // Runs after each frame that Step drives (a test's watch on the screens, say).
  std::function<void()> afterFrame;
  void Steps(int n, double dt = kDt) {
    for (int i = 0; i < n; ++i) Step({}, dt);
  }
  // Runs frames for `seconds` of game time.
  void Run(double seconds) { Steps(static_cast<int>(seconds / kDt + 0.5)); }

  // The pixel under a world point, through the main camera as it is now.
  Vector2 Screen(Vector2 world) const {
    Vector3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
  }
  void PressAt(Vector2 px) {
    Step([px] { engine::Input::PointerDown(0, px.x, px.y); });
  }
  void ReleaseAt(Vector2 px) {
    Step([px] { engine::Input::PointerUp(0, px.x, px.y); });
  }
  void MoveTo(Vector2 px) {
    Step([px] { engine::Input::PointerMove(px.x, px.y); });
  }
  void PressWorld(Vector2 w) { PressAt(Screen(w)); }
  // A tap somewhere neutral: the middle of the top of the screen, away from the slingshot.
  void Tap() {
    PressAt({kScreenW * 0.5f, kScreenH * 0.95f});
    ReleaseAt({kScreenW * 0.5f, kScreenH * 0.95f});
  }
  // The first tap brings the first bird; then the bird's move to the slingshot finishes.
  void BringFirstBird() {
    Tap();
    Run(0.4);
  }
  // Grabs at the slingshot centre, pulls to `pull` (world), releases there.
  void Launch(Vector2 pull) {
    const Vector2 c = init()->slingshotCenterPosition->position();
    PressWorld(c);
    MoveTo(Screen(pull));
    ReleaseAt(Screen(pull));
  }

  std::vector<Pig::Entity::PigEntity*> Pigs() const {
    std::vector<Pig::Entity::PigEntity*> out;
    for (auto& p : manager->pigList)
      if (p) out.push_back(p.get());
    return out;
  }
  void KillAllPigs() {
    for (auto& p : manager->PigListCopy())
      if (p) p->Death();
  }

  struct Sound {
    std::string clip;
    double at;
  };
  std::vector<Sound> sounds;
  int SoundCount(const std::string& clip) const {
    int n = 0;
    for (auto& s : sounds) n += s.clip == clip;
    return n;
  }
  std::shared_ptr<engine::AudioClip> Clip(const std::string& name) const {
    return engine::Resources::Load<engine::AudioClip>("Audio/" + name);
  }

  engine::Ref<LevelCommonManager> common;
  engine::Ref<engine::VirtualCamera> vc;
  engine::Ref<engine::CameraConfiner> confiner;
  engine::Ref<CameraManager> camera;
  engine::Ref<LevelAssetManager> manager;

 private:
  bool screensShown_ = false;
};

}  // namespace levelflow
