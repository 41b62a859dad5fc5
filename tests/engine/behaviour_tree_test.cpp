// Behaviour trees: how a tick walks the nodes (entering, resuming, alternatives, starting over),
// how the component joins the frame (time scale 0, late and fixed steps, pause, abort), and what
// a malformed tree file gets.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/LoadError.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/Task.h"
#include "engine/behaviour/TaskTree.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine_fixture.h"

using namespace engine;
using engine::behaviour::TaskStatus;
using engine::behaviour::TaskTree;

namespace bttest {

// One log shared by all Record tasks, so a comparison shows the order of steps across tasks and
// not just within one. It outlives a test: SetUp clears it and Joined empties it as it reads.
std::vector<std::string> g_events;

// Records its steps as "<label>.<step>". Its updates follow `script`, one letter per update
// since it was entered (S success, F failure, R running); the last letter repeats.
class Record : public engine::behaviour::Action {
 public:
  std::string label = "?";
  std::string script = "S";
  std::string throwIn;  // a step that throws instead ("Start", "Update")
  void Fields(FieldVisitor& v) override {
    v("label", label);
    v("script", script);
    v("throwIn", throwIn);
  }
  void OnAwake() override { Note("Awake"); }
  // Resetting the counter here makes a task that is entered again replay its script from the first
  // letter. With "RRS" the third update ends it, and the next entry needs three updates again.
  void OnStart() override {
    Note("Start");
    updates_ = 0;
    if (throwIn == "Start") throw std::runtime_error("start failed");
  }
  TaskStatus OnUpdate() override {
    Note("Update");
    if (throwIn == "Update") throw std::runtime_error("update failed");
    // The empty check comes first because size() - 1 on an empty script would wrap round to a huge
    // index. For "RS" the index runs 0, 1, then min(2, 1) = 1, so the S repeats from the second
    // update on.
    char c = script.empty() ? 'S' : script[std::min(updates_++, script.size() - 1)];
    return c == 'R' ? TaskStatus::Running : c == 'F' ? TaskStatus::Failure : TaskStatus::Success;
  }
  void OnLateUpdate() override { Note("Late"); }
  void OnFixedUpdate() override { Note("Fixed"); }
  void OnEnd() override { Note("End"); }
  void OnPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

 private:
  void Note(const char* step) { g_events.push_back(label + "." + step); }
  size_t updates_ = 0;
};

class Check : public engine::behaviour::Conditional {};

}  // namespace bttest

ENGINE_REGISTER_TASK(bttest::Record);
ENGINE_REGISTER_TASK(::bttest::Check);  // a leading "::" is no part of the name

namespace {

// Pastes the values into the JSON as they are, so label and script must hold no quotes or
// backslashes.
std::string Leaf(const std::string& label, const std::string& script) {
  return R"({"task": "bttest.Record", "fields": {"label": ")" + label + R"(", "script": ")" + script + R"("}})";
}
std::string Many(const std::string& type, const std::vector<std::string>& children) {
  std::string s = R"({"type": ")" + type + R"(", "children": [)";
  // The separator goes before each child but the first, so no trailing comma is written; an empty
  // list gives "children": [], which the empty composites case relies on.
  for (size_t i = 0; i < children.size(); ++i) s += (i ? ", " : "") + children[i];
  return s + "]}";
}
std::string Repeat(const std::string& child) { return R"({"type": "Repeat", "child": )" + child + "}"; }
std::string File(const std::string& root) { return R"({"root": )" + root + "}"; }

// Reading drains the log: a second call returns "" unless steps ran in between. Tests use this to
// compare one tick or frame at a time, and to throw away steps they don't care about.
std::string Joined() {
  std::string s;
  for (auto& e : bttest::g_events) s += (s.empty() ? "" : " ") + e;
  bttest::g_events.clear();
  return s;
}

class BehaviourTreeTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    bttest::g_events.clear();
  }
  // A component running `fileText` (written as the resource "Trees/Test") on a fresh object.
  behaviour::BehaviorTree* Run(const std::string& fileText) {
    UseTempAssets();
    WriteAsset("Trees/Test.json", fileText);
    auto* go = GameObject::Create("runner");
    auto* c = go->AddComponent<behaviour::BehaviorTree>();
    // Set without the extension, and after AddComponent: the tree is built during a later frame,
    // so a caller may still change this path until it runs one.
    c->tree = "Trees/Test";
    return c;
  }
};

}  // namespace

TEST_F(BehaviourTreeTest, ATickEntersResumesAndStartsOver) {
  struct Case {
    const char* what;
    std::string root;
    std::vector<std::string> ticks;  // the steps of each tick in turn
  } cases[] = {
      {"a leaf entered runs its start and update in the same tick, and the tree starts over at the next",
       Leaf("a", "S"),
       {"a.Start a.Update a.End", "a.Start a.Update a.End"}},
      {"a running leaf is resumed alone; what came before it is not looked at again",
       Many("Sequence", {Leaf("a", "S"), Leaf("b", "RRS")}),
       {"a.Start a.Update a.End b.Start b.Update", "b.Update", "b.Update b.End",
        "a.Start a.Update a.End b.Start b.Update"}},
      {"a selector's first alternative failing: the second runs, then succeeds; the third never runs",
       Many("Selector", {Leaf("a", "F"), Leaf("b", "RS"), Leaf("c", "S")}),
       {"a.Start a.Update a.End b.Start b.Update", "b.Update b.End", "a.Start a.Update a.End b.Start b.Update"}},
      {"a selector's first alternative succeeding ends it",
       Many("Selector", {Leaf("a", "S"), Leaf("b", "S")}),
       {"a.Start a.Update a.End"}},
      {"a sequence stops at a failure",
       Many("Sequence", {Leaf("a", "F"), Leaf("b", "S")}),
       {"a.Start a.Update a.End", "a.Start a.Update a.End"}},
      {"a repeat at the root starts its pass over at the next tick, once a tick, however it ended",
       Repeat(Many("Sequence", {Leaf("a", "S"), Leaf("b", "F")})),
       {"a.Start a.Update a.End b.Start b.Update b.End", "a.Start a.Update a.End b.Start b.Update b.End"}},
      {"a repeat inside a sequence keeps it running",
       Many("Sequence", {Repeat(Leaf("a", "S")), Leaf("b", "S")}),
       {"a.Start a.Update a.End", "a.Start a.Update a.End"}},
      {"the character's shape: a condition, a decision, then the alternative whose turn it is",
       Repeat(Many("Sequence", {Leaf("on", "S"), Leaf("assign", "S"),
                                Many("Selector", {Leaf("wait", "F"), Leaf("move", "RS"), Leaf("talk", "S")})})),
       {"on.Start on.Update on.End assign.Start assign.Update assign.End wait.Start wait.Update wait.End "
        "move.Start move.Update",
        "move.Update move.End",
        "on.Start on.Update on.End assign.Start assign.Update assign.End wait.Start "
        "wait.Update wait.End move.Start move.Update"}},
      {"empty composites: a sequence succeeds, a selector fails, and nothing runs",
       Many("Sequence", {Many("Sequence", {}), Many("Selector", {}), Leaf("never", "S")}),
       {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto tree = TaskTree::Parse(File(c.root), "test.json");
    bttest::g_events.clear();  // the tasks' OnAwake
    for (size_t i = 0; i < c.ticks.size(); ++i) {
      tree->Tick();
      EXPECT_EQ(Joined(), c.ticks[i]) << "tick " << i + 1;
    }
  }
}

TEST_F(BehaviourTreeTest, BuildingAwakesEveryTaskOnceInFileOrderAndTheRunningLeafIsKnown) {
  auto tree = TaskTree::Parse(File(Many("Sequence", {Leaf("a", "S"), Leaf("b", "R")})), "test.json");
  EXPECT_EQ(Joined(), "a.Awake b.Awake");
  // The tasks are counted without the Sequence that holds them: two leaves, two entries.
  ASSERT_EQ(tree->tasks().size(), 2u);
  EXPECT_EQ(tree->tasks()[0]->taskName(), "bttest.Record");
  EXPECT_EQ(tree->runningTask(), nullptr);
  tree->Tick();
  // runningTask points at the very object the tree's list owns, so it is good only as long as the
  // tree lives.
  EXPECT_EQ(tree->runningTask(), tree->tasks()[1].get());
  // Late and fixed steps go to the running leaf alone. The leaf a finished within the tick, so it
  // gets neither.
  tree->LateUpdate();
  tree->FixedUpdate();
  EXPECT_EQ(Joined(), "a.Start a.Update a.End b.Start b.Update b.Late b.Fixed");
  tree->Abort();  // the running leaf ends, and the next tick starts over
  EXPECT_EQ(tree->runningTask(), nullptr);
  tree->Tick();
  EXPECT_EQ(Joined(), "b.End a.Start a.Update a.End b.Start b.Update");
  EXPECT_TRUE(TaskTree::Parse(File(R"({"task": "bttest.Check"})"), "test.json") != nullptr);
}

TEST_F(BehaviourTreeTest, AThrowingStepIsLoggedWithTheTaskAndTheTreeGoesOn) {
  // Both scripts are left at "S", so u can fail only through its throw, and s can succeed only if
  // its update still runs after the failed start.
  auto tree = TaskTree::Parse(
      File(Many("Selector", {R"({"task": "bttest.Record", "fields": {"label": "u", "throwIn": "Update"}})",
                             R"({"task": "bttest.Record", "fields": {"label": "s", "throwIn": "Start"}})"})),
      "test.json");
  Joined();
  tree->Tick();
  // The update that threw counts as a failure, so the selector goes on; a throwing start still
  // gets its update.
  EXPECT_EQ(Joined(), "u.Start u.Update u.End s.Start s.Update s.End");
  EXPECT_TRUE(Logged(LogLevel::Error, "bttest.Record.OnUpdate: update failed"));
  EXPECT_TRUE(Logged(LogLevel::Error, "bttest.Record.OnStart: start failed"));
}

TEST_F(BehaviourTreeTest, TheComponentTicksOnceAFrameAtAnyTimeScale) {
  struct Case {
    const char* what;
    float timeScale;
    double dt;
    const char* frame;  // the running leaf's steps in each frame
  } cases[] = {
      {"time scale 1, one fixed step a frame", 1, 0.02, "r.Fixed r.Update r.Late"},
      {"time scale 0: no fixed step, yet it ticks", 0, 0.02, "r.Update r.Late"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunState::ResetRun();
    // A script of "R" keeps the leaf running for good, so after the first frame neither Start nor
    // End mixes into the strings.
    Run(File(Repeat(Leaf("r", "R"))));
    Time::setTimeScale(c.timeScale);
    Frames(1, c.dt);  // its start: built, entered
    // No Fixed here even at 0.02 s and scale 1: fixed steps come before the update within a frame,
    // and until the first tick there is no running leaf to receive one.
    EXPECT_EQ(Joined(), "r.Awake r.Start r.Update r.Late");
    for (int i = 0; i < 3; ++i) {
      Frames(1, c.dt);
      EXPECT_EQ(Joined(), c.frame) << "frame " << i + 2;
    }
  }
}

TEST_F(BehaviourTreeTest, DisablingPausesTheTreeAndDestroyingAbortsTheRunningLeaf) {
  auto* c = Run(File(Many("Sequence", {Leaf("a", "R"), Leaf("b", "S")})));
  // Two frames of 0.001 s stay well below the 0.02 s of a fixed step, which keeps Fixed out of the
  // strings below.
  Frames(2, 0.001);
  ASSERT_NE(c->built(), nullptr);
  EXPECT_EQ(Joined(), "a.Awake b.Awake a.Start a.Update a.Late a.Update a.Late");
  c->setEnabled(false);
  Frames(2, 0.001);
  // The pause reaches both tasks, even b, which has not been entered, and comes once although two
  // frames pass.
  EXPECT_EQ(Joined(), "a.Pause b.Pause");
  c->setEnabled(true);
  Frames(1, 0.001);
  EXPECT_EQ(Joined(), "a.Resume b.Resume a.Update a.Late") << "resumed where it was";
  Destroy(c->gameObject());
  Frames(1, 0.001);
  // Kept in a variable because Joined empties the log and both the search and the failure message
  // need the text. The search asks for a.End wherever it falls, leaving the order of that frame's
  // other steps open.
  std::string last = Joined();
  EXPECT_NE(last.find("a.End"), std::string::npos) << last;
  Frames(2, 0.001);
  EXPECT_EQ(Joined(), "");
}

TEST_F(BehaviourTreeTest, AMalformedTreeIsRefusedNamingTheFileAndTheNode) {
  std::string deep = Leaf("x", "S");
  // Starting at 1 adds kMaxDepth - 1 repeats round the leaf. Were the limit 3, that would be two
  // repeats and the leaf: three nodes.
  for (int i = 1; i < TaskTree::kMaxDepth; ++i) deep = Repeat(deep);  // kMaxDepth nodes: allowed
  EXPECT_NO_THROW(TaskTree::Parse(File(deep), "deep.json"));
  // Path of the first node past the limit: "root" and kMaxDepth times ".child". Were the limit 3,
  // it would be the fourth node, root.child.child.child.
  std::string deepPath = "root";
  for (int i = 1; i < TaskTree::kMaxDepth + 1; ++i) deepPath += ".child";
  struct Case {
    const char* what;
    std::string text;
    std::string message;
  } cases[] = {
      {"an unknown task name", File(Many("Sequence", {Leaf("a", "S"), Leaf("b", "S"), R"({"task": "No.Such.Task"})"})),
       "bad.json: node 'root.children[2]': unknown task 'No.Such.Task'"},
      {"a class that is no task", File(Repeat(R"({"task": "BehaviorTree"})")),
       "bad.json: node 'root.child': 'BehaviorTree' is not a task"},
      {"children of the wrong type", File(Repeat(R"({"type": "Sequence", "children": {}})")),
       "bad.json: node 'root.child': \"children\" must be a list of nodes, found an object"},
      {"a node that is no object", File(Many("Selector", {"3"})),
       "bad.json: node 'root.children[0]': a node must be an object, found a whole number"},
      {"an unknown node type", File(R"({"type": "Parallel", "children": []})"),
       "bad.json: node 'root': unknown node type 'Parallel'"},
      {"an unknown key", File(R"({"type": "Repeat", "child": {"task": "bttest.Check"}, "count": 2})"),
       "bad.json: node 'root': unknown key 'count'"},
      {"a type and a task at once", File(R"({"type": "Repeat", "task": "bttest.Check"})"),
       "bad.json: node 'root': a node has either a \"type\" or a \"task\""},
      {"a repeat without its child", File(R"({"type": "Repeat"})"), "bad.json: node 'root': no \"child\""},
      {"a field of the wrong type", File(R"({"task": "bttest.Record", "fields": {"label": 5}})"),
       "bad.json: node 'root': component 'bttest.Record': field 'label'"},
      {"a field the task lacks", File(R"({"task": "bttest.Record", "fields": {"speed": 5}})"),
       "bad.json: node 'root': component 'bttest.Record': field 'speed': no such field"},
      {"nodes nested too deep", File(Repeat(deep)),
       "bad.json: node '" + deepPath + "': nodes nested deeper than " + std::to_string(TaskTree::kMaxDepth)},
      {"no root", "{}", "bad.json: no \"root\""},
      {"a key beside the root", R"({"root": {"task": "bttest.Check"}, "name": "x"})", "bad.json: unknown key 'name'"},
      {"not JSON", "{\"root\": ", "bad.json: not valid JSON"},
      {"absurdly nested JSON", std::string(100000, '[') + std::string(100000, ']'),
       "bad.json: not valid JSON (nested too deeply)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      TaskTree::Parse(c.text, "bad.json");
      ADD_FAILURE() << "built";
    } catch (const LoadError& e) {
      // A substring match: the message may say more than the case lists, as with a field of the
      // wrong type, where only the path to the field is pinned.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // x comes from the deepest allowed tree, built before the table. The unknown task name case has
  // two good leaves ahead of the bad node, and they must not be woken either.
  EXPECT_EQ(Joined(), "x.Awake") << "only the tree that built woke its tasks";
}

TEST_F(BehaviourTreeTest, ATreeFileThatCantBeReadIsLoggedAndTheGameGoesOn) {
  struct Case {
    const char* what;
    std::string resource;
    std::string message;
  } cases[] = {
      {"a missing file", "Trees/Missing", "Trees/Missing.json: no such tree file"},
      {"a path out of the resources", "../Trees/Test", "../Trees/Test.json: no such tree file"},
      {"a malformed file", "Trees/Test", "Trees/Test.json: node 'root': unknown task 'No.Such'"},
      {"a FIFO in the file's place, never opened", "Trees/Fifo",
       "Trees/Fifo.json: couldn't be read (not a regular file)"},
      {"a file too large", "Trees/Large", "Trees/Large.json: couldn't be read (larger than 1 MB)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunState::ResetRun();
    auto* comp = Run(File(R"({"task": "No.Such"})"));
    // Opening a FIFO for reading normally blocks until a writer comes, so a loader that opened it
    // would hang the test. mkfifo fails on a path that exists, so each case needs its own fresh
    // directory from Run.
    ASSERT_EQ(::mkfifo((tempAssets + "/Trees/Fifo.json").c_str(), 0600), 0);
    // The script alone is as long as the limit, so the JSON round it takes the file over.
    WriteAsset("Trees/Large.json", File(Leaf("big", std::string(TaskTree::kMaxFileBytes, 'S'))));
    comp->tree = c.resource;
    log.Clear();
    Frames(3);
    EXPECT_EQ(comp->built(), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "BehaviorTree on 'runner': " + c.message))
        << (logLines.empty() ? "" : logLines.back().second);
    EXPECT_EQ(Time::frameCount(), 3);
  }
}
