// The object model's lifecycle and the frame order.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine_fixture.h"

using namespace engine;

namespace {
// Filled by the component classes below in the order their callbacks run; SetUp empties it, and
// tests clear it again to drop the steps of their own preparation.
std::vector<std::string> g_events;

class Probe : public Component {
  ENGINE_CLASS(Probe, "Test.Probe")
 public:
  std::string label = "p";
  int value = 0;
  Ref<GameObject> spawnOnStart;  // template to instantiate in Start
  bool throwInUpdate = false;
  std::function<void()> onStart;
  void Fields(FieldVisitor& v) override {
    v("label", label);
    v("value", value);
  }
  // Writes value as it stands when Awake runs, so a test can tell what was set before waking:
  // "s.Awake(0)" is a probe whose label was set and whose value was not.
  void Awake() override { g_events.push_back(label + ".Awake(" + std::to_string(value) + ")"); }
  void OnEnable() override { g_events.push_back(label + ".OnEnable"); }
  void Start() override {
    g_events.push_back(label + ".Start");
    // The reference serves as a switch: Start makes a new object named "spawned" and takes nothing
    // from the one it refers to.
    if (spawnOnStart) {
      auto* go = GameObject::Create("spawned");
      go->AddComponent<Probe>()->label = "spawned";
    }
    if (onStart) onStart();
  }
  void FixedUpdate() override { g_events.push_back(label + ".FixedUpdate"); }
  void Update() override {
    g_events.push_back(label + ".Update");
    // Thrown after the event is recorded, so the update still counts in the log.
    if (throwInUpdate) throw std::runtime_error("boom");
  }
  void LateUpdate() override { g_events.push_back(label + ".LateUpdate"); }
  void OnDisable() override { g_events.push_back(label + ".OnDisable"); }
  void OnDestroy() override { g_events.push_back(label + ".OnDestroy"); }
};

class LifecycleTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_events.clear();
  }
  // On an active object AddComponent has already run Awake and OnEnable when the label is set, so
  // those two are recorded under the default "p". A test that needs them under its own label
  // deactivates the object first.
  Probe* Make(const std::string& label, GameObject** out = nullptr) {
    auto* go = GameObject::Create(label);
    auto* p = go->AddComponent<Probe>();
    p->label = label;
    if (out) *out = go;
    return p;
  }
  bool Has(const std::string& e) const { return std::find(g_events.begin(), g_events.end(), e) != g_events.end(); }
  // Gives the place of the first match, or -1 when there is none. As -1 is less than any place, a
  // "comes before" check proves little unless the left event is known to exist.
  int Index(const std::string& e) const {
    auto it = std::find(g_events.begin(), g_events.end(), e);
    return it == g_events.end() ? -1 : static_cast<int>(it - g_events.begin());
  }
};
}  // namespace

TEST_F(LifecycleTest, OneFrameRunsThePhasesInOrder) {
  auto* a = Make("a");
  (void)a;
  // Drops what creating the probe recorded, so the list starts with the frame.
  g_events.clear();
  // 0.02 s: exactly one fixed step.
  Frames(1, 0.02);
  std::vector<std::string> expected = {"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"};
  EXPECT_EQ(g_events, expected);
}

TEST_F(LifecycleTest, StartsRunFirstInFirstOutAndWhatTheyCreateStartsInTheSamePhase) {
  auto* a = Make("a");
  a->spawnOnStart = GameObject::Create("marker");
  Make("b");
  g_events.clear();
  Frames(1, 0.001);  // no fixed step
  // a starts, creates "spawned" (awake at once), b starts, then spawned starts: all before any Update.
  int aStart = Index("a.Start"), bStart = Index("b.Start"), sStart = Index("spawned.Start");
  int firstUpdate = Index("a.Update");
  ASSERT_GE(aStart, 0);
  // Expected order: a.Start, b.Start, spawned.Start. The spawned probe joins the end of the queue
  // behind b, and the queue is emptied before updates begin.
  EXPECT_LT(aStart, bStart);
  EXPECT_LT(bStart, sStart);
  EXPECT_LT(sStart, firstUpdate);
  EXPECT_TRUE(Has("spawned.Update"));  // started, so it gets this frame's Update too
}

TEST_F(LifecycleTest, InactiveObjectsGetNoCallbacksAndAreNotFoundUntilActivated) {
  auto* go = GameObject::Create("sleeper");
  // Inactive before the component is added, which holds Awake back; added to an active object it
  // would wake at once.
  go->SetActive(false);
  auto* p = go->AddComponent<Probe>();
  p->label = "s";
  Frames(3);
  EXPECT_TRUE(g_events.empty());
  EXPECT_EQ(GameObject::Find("sleeper"), nullptr);
  EXPECT_FALSE(p->awakened());

  // Activation wakes and enables inside the call, with no frame in between; Start waits for the
  // next frame's start phase.
  go->SetActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"s.Awake(0)", "s.OnEnable"}));
  EXPECT_EQ(GameObject::Find("sleeper"), go);
  Frames(1, 0.001);
  EXPECT_TRUE(Has("s.Start"));
  EXPECT_TRUE(Has("s.Update"));
}

TEST_F(LifecycleTest, AChildOfAnInactiveParentWaitsForTheParent) {
  auto* parent = GameObject::Create("parent");
  parent->SetActive(false);
  auto* child = GameObject::Create("child");
  // The child's own flag stays on. It is the parent that makes it inactive in the hierarchy, so
  // activating the parent wakes the child's probe too.
  child->transform()->SetParent(parent->transform());
  EXPECT_FALSE(child->activeInHierarchy());
  auto* p = child->AddComponent<Probe>();
  p->label = "c";
  Frames(1);
  EXPECT_TRUE(g_events.empty());
  parent->SetActive(true);
  EXPECT_TRUE(child->activeInHierarchy());
  EXPECT_TRUE(Has("c.Awake(0)"));
}

TEST_F(LifecycleTest, DeactivatedBeforeStartStartsWhenNextActive) {
  GameObject* go = nullptr;
  Make("d", &go);
  // Here the probe is already awake with its Start pending; two frames pass while it is inactive,
  // and the pending Start is kept, not dropped.
  go->SetActive(false);
  Frames(2);
  EXPECT_FALSE(Has("d.Start"));
  go->SetActive(true);
  Frames(1, 0.001);
  EXPECT_TRUE(Has("d.Start"));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameWithChildren) {
  GameObject* parent = nullptr;
  Make("parent", &parent);
  GameObject* child = nullptr;
  Make("child", &child);
  child->transform()->SetParent(parent->transform());
  // A Ref turns false once its object is gone, where a plain pointer couldn't be asked.
  Ref<GameObject> parentRef = parent;
  Ref<Probe> childProbe = child->GetComponent<Probe>();
  Frames(1);
  g_events.clear();

  Destroy(parent);
  EXPECT_TRUE(parentRef);  // still present until the end of the frame
  EXPECT_EQ(GameObject::Find("child"), child);
  Frames(1, 0.001);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childProbe);
  EXPECT_EQ(GameObject::Find("child"), nullptr);
  EXPECT_TRUE(Has("parent.OnDestroy"));
  EXPECT_TRUE(Has("child.OnDestroy"));
  EXPECT_TRUE(Has("parent.Update"));  // the frame in which it was destroyed still ran it
  EXPECT_LT(Index("parent.OnDisable"), Index("parent.OnDestroy"));
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime) {
  GameObject* go = nullptr;
  Make("timed", &go);
  Ref<GameObject> ref = go;
  Destroy(go, 0.5f);
  // 20 x 0.02 = 0.4 s is short of the 0.5 s delay. The 100 frames at scale 0 add nothing, and six
  // more at scale 1 bring 0.52 s, past it.
  Frames(20, 0.02);  // 0.4 s
  EXPECT_TRUE(ref);
  Time::setTimeScale(0);
  Frames(100, 0.02);
  EXPECT_TRUE(ref);
  Time::setTimeScale(1);
  Frames(6, 0.02);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, AnExceptionInOneComponentLeavesTheOthersRunning) {
  auto* bad = Make("bad");
  bad->throwInUpdate = true;
  Make("good");
  Frames(3);
  // One update a frame over three frames, although the failing probe was made first.
  int goodUpdates = static_cast<int>(std::count(g_events.begin(), g_events.end(), "good.Update"));
  EXPECT_EQ(goodUpdates, 3);
  EXPECT_TRUE(Logged(LogLevel::Error, "Test.Probe.Update: boom"));
}

TEST_F(LifecycleTest, DisablingAComponentStopsItsUpdatesOnly) {
  auto* a = Make("a");
  Make("b");
  Frames(1);
  a->setEnabled(false);
  g_events.clear();
  Frames(1);
  EXPECT_FALSE(Has("a.Update"));
  EXPECT_TRUE(Has("b.Update"));
  // OnEnable runs within the call: no frame passes before the check.
  a->setEnabled(true);
  EXPECT_TRUE(Has("a.OnEnable"));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeAndCapAfterAHitch) {
  Make("f");
  Frames(1, 0.001);
  g_events.clear();
  // The 0.001 s of the first frame is carried in as well, making 0.051 s, which is still two steps
  // of 0.02.
  Frames(3, 1.0 / 60);  // 0.05 s: two steps, 0.01 s carried
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "f.FixedUpdate"), 2);
  g_events.clear();
  Time::setTimeScale(0);
  Frames(10, 0.1);
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "f.FixedUpdate"), 0);
  Time::setTimeScale(1);
  g_events.clear();
  // One second would be 50 steps of 0.02 s; the cap decides how many run.
  Frames(1, 1.0);  // a one-second hitch
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "f.FixedUpdate"), Engine::kMaxFixedStepsPerFrame);
}

TEST_F(LifecycleTest, SceneLoadHappensAtTheEndOfTheFrameAndKeepsPersistentObjects) {
  World::Get().RegisterSceneBuilder("Next", [] { GameObject::Create("fromNext"); });
  GameObject* keep = nullptr;
  Make("keep", &keep);
  DontDestroyOnLoad(keep);
  GameObject* gone = nullptr;
  Make("gone", &gone);
  Ref<GameObject> keepRef = keep, goneRef = gone;
  // This only asks for the load: until the frame ends the old objects are still there and the new
  // scene's builder hasn't run.
  World::Get().LoadScene("Next");
  EXPECT_TRUE(goneRef);
  EXPECT_EQ(GameObject::Find("fromNext"), nullptr);
  Frames(1);
  EXPECT_FALSE(goneRef);
  EXPECT_TRUE(keepRef);
  EXPECT_NE(GameObject::Find("fromNext"), nullptr);
  EXPECT_EQ(World::Get().activeSceneName(), "Next");
}

TEST_F(LifecycleTest, FindByPathAndChildLookupIncludingInactive) {
  auto* root = GameObject::Create("Level");
  auto* a = GameObject::Create("Slingshot");
  a->transform()->SetParent(root->transform());
  auto* b = GameObject::Create("Position");
  b->transform()->SetParent(a->transform());
  a->SetActive(false);
  // Transform::Find walks child names whatever their active state, while GameObject::Find passes
  // over objects inactive in the hierarchy. b's own flag is on; it is hidden by its parent a.
  EXPECT_EQ(root->transform()->Find("Slingshot/Position"), b->transform());
  EXPECT_EQ(GameObject::Find("Level/Slingshot/Position"), nullptr);  // inactive in the hierarchy
  a->SetActive(true);
  EXPECT_EQ(GameObject::Find("Level/Slingshot/Position"), b);
  EXPECT_EQ(root->transform()->Find("Slingshot/Nope"), nullptr);
}

TEST_F(LifecycleTest, TransformHierarchyKeepsWorldValuesWhenReparented) {
  auto* parent = GameObject::Create("parent");
  parent->transform()->setPosition({2, 1, 0});
  parent->transform()->setLocalRotation(90);
  parent->transform()->setLocalScale({2, 2, 1});
  auto* child = GameObject::Create("child");
  child->transform()->setPosition({3, 1, 0});
  child->transform()->SetParent(parent->transform());
  Vector3 p = child->transform()->position();
  EXPECT_NEAR(p.x, 3, 1e-5);
  EXPECT_NEAR(p.y, 1, 1e-5);
  // The world offset from the parent is (3, 1) - (2, 1) = (1, 0). Turning it back by 90 degrees
  // gives (0, -1), and dividing by the scale of 2 gives (0, -0.5).
  Vector3 lp = child->transform()->localPosition();
  EXPECT_NEAR(lp.x, 0, 1e-5);  // one unit along the parent's rotated x axis is its -y local axis, scaled by 2
  EXPECT_NEAR(lp.y, -0.5, 1e-5);
  Vector3 back = child->transform()->InverseTransformPoint(child->transform()->TransformPoint({0.3f, -0.7f, 0}));
  EXPECT_NEAR(back.x, 0.3, 1e-5);
  EXPECT_NEAR(back.y, -0.7, 1e-5);
}

TEST_F(LifecycleTest, WhatIsDestroyedBeforeItsStartNeverStarts) {
  auto* a = Make("a");
  Ref<GameObject> b, c, kid;
  // Captured by reference because the callback fills b, c and kid, which are checked after the
  // frame has ended.
  a->onStart = [&] {
    // Made and destroyed within the start phase that would start them.
    GameObject* go = nullptr;
    Make("b", &go);
    b = go;
    Destroy(go);
    Probe* onlyComponent = Make("c", &go);
    c = go;
    // Destroys the component and leaves its object, unlike the cases beside it: c must survive
    // without a Probe.
    Destroy(onlyComponent);
    GameObject* parent = GameObject::Create("parent");
    Make("kid", &go)->transform()->SetParent(parent->transform());
    kid = go;
    Destroy(parent);
  };
  Frames(1, 0.001);
  EXPECT_TRUE(Has("a.Start"));
  for (const char* label : {"b", "c", "kid"}) {
    EXPECT_FALSE(Has(std::string(label) + ".Start")) << label;
    EXPECT_FALSE(Has(std::string(label) + ".Update")) << label;
    // These were awake, so they get OnDestroy though they never started.
    EXPECT_TRUE(Has(std::string(label) + ".OnDestroy")) << label << " was made and then destroyed";
  }
  EXPECT_FALSE(b);
  EXPECT_FALSE(kid);
  ASSERT_TRUE(c) << "only the component went";
  EXPECT_EQ(c->GetComponent<Probe>(), nullptr);
}

TEST_F(LifecycleTest, ACreationHoldEndsWithItsScopeEvenWhenAThrowLeavesIt) {
  World& w = World::Get();
  Probe* held = nullptr;
  try {
    // Holds nest: the end of the inner one mustn't release the outer. The throw then leaves the
    // block, and the outer's destructor ends the hold during unwinding.
    World::CreationHold outer(w);
    { World::CreationHold inner(w); }
    EXPECT_TRUE(w.creationHeld()) << "the outer hold still holds";
    held = Make("held");
    throw std::runtime_error("building failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(w.creationHeld());
  // The end of the hold doesn't wake what was made under it; the probe created afterwards wakes as
  // usual.
  EXPECT_FALSE(held->awakened()) << "made under the hold";
  EXPECT_TRUE(Make("after")->awakened());
  Frames(1, 0.001);
  EXPECT_TRUE(Has("after.Start"));
}

TEST_F(LifecycleTest, FindOneAndFindAllSeeTheSameComponents) {
  struct Case {
    const char* name;
    std::function<void(GameObject*, Probe*)> make;
    bool foundByDefault;
    bool foundWithInactive;
  };
  const Case cases[] = {
      {"active and enabled", [](GameObject*, Probe*) {}, true, true},
      {"inactive object", [](GameObject* go, Probe*) { go->SetActive(false); }, false, true},
      {"inactive parent",
       [](GameObject* go, Probe*) {
         auto* parent = GameObject::Create("parent");
         go->transform()->SetParent(parent->transform());
         parent->SetActive(false);
       },
       false, true},
      {"disabled component", [](GameObject*, Probe* p) { p->setEnabled(false); }, false, true},
      {"object waiting to be destroyed", [](GameObject* go, Probe*) { Destroy(go); }, false, false},
      {"component waiting to be destroyed", [](GameObject*, Probe* p) { Destroy(p); }, false, false},
      {"parent waiting to be destroyed",
       [](GameObject* go, Probe*) {
         auto* parent = GameObject::Create("parent");
         go->transform()->SetParent(parent->transform());
         Destroy(parent);
       },
       false, false},
      {"destroyed at the end of a frame",
       [](GameObject* go, Probe*) {
         Destroy(go);
         // Ends the frame by hand, so the object is truly gone before the search. p dangles from
         // then on, and the checks don't read it because neither search is expected to find it.
         World::Get().EndOfFrame();
       },
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World::Get().ResetForTests();
    GameObject* go = nullptr;
    Probe* p = Make("p", &go);
    c.make(go, p);
    // Both lookups are asked the same question in both modes, so a rule applied in one and
    // forgotten in the other shows up. Being inactive or disabled hides a probe only from the
    // default search; a pending destroy hides it from both.
    for (bool includeInactive : {false, true}) {
      bool expected = includeInactive ? c.foundWithInactive : c.foundByDefault;
      auto all = World::Get().FindObjectsOfType<Probe>(includeInactive);
      Probe* one = FindObjectOfType<Probe>(includeInactive);
      EXPECT_EQ(all, expected ? std::vector<Probe*>{p} : std::vector<Probe*>{})
          << "includeInactive " << includeInactive;
      EXPECT_EQ(one, expected ? p : nullptr) << "includeInactive " << includeInactive;
    }
  }
}

// ---------------------------------------------------------------- per-phase lists

namespace {
// Classes that reach their callbacks in the ways the per-phase lists must see through.
class UpdateOnly : public Component {
  ENGINE_CLASS(UpdateOnly, "Test.UpdateOnly")
 public:
  void Update() override { g_events.push_back("UpdateOnly.Update"); }
};
// Not declared itself: it inherits a declared class's name and must still get its own callbacks.
class UndeclaredLate : public UpdateOnly {
 public:
  void LateUpdate() override { g_events.push_back("UndeclaredLate.LateUpdate"); }
};
// Carries no ENGINE_CLASS; it records under the name of FixedLeaf, the class here that derives
// from it.
class FixedBase : public Component {
 public:
  void FixedUpdate() override { g_events.push_back("FixedLeaf.FixedUpdate"); }
};
// Declared, with its callback in an undeclared base.
class FixedLeaf : public FixedBase {
  ENGINE_CLASS(FixedLeaf, "Test.FixedLeaf")
};
// Overrides kept private, as game classes often do.
class PrivateLate : public Component {
  ENGINE_CLASS(PrivateLate, "Test.PrivateLate")
  void LateUpdate() override { g_events.push_back("PrivateLate.LateUpdate"); }
};
class ListensOnly : public Component {
  ENGINE_CLASS(ListensOnly, "Test.ListensOnly")
 public:
  // An empty body is enough: the override itself is what sets the bit.
  void OnTriggerEnter2D(Collider2D*) override {}
};
}  // namespace

TEST_F(LifecycleTest, EachClassIsVisitedForTheCallbacksItOverrides) {
  struct Case {
    const char* name;
    std::function<Component*(GameObject*)> add;
    unsigned bits;
    std::vector<std::string> events;  // over one frame of one fixed step, after its start
  };
  const Case cases[] = {
      {"declared, Update only",
       [](GameObject* go) { return go->AddComponent<UpdateOnly>(); },
       kCallsUpdate,
       {"UpdateOnly.Update"}},
      {"undeclared subclass of a declared class",
       [](GameObject* go) { return go->AddComponent<UndeclaredLate>(); },
       kCallsAll,
       {"UpdateOnly.Update", "UndeclaredLate.LateUpdate"}},
      {"declared, callback in an undeclared base",
       [](GameObject* go) { return go->AddComponent<FixedLeaf>(); },
       kCallsFixedUpdate,
       {"FixedLeaf.FixedUpdate"}},
      {"private override",
       [](GameObject* go) { return go->AddComponent<PrivateLate>(); },
       kCallsLateUpdate,
       {"PrivateLate.LateUpdate"}},
      {"contact callback only", [](GameObject* go) { return go->AddComponent<ListensOnly>(); }, kCallsTriggerEnter, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World::Get().ResetForTests();
    Component* comp = c.add(GameObject::Create("o"));
    // The undeclared subclass reports kCallsAll rather than just Update and LateUpdate. Being
    // visited for more adds nothing to its events, since callbacks it doesn't override record
    // nothing.
    EXPECT_EQ(comp->OverriddenCallbacks(), c.bits);
    Frames(1, 0.001);  // its start, no fixed step
    g_events.clear();
    Frames(1, 0.02);
    EXPECT_EQ(g_events, c.events);
  }
  EXPECT_EQ(CallbacksOverriddenBy<GameObject>(), 0u);
  EXPECT_EQ(CallbacksOverriddenBy<Transform>(), 0u);
}

namespace {
// Runs one action in its next Update.
class Act : public Component {
  ENGINE_CLASS(Act, "Test.Act")
 public:
  std::function<void()> fn;
  void Update() override {
    // Moved out and cleared before the call, so the action runs once even if it throws, and may
    // set a new fn for the next Update. The explicit null is needed because a moved-from
    // std::function may still hold something.
    auto f = std::move(fn);
    fn = nullptr;
    if (f) f();
  }
};
}  // namespace

TEST_F(LifecycleTest, ChangesMadeDuringAPhaseReachTheComponentsLaterInIt) {
  // `act` comes before `target` in the Update list; what it does to `target` during its own
  // Update decides whether `target` is updated in that same frame, and in the next.
  struct Case {
    const char* name;
    std::function<void(GameObject* targetObject, Probe* target)> before;  // before that frame
    std::function<void(GameObject* targetObject, Probe* target)> during;  // in act's Update
    bool updatedThatFrame;
    bool updatedNextFrame;
  };
  const Case cases[] = {
      {"disabled", {}, [](GameObject*, Probe* t) { t->setEnabled(false); }, false, false},
      {"enabled again", [](GameObject*, Probe* t) { t->setEnabled(false); },
       [](GameObject*, Probe* t) { t->setEnabled(true); }, true, true},
      {"object deactivated", {}, [](GameObject* go, Probe*) { go->SetActive(false); }, false, false},
      {"object activated again", [](GameObject* go, Probe*) { go->SetActive(false); },
       [](GameObject* go, Probe*) { go->SetActive(true); }, true, true},
      {"destroyed", {}, [](GameObject* go, Probe*) { Destroy(go); }, true, false},
      {"a second Update component added to it",
       {},
       [](GameObject* go, Probe*) { go->AddComponent<Probe>()->label = "added"; },
       true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World::Get().ResetForTests();
    auto* act = GameObject::Create("actor")->AddComponent<Act>();
    GameObject* targetObject = nullptr;
    Probe* target = Make("target", &targetObject);
    Frames(1);  // both started
    // Cases with nothing to prepare leave this empty, and calling an empty std::function throws.
    if (c.before) c.before(targetObject, target);
    // Captures this pass's locals by reference; fn is used up in the frame run just below, before
    // they go out of scope.
    act->fn = [&] { c.during(targetObject, target); };
    g_events.clear();
    Frames(1);
    // Disabling or deactivating takes hold at once, so a target later in the list misses this
    // update. Destroy waits for the end of the frame, hence updated now and not in the next.
    EXPECT_EQ(Has("target.Update"), c.updatedThatFrame) << "that frame";
    // A component added during the phase starts in the next frame's start phase, then updates.
    EXPECT_FALSE(Has("added.Update")) << "that frame";
    g_events.clear();
    Frames(1);
    EXPECT_EQ(Has("target.Update"), c.updatedNextFrame) << "next frame";
    if (std::string(c.name) == "a second Update component added to it") {
      // Added in the previous frame after its start phase, so Start and the first Update both fall
      // in this one.
      EXPECT_TRUE(Has("added.Start"));
      EXPECT_TRUE(Has("added.Update"));
      EXPECT_LT(Index("added.Start"), Index("added.Update"));
    }
  }
}
