// What a player sees of each shipped level before and during a flight: in every view the camera
// takes before a launch (the introduction's points, the slingshot view and the anchor a called bird
// brings the camera back to) no pig or building lies under an element of the level's screens; and
// whatever zoom the player picks, a camera following a bird up into the sky keeps the ground in
// view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Building/Entity/BuildingEntity.h"
#include "Scripts/Game/CommandLineStart.h"
#include "Scripts/Level/Entity/Wave/WaveEntity.h"
#include "Scripts/Level/Manager/LevelInitialManager.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Rect2D.h"
#include "game_fixture.h"
#include "shipped_levels.h"

namespace {

using testsupport::ShippedLevels;
using json = nlohmann::json;
using engine::GameObject;
using engine::Rect2D;
using engine::Vector2;
using Level::Manager::LevelInitialManager;

// The level screens' design size and the camera's lens before a launch.
constexpr float kScreenW = 1072, kScreenH = 603, kLens = 5;
constexpr float kHalfW = kLens * kScreenW / kScreenH;

json ReadJson(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return json::parse(ss.str());
}

struct Element {
  std::string name;
  Rect2D rect;  // in screen pixels, y down
};

// The elements on screen while a bird waits on the slingshot: the head-up display, the bird list
// and the prop list, as the package starts them (an element switched off in the package is left out).
std::vector<Element> ScreenElements() {
  json package = ReadJson(BORRAK_SOURCE_DIR "/assets/Vimo/Game.json");
  std::vector<Element> out;
  for (const char* box : {"GameMainBox", "SelectBirdListBox", "SelectPropListBox"}) {
    for (auto& e : package["components"][box]["children"]) {
      if (!e.value("visible", true)) continue;
      const float x = e.value("x", 0.0f), y = e.value("y", 0.0f);
      out.push_back({std::string(box) + "/" + e.value("name", std::string("?")),
                     Rect2D({x, y}, {x + e.value("width", 0.0f), y + e.value("height", 0.0f)})});
    }
  }
  return out;
}

bool Overlap(const Rect2D& a, const Rect2D& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// A world rectangle on the screen of a camera centred on `view` with the level's lens.
Rect2D OnScreen(const Rect2D& world, Vector2 view) {
  const float k = kScreenH / (2 * kLens);
  return Rect2D({kScreenW / 2 + (world.min.x - view.x) * k, kScreenH / 2 - (world.max.y - view.y) * k},
                {kScreenW / 2 + (world.max.x - view.x) * k, kScreenH / 2 - (world.min.y - view.y) * k});
}

struct View {
  std::string name;
  Vector2 centre;
  bool everyWave;  // the view comes back after later waves have started
};

struct Body {
  std::string name;
  Rect2D bounds;
  bool firstWave;  // there from the start: initial bodies and those of wave 1
};

class LevelViewsTest : public testsupport::GameTest {
 protected:
  // Starts the level and returns its set-up, with every wave shown so that all bodies are in the
  // simulation (nothing is stepped afterwards).
  LevelInitialManager* Start(int area, int level) {
    engine::RunState::ResetRun();
    if (!Game::PrepareCommandLineLevel(area, level)) return nullptr;
    if (!engine::World::Get().LoadSceneNow("Level")) return nullptr;
    Frames(2);
    return LevelInitialManager::Instance.get();
  }

  static std::vector<Body> Bodies(LevelInitialManager* init) {
    std::vector<Body> out;
    auto collect = [&out](GameObject* root, bool first) {
      if (!root) return;
      std::function<void(GameObject*)> walk = [&](GameObject* go) {
        const bool body =
            go->GetComponent<Pig::Entity::PigEntity>() || go->GetComponent<Building::Entity::BuildingEntity>();
        auto* collider = go->GetComponent<engine::Collider2D>();
        if (body && collider && go->activeSelf()) {
          engine::Bounds b = collider->bounds();
          out.push_back({go->name, Rect2D({b.min().x, b.min().y}, {b.max().x, b.max().y}), first});
        }
        for (engine::Transform* c : go->transform()->children()) walk(c->gameObject());
      };
      walk(root);
    };
    collect(init->pigRootObj.get(), true);
    collect(init->buildingRootObj.get(), true);
    for (size_t i = 0; i < init->waveList.size(); ++i) {
      GameObject* group = init->waveList[i]->gameObject();
      group->SetActive(true);
      collect(group, i == 0);
    }
    return out;
  }

  static std::vector<View> Views(LevelInitialManager* init) {
    const Rect2D box = [&] {
      engine::Bounds b = init->virtualCameraBoundary->bounds();
      return Rect2D({b.min().x, b.min().y}, {b.max().x, b.max().y});
    }();
    auto confined = [&](Vector2 c) { return engine::CameraConfiner::Confine(box, c, kHalfW, kLens); };
    const engine::Vector3 c = init->slingshotCenterPosition->position();
    const Vector2 slingshotView{c.x + (init->isInitRight ? -4.0f : 4.0f), c.y};
    const engine::Vector3 anchor = init->virtualCameraCenterPosition->position();
    std::vector<View> out = {{"the slingshot view", confined(slingshotView), false},
                             {"the camera anchor", confined({anchor.x, anchor.y}), true}};
    if (init->initCameraPosition) {
      const engine::Vector3 s = init->initCameraPosition->position();
      const float dx = s.x - slingshotView.x, dy = s.y - slingshotView.y, d = std::hypot(dx, dy);
      out.push_back({"the introduction's start", confined({s.x, s.y}), false});
      out.push_back({"the introduction's turn", confined({s.x + (d > 1e-5f ? 2 * dx / d : 0), s.y}), false});
    }
    return out;
  }
};

TEST_F(LevelViewsTest, NoPigOrBuildingLiesUnderTheScreensBeforeALaunch) {
  const auto elements = ScreenElements();
  ASSERT_GE(elements.size(), 8u);
  for (auto [area, level] : ShippedLevels()) {
    const std::string where = std::to_string(area) + ":" + std::to_string(level);
    LevelInitialManager* init = Start(area, level);
    ASSERT_TRUE(init && init->wellFormed() && init->virtualCameraBoundary) << where;
    const auto bodies = Bodies(init);
    ASSERT_FALSE(bodies.empty()) << where;
    for (const View& view : Views(init))
      for (const Body& body : bodies) {
        if (!view.everyWave && !body.firstWave) continue;
        const Rect2D seen = OnScreen(body.bounds, view.centre);
        for (const Element& e : elements)
          EXPECT_FALSE(Overlap(seen, e.rect))
              << where << ": in " << view.name << " (" << view.centre.x << ", " << view.centre.y << ") " << body.name
              << " lies under " << e.name << " at pixels (" << seen.min.x << ", " << seen.min.y << ")-(" << seen.max.x
              << ", " << seen.max.y << ")";
      }
  }
}

// The confiner keeps the view inside the boundary, so a bird high above the level pulls the view
// up to the boundary's top: from there, at every zoom the player can pick, the view's lower edge
// must still be at or below the top of the ground.
TEST_F(LevelViewsTest, FollowingABirdUpKeepsTheGroundInView) {
  for (auto [area, level] : ShippedLevels()) {
    const std::string where = std::to_string(area) + ":" + std::to_string(level);
    LevelInitialManager* init = Start(area, level);
    ASSERT_TRUE(init && init->virtualCameraBoundary) << where;
    engine::Bounds b = init->virtualCameraBoundary->bounds();
    const Rect2D box({b.min().x, b.min().y}, {b.max().x, b.max().y});

    float groundTop = -1e9f;
    std::function<void(GameObject*)> walk = [&](GameObject* go) {
      if (go->tag == "Ground")
        if (auto* ground = go->GetComponent<engine::BoxCollider2D>())
          groundTop = std::max(groundTop, ground->bounds().max().y);
      for (engine::Transform* c : go->transform()->children()) walk(c->gameObject());
    };
    walk(init->gameObject());
    ASSERT_GT(groundTop, -1e8f) << where << " has no ground";

    ASSERT_LE(init->virtualCameraMinZoom, init->virtualCameraMaxZoom) << where;
    // The lowest view each zoom allows a bird high above the boundary's left end, middle and right end.
    auto highest = [&](float lens) {
      float edge = -1e9f;
      for (float x : {box.min.x, (box.min.x + box.max.x) / 2, box.max.x}) {
        const Vector2 view =
            engine::CameraConfiner::Confine(box, {x, box.max.y + 100}, lens * kScreenW / kScreenH, lens);
        edge = std::max(edge, view.y - lens);
      }
      return edge;
    };
    for (float lens = init->virtualCameraMinZoom; lens <= init->virtualCameraMaxZoom + 1e-4f; lens += 0.25f)
      if (highest(lens) > groundTop + 1e-4f) {
        ADD_FAILURE() << where << ": following a bird up at zoom " << lens << " the view's lower edge is at "
                      << highest(lens) << ", above the ground's top at " << groundTop;
        break;
      }
  }
}

}  // namespace
