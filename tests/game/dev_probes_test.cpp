// The developer probes: the ray count on the layer "PlantBullet", the save probe beside the
// player's progress, and buff 6 given at start.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Scripts/Test/QorluSaveTest.h"
#include "Scripts/Test/Test.h"
#include "Scripts/Test/TestBuff.h"
#include "Talvoreth_BuffSystem/BuffSystem/BuffHandler.h"
#include "Talvoreth_BuffSystem/BuffSystem/Manager/BuffManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "game_fixture.h"

namespace {

class DevProbesTest : public testsupport::GameTest {
 protected:
  // One frame with `key` going down in it.
  void FrameWithKey(engine::KeyCode key) {
    engine::Input::BeginFrame();
    engine::Input::KeyDown(key);
    Frames(1);
    // A new input frame starts before the release, so the press isn't still fresh in the next
    // frame. P can then be pressed a second time later in the test.
    engine::Input::BeginFrame();
    engine::Input::KeyUp(key);
  }
  engine::GameObject* Box(const char* name, const char* layer, engine::Vector3 at) {
    auto* go = engine::GameObject::Create(name);
    go->setLayer(engine::Layers::NameToLayer(layer));
    go->transform()->setPosition(at);
    go->AddComponent<engine::BoxCollider2D>();
    return go;
  }
};

TEST_F(DevProbesTest, TheRayProbeCountsDeepPlantBulletsToItsLeft) {
  ASSERT_TRUE(engine::Layers::Load(BORRAK_SOURCE_DIR "/assets/ProjectSettings.json"));
  ASSERT_GE(engine::Layers::NameToLayer("PlantBullet"), 0) << "the layer table names it";
  auto* probe = engine::GameObject::Create("Probe")->AddComponent<::Test>();
  probe->transform()->setPosition({0, 0, 0});
  Frames(1);
  EXPECT_TRUE(Logged(engine::LogLevel::Info, "射线数量0"));

  // Two of these six boxes count. Each of the others differs in one respect: "shallow" lies at
  // depth 9 where 10 is deep enough, "other layer" is on Pig, "too far" is 7 units away where 4 is
  // within reach, and "to the right" is on the wrong side.
  Box("deep", "PlantBullet", {-2, 0, 10});
  Box("deeper", "PlantBullet", {-4, 0, 12});
  Box("shallow", "PlantBullet", {-1, 0, 9});
  Box("other layer", "Pig", {-3, 0, 10});
  Box("too far", "PlantBullet", {-7, 0, 10});
  Box("to the right", "PlantBullet", {2, 0, 10});
  logLines.clear();
  Frames(2, 0.02);
  // The probe repeats its count as the game runs, so two frames of 0.02 s give the line twice.
  EXPECT_EQ(log.Count("射线数量2"), 2) << ::testing::PrintToString(logLines);
}

TEST_F(DevProbesTest, TheSaveProbeWritesItsKeyBesideTheSavedProgress) {
  const std::string progress =
      R"({"allArea": [{"id": 1, "name": "一", "levelCount": 2, "img": "", "isAvailable": true, "levelList": []}]})";
  WriteSaveFile(progress);
  engine::GameObject::Create("Probe")->AddComponent<MyTest::QorluSaveTest>();
  Frames(1);
  EXPECT_TRUE(Logged(engine::LogLevel::Info, "保存路径：" + saveDir));

  FrameWithKey(engine::KeyCode::P);  // nothing saved under "save" yet
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "\"save\""));
  // Both sides are parsed before the comparison, so spacing and key order in the file make no
  // difference.
  EXPECT_EQ(nlohmann::json::parse(ReadSaveFile()), nlohmann::json::parse(progress)) << "a load writes nothing";

  FrameWithKey(engine::KeyCode::O);
  EXPECT_TRUE(Logged(engine::LogLevel::Info, "保存成功。"));
  auto saved = nlohmann::json::parse(ReadSaveFile());
  EXPECT_EQ(saved["save"], "123");
  EXPECT_EQ(saved["allArea"], nlohmann::json::parse(progress)["allArea"]) << "the progress is untouched";

  logLines.clear();
  FrameWithKey(engine::KeyCode::P);
  // The log was cleared before the key press, so the whole Info output of a load must be the
  // stored value and nothing else.
  ASSERT_EQ(log.Lines(engine::LogLevel::Info), std::vector<std::string>{"123"});
}

TEST_F(DevProbesTest, TheBuffProbeGivesItsOwnObjectBuffSix) {
  auto* registry = engine::GameObject::Create("BuffManager");
  // The registry stays inactive until its collection is set, since it looks for the data as soon
  // as it wakes.
  registry->SetActive(false);
  registry->AddComponent<Talvoreth::BuffSystem::Manager::BuffManager>()->SetData(
      engine::Resources::Load<Talvoreth::BuffSystem::BuffCollection>("Buff/BuffCollection"));
  registry->SetActive(true);
  auto* go = engine::GameObject::Create("Probe");
  auto* handler = go->AddComponent<Talvoreth::BuffSystem::BuffHandler>();
  // The probe sits on the same object as the handler. That object is also expected as the buff's
  // caster, so it both gives and receives buff 6.
  go->AddComponent<MyTest::TestBuff>();
  Frames(1);
  auto buffs = handler->GetBuffs();
  ASSERT_EQ(buffs.size(), 1u);
  EXPECT_EQ(buffs[0]->ID(), 6);
  EXPECT_EQ(buffs[0]->Caster(), go);
  EXPECT_TRUE(Logged(engine::LogLevel::Info, "[" + buffs[0]->ToString() + "]"));
}

}  // namespace
