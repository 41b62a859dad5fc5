// The frame's phase hooks run where the frame loop's order puts them, between the components'
// own steps, and a throwing hook costs only itself.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/FramePhases.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine_fixture.h"

using namespace engine;

namespace {
// Hooks last the whole process, so they write only while a test points this at its record.
std::vector<std::string>* g_record = nullptr;
bool g_throwInUpdateHook = false;

// Without a record the text is dropped, so hooks and probes can run in frames that no test is
// recording.
void Note(const std::string& what) {
  if (g_record) g_record->push_back(what);
}

class PhaseProbe : public Component {
  ENGINE_CLASS(PhaseProbe, "Test.PhaseProbe")
 public:
  void FixedUpdate() override { Note("component FixedUpdate"); }
  void Update() override { Note("component Update"); }
  void LateUpdate() override { Note("component LateUpdate"); }
};

// SetUp calls this for each test, but hooks stay registered for the process. Without the static
// guard a second test would find each label twice in its record.
void AddRecordingHooks() {
  static bool added = false;
  if (added) return;
  added = true;
  const std::pair<Phase, const char*> phases[] = {
      {Phase::Input, "Input"},
      {Phase::FixedUpdate, "FixedUpdate"},
      {Phase::FixedStep, "FixedStep"},
      {Phase::UI, "UI"},
      {Phase::Update, "Update"},
      {Phase::Tweens, "Tweens"},
      {Phase::LateUpdate, "LateUpdate"},
      {Phase::Camera, "Camera"},
      {Phase::Draw, "Draw"},
      {Phase::EndOfFrame, "EndOfFrame"},
  };
  for (auto [phase, name] : phases) {
    // Built per pass and captured by value, as the hook is called long after the loop's variables
    // are gone.
    std::string label = std::string("hook ") + name;
    FramePhases::AddHook(phase, [label] { Note(label); });
  }
  // A second Update hook, after one that throws: it still runs.
  FramePhases::AddHook(Phase::Update, [] {
    // Needs both the record and the flag, so the hook stays quiet outside the frames that ask for
    // the throw.
    if (g_record && g_throwInUpdateHook) throw std::runtime_error("hook failed");
  });
  FramePhases::AddHook(Phase::Update, [] { Note("hook Update, second"); });
}

class FramePhasesTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AddRecordingHooks();
    GameObject::Create("probe")->AddComponent<PhaseProbe>();
    Frames(1, 0.001);  // the probe's start, out of the record
    g_record = &record;
  }
  void TearDown() override {
    // record dies with the fixture, so the hooks must lose their pointer to it before that; a
    // later frame would otherwise write to a destroyed vector.
    g_record = nullptr;
    g_throwInUpdateHook = false;
    EngineTest::TearDown();
  }
  std::vector<std::string> record;
};
}  // namespace

TEST_F(FramePhasesTest, HooksRunInPhaseOrderBetweenTheComponentsSteps) {
  // This group repeats as a block: the second fixed step begins after the first one's hooks have
  // run.
  const std::vector<std::string> fixedStep = {"component FixedUpdate", "hook FixedUpdate", "hook FixedStep"};
  const std::vector<std::string> rest = {
      "hook UI",     "component Update",     "hook Update",     "hook Update, second",
      "hook Tweens", "component LateUpdate", "hook LateUpdate", "hook Camera",
      "hook Draw",   "hook EndOfFrame"};
  struct Case {
    const char* what;
    float timeScale;
    double dt;
    int fixedSteps;
  } cases[] = {
      {"one fixed step", 1, 0.02, 1},
      {"two fixed steps", 1, 0.04, 2},
      {"time scale 0: no fixed step, every other phase", 0, 0.04, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Time::setTimeScale(c.timeScale);
    record.clear();
    Frames(1, c.dt);
    // Input comes once, ahead of the fixed steps. Two steps give 1 + 2 x 3 + 10 = 17 entries, and
    // time scale 0 gives 1 + 10 = 11.
    std::vector<std::string> expected = {"hook Input"};
    for (int i = 0; i < c.fixedSteps; ++i) expected.insert(expected.end(), fixedStep.begin(), fixedStep.end());
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(record, expected);
  }
}

TEST_F(FramePhasesTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  g_throwInUpdateHook = true;
  Frames(1, 0.02);
  EXPECT_TRUE(Logged(LogLevel::Error, "hook failed"));
  ASSERT_FALSE(record.empty());
  // Two things to show: the frame reached its last phase, and the hook registered after the
  // throwing one in the same phase still ran.
  EXPECT_EQ(record.back(), "hook EndOfFrame");
  EXPECT_NE(std::find(record.begin(), record.end(), "hook Update, second"), record.end());
}

TEST_F(FramePhasesTest, ASwitchedOffPhaseSkipsOnlyItsOwnHooksUntilSwitchedBackOn) {
  // The switch covers the hooks of that phase alone, so the components' own steps still run. It
  // goes back on before the comparisons, so the phase is on again whatever they find.
  FramePhases::SetEnabled(Phase::UI, false);
  Frames(1, 0.02);
  FramePhases::SetEnabled(Phase::UI, true);
  const std::vector<std::string> withoutUI = {"hook Input",          "component FixedUpdate", "hook FixedUpdate",
                                              "hook FixedStep",      "component Update",      "hook Update",
                                              "hook Update, second", "hook Tweens",           "component LateUpdate",
                                              "hook LateUpdate",     "hook Camera",           "hook Draw",
                                              "hook EndOfFrame"};
  EXPECT_EQ(record, withoutUI);
  EXPECT_TRUE(FramePhases::enabled(Phase::UI));
  record.clear();
  Frames(1, 0.02);
  EXPECT_NE(std::find(record.begin(), record.end(), "hook UI"), record.end());
}
