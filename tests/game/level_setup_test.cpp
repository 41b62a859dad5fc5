// The level set-up: values found by name, the pigs and buildings registered at the start, the
// waves found and started in order, the camera introduction and its locks, and layouts that
// can't be played.
#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/physics/PolygonCollider2D.h"
#include "level_flow_fixture.h"

namespace levelflow {
namespace {

// The tests describe a level as a Layout value, build it, and read the outcome back through init()
// for the set-up component and manager for the running level. StartLevel builds the scene in one
// call; where the first step or the level number matters, a test calls WriteLayout, SetLevel,
// BuildScene and Step itself. Later waves are reached by bringing a bird, killing the pigs and
// stepping, because the wave check runs in the step and not at the kill. The locks in common and
// camera are shared by everything in the scene, so tests read them to see whether input, damage
// and dragging are held. Loops over several layouts call ResetWorld before each one.
class LevelSetupTest : public LevelFlowTest {};

TEST_F(LevelSetupTest, EmptyValuesAreFoundByNameAndLayoutValuesKept) {
  Layout layout;
  // These two numbers must come through unchanged, while references left empty are filled by name.
  // The maximum zoom of 10 checked below is not set by this test.
  layout.managerFields = {{"virtualCameraMinZoom", 2.0}, {"birdSlingshotMaxDistance", 3.0}};
  StartLevel(layout);
  // An assertion, not an expectation, because the following lines dereference init().
  ASSERT_TRUE(init());
  EXPECT_EQ(init()->slingshotCenterPosition->gameObject()->name, "CenterPosition");
  EXPECT_EQ(init()->initLeftPosition->gameObject()->name, "LeftPosition");
  EXPECT_EQ(init()->initRightPosition->gameObject()->name, "RightPosition");
  EXPECT_EQ(init()->virtualCameraCenterPosition->gameObject()->name, "CameraCenterPosition");
  EXPECT_FALSE(init()->initCameraPosition) << "none in this layout";
  EXPECT_TRUE(init()->virtualCameraBoundary);
  EXPECT_EQ(init()->pigRootObj->name, "Pig");
  EXPECT_EQ(init()->buildingRootObj->name, "building");
  EXPECT_EQ(init()->waveRootObj->name, "Wave");
  EXPECT_FLOAT_EQ(init()->virtualCameraMinZoom, 2);
  EXPECT_FLOAT_EQ(init()->virtualCameraMaxZoom, 10);
  EXPECT_FLOAT_EQ(init()->birdSlingshotMaxDistance, 3);
  // Compares the objects themselves: with isInitRight not set here, the queue starts at the left
  // position.
  EXPECT_EQ(init()->initPosition.get(), init()->initLeftPosition.get());
}

TEST_F(LevelSetupTest, WavesAreFoundWithoutGapsFromOne) {
  Layout layout;
  // The layout's own pigs are emptied so that a registered pig can only have come from a wave.
  layout.pigs = {};
  layout.waves = {WaveObject(1, {PigObject("W1Pig", {6, 0})}), WaveObject(2, {PigObject("W2Pig", {7, 0})}),
                  WaveObject(4, {PigObject("W4Pig", {8, 0})})};
  StartLevel(layout);
  // The search counts 1, 2 and stops at the gap where 3 would be, so the list holds two waves
  // although three objects exist.
  ASSERT_EQ(init()->waveList.size(), 2u) << "Wave4 is never reached";
  EXPECT_EQ(init()->waveList[0]->number, 1);
  EXPECT_EQ(init()->waveList[1]->number, 2);
  EXPECT_EQ(manager->currentWaveNumber, 1) << "wave 1 starts at set-up";
  EXPECT_TRUE(init()->waveList[0]->waveObj->activeSelf());
  EXPECT_FALSE(init()->waveList[1]->waveObj->activeSelf()) << "wave 2 waits hidden";
  // Only the started wave's pig is registered; W2Pig joins when its own wave starts.
  ASSERT_EQ(Pigs().size(), 1u);
  EXPECT_EQ(Pigs()[0]->gameObject()->name, "W1Pig");
}

TEST_F(LevelSetupTest, WavesStartInOrderAndTheLastOneWins) {
  Layout layout;
  layout.birds = {"Prefabs/Bird/Red"};
  layout.pigs = {};
  layout.waves = {WaveObject(1, {PigObject("W1Pig", {6, 0})}),
                  WaveObject(2, {PigObject("W2Pig", {7, 0})}, {"Prefabs/Bird/Blue", "Prefabs/Bird/Blue"})};
  // The screens are set up before the level starts, so that they are there when wave 1 is
  // announced.
  ShowShippedScreens();
  StartLevel(layout);
  BringFirstBird();
  EXPECT_EQ(vimotest::ScreenText("WaveTextBox", "text"), "第 1 波") << "the banner announces wave 1";

  // Killing the pigs does not advance the wave by itself. The step that follows sees the empty
  // list and moves on.
  KillAllPigs();
  Step();
  EXPECT_EQ(manager->currentWaveNumber, 2) << "the next input step starts wave 2";
  EXPECT_TRUE(vimotest::Shown("WaveTextBox"));
  EXPECT_EQ(vimotest::ScreenText("WaveTextBox", "text"), "第 2 波");
  EXPECT_EQ(vimotest::ScreenText("GameMainBox", "wave"), "第 2 / 2 波") << "the display's counter follows";
  ASSERT_EQ(Pigs().size(), 1u);
  EXPECT_EQ(Pigs()[0]->gameObject()->name, "W2Pig");
  EXPECT_TRUE(init()->waveList[1]->waveObj->activeSelf());
  EXPECT_EQ(manager->currentBirdEntity->stateType, BirdState::Preparation) << "the waiting bird stays";
  // Red has already left the queue for the slingshot, so the count of 2 is wave 2's two Blues and
  // nothing else.
  EXPECT_EQ(manager->birdObjList.size(), 2u) << "wave 2's birds join the queue";
  EXPECT_FALSE(manager->levelEnded());

  // The same kill and step as before, but no wave is left to start, so this time the check ends
  // the level.
  KillAllPigs();
  Step();
  EXPECT_TRUE(manager->levelEnded()) << "no pig left after the last wave";
  EXPECT_TRUE(common->disableOperation);
}

TEST_F(LevelSetupTest, PigsSwitchedOffInTheLayoutAreNotRegistered) {
  Layout layout;
  layout.pigs = {PigObject("On", {6, 0}), PigObject("Off", {7, 0}, false)};
  layout.waves = {WaveObject(1, {PigObject("WaveOn", {8, 0}), PigObject("WaveOff", {9, 0}, false)})};
  StartLevel(layout);
  std::vector<std::string> names;
  for (auto* p : Pigs()) names.push_back(p->gameObject()->name);
  // The comparison includes order: the layout's own pigs are registered before those of the wave.
  EXPECT_EQ(names, (std::vector<std::string>{"On", "WaveOn"}));
}

TEST_F(LevelSetupTest, AWaveWithAllItsPigsSwitchedOffIsPassedAtTheNextCheck) {
  Layout layout;
  layout.birds = {"Prefabs/Bird/Red"};
  layout.pigs = {};
  // Wave 2 has a pig object, but a switched-off one, so starting the wave registers nothing.
  layout.waves = {WaveObject(1, {PigObject("A", {6, 0})}), WaveObject(2, {PigObject("Off", {7, 0}, false)}),
                  WaveObject(3, {PigObject("C", {8, 0})})};
  StartLevel(layout);
  BringFirstBird();
  KillAllPigs();
  Step();
  EXPECT_EQ(manager->currentWaveNumber, 2);
  // One step starts at most one wave here: wave 2 is current with an empty list, and only the
  // second step reaches wave 3.
  EXPECT_TRUE(Pigs().empty());
  Step();
  EXPECT_EQ(manager->currentWaveNumber, 3);
  ASSERT_EQ(Pigs().size(), 1u);
  EXPECT_EQ(Pigs()[0]->gameObject()->name, "C");
}

TEST_F(LevelSetupTest, TheBossOfAWaveIsNamedAndItsBarOpened) {
  Layout layout;
  layout.pigs = {};
  // The fourth argument marks the boss; the third is the active switch, given as true to reach it.
  layout.waves = {WaveObject(1, {PigObject("Small", {6, 0}), PigObject("Boss", {7, 0}, true, true)})};
  ShowShippedScreens();
  StartLevel(layout);
  ASSERT_TRUE(manager->bossPigEntity);
  EXPECT_EQ(manager->bossPigEntity->gameObject()->name, "Boss");
  EXPECT_TRUE(vimotest::ScreenChild("GameMainBox", "bossHealth")->isShown());
}

TEST_F(LevelSetupTest, APigRootThatIsAWavesPigGroupRegistersEachPigOnce) {
  // The only object named "Pig" is wave 1's own pig group: it is taken as the pig root, so its
  // pigs are met at the start and again when the wave starts.
  Layout layout;
  layout.birds = {"Prefabs/Bird/Red"};
  // Without the layout's own pig root, the search by name can only end at the group inside the
  // wave.
  layout.pigRoot = false;
  layout.waves = {WaveObject(1, {PigObject("Only", {6, 0})})};
  StartLevel(layout);
  // Checks the premise by object identity. If the root were some other object, the count below
  // would prove nothing about duplicates.
  ASSERT_EQ(init()->pigRootObj.get(), init()->waveList[0]->waveObj->transform()->Find("Pig")->gameObject());
  // The pig is met twice but listed once.
  EXPECT_EQ(manager->pigList.size(), 1u);
  BringFirstBird();
  KillAllPigs();
  Step();
  EXPECT_TRUE(manager->levelEnded()) << "the level can still be won";
}

TEST_F(LevelSetupTest, TheIntroductionMovesTheCameraAndHoldsTheLocks) {
  Layout layout;
  layout.hasInitCamera = true;
  layout.initCamera = {10, 0};
  layout.center = {0, 0};
  // The three calls are made singly so that the checks see the state after exactly one step.
  WriteLayout(layout);
  BuildScene();
  Step();  // 0.02 s: the set-up and the introduction's first step
  auto camX = [&] { return vc->transform()->position().x; };
  EXPECT_FLOAT_EQ(camX(), 10);
  EXPECT_FLOAT_EQ(vc->transform()->position().z, -10);
  EXPECT_TRUE(common->disableOperation);
  EXPECT_TRUE(common->disableDamage);
  EXPECT_TRUE(camera->disabledDrag);

  struct Probe {
    double at;  // seconds since the start
    float x;    // the camera's x then (negative: don't look)
    bool operation, damage, drag;
  };
  // The probes sit close on both sides of each release: 2.45 and 2.6 around 2.5 s, 4.4 and 4.6
  // around 4.5 s. Damage therefore stays locked two seconds longer than input and drag. The times
  // must ascend, since each is reached from the one before.
  const Probe probes[] = {
      {0.4, 10, true, true, true},  // standing at the start point
      {1.1, 12, true, true, true},  // 2 units on, away from the slingshot view
      {2.0, -1, true, true, true},  // on the way back
      {2.45, -1, true, true, true},
      {2.6, 4, false, true, false},  // back at the slingshot view; input and drag free after 2.5 s
      {4.4, -1, false, true, false},
      {4.6, -1, false, false, false},  // damage after 4.5 s
  };
  // One step has already run, so the first probe runs 0.4 - 0.02 = 0.38 s and the second 1.1 - 0.4
  // = 0.7 s.
  double t = kDt;
  for (const Probe& p : probes) {
    Run(p.at - t);
    t = p.at;
    SCOPED_TRACE(testing::Message() << "at " << p.at << " s");
    if (p.x >= 0) {
      EXPECT_NEAR(camX(), p.x, 1e-3);
    }
    EXPECT_EQ(common->disableOperation, p.operation);
    EXPECT_EQ(common->disableDamage, p.damage);
    EXPECT_EQ(camera->disabledDrag, p.drag);
  }
}

TEST_F(LevelSetupTest, TheSlingshotViewLiesOnTheOpenSide) {
  struct Case {
    bool right;
    float viewX;
    const char* queueStart;
  };
  // The view lies 4 units from the centre, towards positive x when the birds queue on the left and
  // towards negative x when they queue on the right.
  for (const Case& c : {Case{false, 4, "LeftPosition"}, Case{true, -4, "RightPosition"}}) {
    SCOPED_TRACE(c.right ? "birds on the right" : "birds on the left");
    ResetWorld();
    Layout layout;
    layout.managerFields = json{{"isInitRight", c.right}};
    StartLevel(layout);
    EXPECT_FLOAT_EQ(vc->transform()->position().x, c.viewX);
    EXPECT_EQ(init()->initPosition->gameObject()->name, c.queueStart);
    EXPECT_FALSE(common->disableOperation) << "no introduction: nothing stays locked";
    EXPECT_FALSE(common->disableDamage);
    EXPECT_FALSE(camera->disabledDrag);
  }
}

TEST_F(LevelSetupTest, AMissingLayoutIsLoggedAndTheLevelStaysLocked) {
  SetLevel(2);  // no layout written for level 2
  BuildScene();
  Step();
  EXPECT_TRUE(LoggedAny("Prefabs/Area/Area1/Level2"));
  EXPECT_FALSE(manager->_currentLevelObj);
  EXPECT_TRUE(common->disableOperation);
  // The lock alone would keep a tap from doing anything, so it is lifted by hand to show that the
  // level itself stays inert. There are no pigs here, and that must not count as a win.
  common->disableOperation = false;  // even unlocked, nothing ends the level
  Tap();
  Run(2);
  EXPECT_FALSE(manager->levelEnded());
  EXPECT_FALSE(Record(2).isSuccess);
}

TEST_F(LevelSetupTest, ALayoutWithoutSlingshotOrBackgroundIsLoggedAndLocked) {
  struct Case {
    bool slingshot, background;
    const char* missing;
  };
  for (const Case& c : {Case{false, true, "Slingshot"}, Case{true, false, "Background"}}) {
    SCOPED_TRACE(c.missing);
    ResetWorld();
    // An error logged by the first case must not satisfy the check of the second.
    logLines.clear();
    Layout layout;
    layout.slingshot = c.slingshot;
    layout.background = c.background;
    // A bird is listed so that the empty queue below means that queueing was refused, not that
    // there was nothing to queue.
    layout.birds = {"Prefabs/Bird/Red"};
    StartLevel(layout);
    EXPECT_TRUE(LoggedAny(c.missing)) << "the error names what is missing";
    ASSERT_TRUE(init());
    EXPECT_FALSE(init()->wellFormed());
    EXPECT_TRUE(common->disableOperation);
    EXPECT_TRUE(manager->birdObjList.empty()) << "nothing is queued";
    common->disableOperation = false;
    Tap();
    Run(1);
    EXPECT_FALSE(manager->levelEnded());
    EXPECT_FALSE(Record(1).isSuccess);
  }
}

TEST_F(LevelSetupTest, TheTestLevelUsesTheScenesLevelObject) {
  SetLevel(0);
  // The test level's layout is the scene's own object "Level", with its set-up component.
  json tree = Layout{}.ToJson();
  tree["name"] = "Level";
  WriteAsset("Prefabs/TestLevel.json", tree.dump());
  // Renamed because Instantiate appends "(Clone)" to the name, and the object is looked up as
  // "Level". It has to exist before the manager's first step.
  engine::Instantiate(engine::Resources::LoadPrefab("Prefabs/TestLevel"))->name = "Level";
  BuildScene();
  Step();
  ASSERT_TRUE(manager->_currentLevelObj);
  EXPECT_EQ(manager->_currentLevelObj->name, "Level");
  EXPECT_EQ(manager->pigList.size(), 1u);
}

}  // namespace
}  // namespace levelflow
