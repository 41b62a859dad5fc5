// Timed sequences and delayed calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine_fixture.h"

using namespace engine;

namespace {
// Checks how components run coroutines and named delayed calls, by stepping simulated frames and
// reading the traces the routines leave. Runner's routines append a word to a log as they go, so a
// test can tell which steps ran and in what order; its two registered methods are called by name
// through Invoke. Waits sets one flag per clock, scaled and real. SequenceTest gives each test a
// fresh Runner once the engine fixture is up.
class Runner : public Component {
  ENGINE_CLASS(Runner, "Test.Runner")
 public:
  std::vector<std::string> log;
  int calls = 0;
  Runner() {
    RegisterMethod("Ping", [this] {
      log.push_back("Ping@" + std::to_string(Time::time()));
      ++calls;
    });
    RegisterMethod("Throw", [] { throw std::runtime_error("bad call"); });
  }
  Routine Steps() {
    log.push_back("begin");
    co_await NextFrame();
    log.push_back("frame");
    co_await WaitForSeconds(0.5f);
    log.push_back("scaled");
    co_await WaitForSecondsRealtime(0.5f);
    log.push_back("real");
    // The parent sleeps until the child has run to its end, so the log reads child-begin,
    // child-end, after-child.
    co_await Child();
    log.push_back("after-child");
  }
  Routine Child() {
    log.push_back("child-begin");
    co_await NextFrame();
    log.push_back("child-end");
  }
  Routine Immediate() {
    log.push_back("immediate");
    co_return;
  }
  Routine Fails() {
    co_await NextFrame();
    throw std::runtime_error("step failed");
  }
  bool flag = false;
  Routine WaitsForFlag() {
    co_await WaitUntil([this] { return flag; });
    log.push_back("flag");
  }
  // The id is passed by address because it is known only once StartCoroutine has returned; the
  // caller's variable has to outlive the step that reads it.
  Routine StopsItself(RoutineId* self) {
    co_await NextFrame();
    // Stopping the running routine doesn't cut the current step short: it goes on to the next
    // co_await and is not resumed from there.
    StopCoroutine(*self);
    log.push_back("still-in-step");
    co_await NextFrame();
    log.push_back("never");
  }
};

class Waits : public Component {
  ENGINE_CLASS(Waits, "Test.Waits")
 public:
  bool scaledDone = false, realDone = false;
  Routine Scaled() {
    co_await WaitForSeconds(0.2f);
    scaledDone = true;
  }
  Routine Real() {
    co_await WaitForSecondsRealtime(0.2f);
    realDone = true;
  }
};

class SequenceTest : public testsupport::EngineTest {
 protected:
  Runner* r = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    r = GameObject::Create("runner")->AddComponent<Runner>();
  }
  bool Has(const std::string& e) const { return std::find(r->log.begin(), r->log.end(), e) != r->log.end(); }
};
}  // namespace

TEST_F(SequenceTest, RunsAtOnceUpToTheFirstWaitThenStepByStep) {
  r->StartCoroutine(r->Steps());
  EXPECT_EQ(r->log, (std::vector<std::string>{"begin"}));
  Frames(1);
  EXPECT_TRUE(Has("frame"));
  Frames(29, 1.0 / 60);  // 0.483 s since "frame"
  EXPECT_FALSE(Has("scaled"));
  // 31 frames at 1/60 s make 0.517 s, just past the 0.5 s wait.
  Frames(2, 1.0 / 60);
  EXPECT_TRUE(Has("scaled"));
  // 40 frames are 0.667 s: enough for the 0.5 s real wait and the extra frame that Child waits.
  Frames(40, 1.0 / 60);
  EXPECT_TRUE(Has("real"));
  EXPECT_TRUE(Has("child-end"));
  EXPECT_TRUE(Has("after-child"));
  EXPECT_EQ(r->log.back(), "after-child");
}

TEST_F(SequenceTest, ScaledWaitsStandStillAtTimeScaleZeroRealOnesDoNot) {
  auto* w = GameObject::Create("w")->AddComponent<Waits>();
  Time::setTimeScale(0);
  w->StartCoroutine(w->Scaled());
  w->StartCoroutine(w->Real());
  Frames(60);
  EXPECT_FALSE(w->scaledDone);
  EXPECT_TRUE(w->realDone);
  Time::setTimeScale(1);
  Frames(15);
  EXPECT_TRUE(w->scaledDone);
}

TEST_F(SequenceTest, EndsWithItsObject) {
  r->StartCoroutine(r->Steps());
  Destroy(r->gameObject());
  Frames(200);  // the sequence frame is gone with the object; nothing touches it again
  EXPECT_EQ(World::Get().objects().size(), 0u);
}

TEST_F(SequenceTest, AFailingStepIsLoggedAndEndsOnlyThatSequence) {
  r->StartCoroutine(r->Fails());
  // A second routine on the same component, still waiting when the first one throws, shows that
  // the failure doesn't spread.
  r->StartCoroutine(r->WaitsForFlag());
  Frames(2);
  EXPECT_TRUE(Logged(LogLevel::Error, "Test.Runner.Coroutine: step failed"));
  r->flag = true;
  Frames(1);
  EXPECT_TRUE(Has("flag"));
}

TEST_F(SequenceTest, ASequenceWithoutWaitsFinishesInsideStart) {
  // Id 0 means there is nothing left to stop: the routine already ended inside the call.
  EXPECT_EQ(r->StartCoroutine(r->Immediate()), 0u);
  EXPECT_EQ(r->log, (std::vector<std::string>{"immediate"}));
}

TEST_F(SequenceTest, StopFromInsideItsOwnStep) {
  RoutineId id = 0;
  id = r->StartCoroutine(r->StopsItself(&id));
  ASSERT_NE(id, 0u);
  Frames(3);
  EXPECT_TRUE(Has("still-in-step"));
  EXPECT_FALSE(Has("never"));
}

TEST_F(SequenceTest, DelayedCallsRunOnScaledTimeAndASecondInvokeAddsASecondCall) {
  r->Invoke("Ping", 0.5f);
  r->Invoke("Ping", 0.5f);
  EXPECT_TRUE(r->IsInvoking("Ping"));
  Frames(25, 0.02);  // 0.5 s
  EXPECT_EQ(r->calls, 2);
  EXPECT_FALSE(r->IsInvoking("Ping"));
}

TEST_F(SequenceTest, CancelInvokeByNameAndFrozenAtTimeScaleZero) {
  r->Invoke("Ping", 0.1f);
  Time::setTimeScale(0);
  Frames(30);
  EXPECT_EQ(r->calls, 0);
  r->CancelInvoke("Ping");
  Time::setTimeScale(1);
  Frames(30);
  EXPECT_EQ(r->calls, 0);
}

TEST_F(SequenceTest, UnknownMethodWarnsAndAFailingCallIsGuarded) {
  r->Invoke("Nope", 0);
  EXPECT_TRUE(Logged(LogLevel::Warning, "Nope"));
  // Throw goes in ahead of Ping, and calls still ends at 1: an exception from one call doesn't
  // keep the other from running.
  r->Invoke("Throw", 0);
  r->Invoke("Ping", 0);
  Frames(1);
  EXPECT_TRUE(Logged(LogLevel::Error, "bad call"));
  EXPECT_EQ(r->calls, 1);
}
