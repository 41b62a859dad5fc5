// The yellow-medal strike on a level of 250 pigs: the whole frame loop while the strike runs its
// course (200 blows, the pauses, the camera and screen effects, the blows to the buildings)
// against plain Box2D stepping the same bodies. The pigs lie in a loose pile in a pit, strong
// enough that no blow kills one, so both worlds keep the same bodies; the bird has no collider
// (it only moves from pig to pig), and after the last frame both worlds must agree bit for bit.
// The plain side does none of the strike's work, so the ratio is the game's whole cost over the
// physics it moves, not the engine's share: prints "ratio strike_250_pigs_over_physics: <engine
// frame / plain step>".
#include "Scripts/Bird/Entity/Bird/DefaultBirdEntity.h"
#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Level/Static/CameraManager.h"
#include "Scripts/Level/Static/LevelCommonManager.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Skill/Entity/Building/BuildingSkill5YellowMedal.h"
#include "bench_ratio.h"
#include "bench_world.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StageCamera.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;
using benchworld::Piece;

namespace {

constexpr int kPigs = 250;
constexpr int kFrames = 1600;  // the strike's whole course at 0.02 s a frame, with some to spare

std::vector<Piece> PitOfPigs() {
  std::vector<Piece> p;
  p.push_back({false, false, true, {0, -0.5f}, 0, {24, 1}});
  p.push_back({false, false, true, {-11.5f, 5}, 0, {1, 12}});
  p.push_back({false, false, true, {11.5f, 5}, 0, {1, 12}});
  p.push_back({false, false, true, {0, 14}, 0, {0.5f, 0.5f}});  // the medal, clear of the pile
  for (int i = 0; i < kPigs; ++i) {
    Piece q{true, true, true, {-10.0f + 0.8f * (i % 25) + 0.2f * ((i / 25) % 2), 0.6f + 0.75f * (i / 25)}};
    q.radius = 0.3f;
    p.push_back(q);
  }
  return p;
}

benchratio::Sides StrikeSides() {
  struct Worlds {
    benchworld::EngineScene engine;
    benchworld::RawScene raw;
  };
  benchworld::FreshRun();
  auto* common = GameObject::Create("LevelCommon")->AddComponent<Level::Static::LevelCommonManager>();
  (void)common;
  GameObject* held = GameObject::Create("Managers");
  held->SetActive(false);
  auto* level = held->AddComponent<Prop::Manager::LevelAssetManager>();
  Prop::Manager::LevelAssetManager::Instance = level;
  GameObject* vcObj = GameObject::Create("VirtualCamera");
  auto* vc = vcObj->AddComponent<VirtualCamera>();
  auto* confiner = vcObj->AddComponent<CameraConfiner>();
  confiner->shape = ConfinerShape::Rect({-20, -5}, {20, 25});
  auto* camera = GameObject::Create("CameraManager")->AddComponent<Level::Static::CameraManager>();
  camera->virtualCamera = vc;
  camera->virtualCameraConfine = confiner;
  camera->stageCamera = GameObject::Create("StageCamera")->AddComponent<StageCamera>();
  camera->topStageCamera = GameObject::Create("TopStageCamera")->AddComponent<StageCamera>();
  camera->volume = GameObject::Create("Volume")->AddComponent<Volume>();

  auto w = std::make_shared<Worlds>();
  std::vector<Piece> pieces = PitOfPigs();
  int index = 0;
  w->engine = benchworld::BuildEngine(pieces, [&](GameObject& go, const Piece& p) {
    const int i = index++;
    if (i == 3) {
      auto* medal = go.AddComponent<Building::Entity::BuildingEntity>();
      medal->maxHealth = 100;
      level->AddBuilding(medal);
      auto* skill = go.AddComponent<Skill::Entity::Building::BuildingSkill5YellowMedal>();
      skill->count = -1;  // the class's own values (created awake, so useDefault comes too late)
      skill->cooldown = 1;
    } else if (p.moving) {
      auto* pig = go.AddComponent<Pig::Entity::PigEntity>();
      pig->maxHealth = 1e6f;  // no blow kills one: both worlds keep the same bodies
      level->AddPig(pig);
    }
  });
  w->raw = benchworld::CopyToRaw(pieces, w->engine);

  // The yellow bird in flight beside the medal: a body without a collider, which only moves.
  GameObject* birdObj = GameObject::Create("Yellow");
  birdObj->transform()->setPosition({0, 13, 0});
  birdObj->AddComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Static);
  birdObj->AddComponent<SpriteRenderer>();
  birdObj->AddComponent<TrailRenderer>();
  auto* bird = birdObj->AddComponent<Prop::Entity::Bird::DefaultBirdEntity>();
  bird->id = Skill::Entity::Building::BuildingSkill5YellowMedal::kStrikeBirdId;
  bird->maxHealth = 100;
  bird->stateType = Prop::Enum::BirdState::Launch;
  bird->isEffect = true;
  level->currentBirdObj = birdObj;
  level->currentBirdEntity = bird;

  benchratio::Sides s;
  s.engine = [] { Engine::Frame(Time::kFixedStep); };
  s.baseline = [w] { w->raw.Step(); };
  s.check = [w](std::string& why) {
    if (Skill::Entity::Building::BuildingSkill5YellowMedal::StrikeRunning()) {
      why = "the strike had not ended";
      return false;
    }
    int struck = 0;
    if (auto* level = Prop::Manager::LevelAssetManager::Instance.get())
      for (auto& pig : level->pigList)
        if (pig && pig->currentHealth <= pig->maxHealth - 500) ++struck;
    if (struck != 200) {
      why = std::to_string(struck) + " pigs struck instead of 200";
      return false;
    }
    return benchworld::SamePoses(w->engine, w->raw, why);
  };
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  benchratio::Register({"strike_250_pigs_over_physics", StrikeSides, kFrames, 5});
  return benchratio::Main(argc, argv);
}
