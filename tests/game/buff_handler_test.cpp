// The buff handler: merging by the held buff's add type, the tag rules, removal at the end of
// the frame against interruption at once, its messages, and the faults it must survive: hooks
// that add or throw, buffs that leave before their start, layers taken back at destroy.
#include <gtest/gtest.h>

#include <climits>

#include "Talvoreth_BuffSystem/BuffSystem/BuffException.h"
#include "buff_fixture.h"

namespace bufftest {
namespace {

// Counts the events that contain the part anywhere. A bare hook name therefore counts that hook
// for every buff, a buff name in front narrows it to one, and a trailing "@2" also pins the frame.
// An event counts once even if the part occurs in it twice.
int Count(const std::vector<std::string>& events, const std::string& part) {
  int n = 0;
  for (auto& e : events) n += e.find(part) != std::string::npos;
  return n;
}

// ---------------------------------------------------------------- adding what is held

TEST_F(BuffTest, AnAddOfAHeldBuffActsByTheHeldBuffsAddType) {
  struct Case {
    BuffMutilAddType type;
    int held;         // buffs of the id after the second add
    int layer;        // the first one's layers after that frame's pass
    float remaining;  // the first one's timer then (duration 2, frames of 0.125 s)
    int starts;       // start hooks one frame later
  };
  // The frame of the first add does not count down, the next leaves 1.875, and the second add
  // falls in the third. Types that reset the time go back to 2 before that frame's countdown and
  // end at 1.875 again; the others go on to 1.75. With multipleCount the second add becomes a buff
  // of its own, so the first keeps one layer and its own timer.
  for (const Case& c :
       {Case{BuffMutilAddType::resetTime, 1, 1, 1.875f, 1}, Case{BuffMutilAddType::multipleLayer, 1, 2, 1.75f, 1},
        Case{BuffMutilAddType::multipleLayerAndResetTime, 1, 2, 1.875f, 1},
        Case{BuffMutilAddType::multipleCount, 2, 1, 1.75f, 2}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    RecordingBuff::events.clear();
    Template(1, "M", c.type, 2);
    int adds = 0;
    auto listener = BuffHandler::MakeCallback([&] { ++adds; });
    handler->RegisterOnAddBuff(listener);
    InFrame([&] { handler->AddBuff(1); });
    Frames(1, 0.125);
    InFrame([&] { handler->AddBuff(1); }, 0.125, false);
    ASSERT_EQ(Held(1), c.held);
    auto first = handler->GetBuffs().front();
    EXPECT_EQ(first->Layer(), c.layer);
    EXPECT_FLOAT_EQ(first->RemainingTime(), c.remaining);
    // A buff starts in the frame after its add, so a second copy needs this extra frame before its
    // start hook can be counted.
    Frames(1, 0.125);
    EXPECT_EQ(Count(events(), "start"), c.starts);
    EXPECT_EQ(adds, 2) << "the add listeners run for a merged add too";
    // The listener refers to this round's local counter, so it must come off before the round
    // ends. The same callback object has to be passed as was registered.
    handler->RemoveOnAddBuff(listener);
    // Clears every copy, so the next type begins with nothing held; otherwise its first add would
    // meet a buff left by this round.
    handler->InteruptBuff(1, true);
    Frames(1, 0.125);
  }
}

TEST_F(BuffTest, GetBuffsIsACopyAndListenersCanBeTakenOffOneAtATime) {
  Template(1, "G", BuffMutilAddType::resetTime, 5);
  int adds = 0, removes = 0;
  auto add = BuffHandler::MakeCallback([&] { ++adds; });
  auto remove = BuffHandler::MakeCallback([&] { ++removes; });
  handler->RegisterOnAddBuff(add);
  // Registering the same callback twice makes it run twice for each add. Taking it off below
  // removes one registration, so the counter goes 2, then 3.
  handler->RegisterOnAddBuff(add);
  handler->RegisterOnRemoveBuff(remove);
  handler->AddBuff(1);
  EXPECT_EQ(adds, 2);
  handler->RemoveOnAddBuff(add);
  handler->RemoveOnAddBuff(BuffHandler::MakeCallback([] {}));  // never registered: nothing changes
  handler->AddBuff(1);
  EXPECT_EQ(adds, 3);
  auto copy = handler->GetBuffs();
  copy.clear();
  EXPECT_EQ(Held(1), 1);
  // Without interruption the buff is only marked here. The remove listeners run in the pass of the
  // next frame, so the count is checked after it.
  handler->RemoveBuff(1, false);
  Frames(1);
  EXPECT_EQ(removes, 1) << "taking off an add listener leaves the remove listeners";
}

// ---------------------------------------------------------------- tag rules

TEST_F(BuffTest, TagRulesReadTheRowOfTheNewBuffsLowestTag) {
  // The row is the number of the lowest tag set in the added buff, and in a row bit n - 1 stands
  // for tag n, so 1 << 4 names tag5. A rule applies when the row shares a bit with the held buff's
  // tags.
  struct Case {
    const char* what;
    BuffTag added, held;
    int table, row, bits;  // table 0: removedTags, 1: blockTags
    bool removes, blocks;
  };
  const BuffTag t2and5 = BuffTag::tag2 | BuffTag::tag5;
  for (const Case& c : {
           Case{"row 2 pushes tag5 out", t2and5, BuffTag::tag5, 0, 2, 1 << 4, true, false},
           Case{"only the lowest bit counts", t2and5, BuffTag::tag5, 0, 5, 1 << 4, false, false},
           Case{"row 1 keeps tag1 out while tag31 is held", BuffTag::tag1, BuffTag::tag31, 1, 1, 1 << 30, false, true},
           Case{"tag31 reads row 31", BuffTag::tag31, BuffTag::tag1, 0, 31, 1, true, false},
           Case{"a new buff without tags meets no rule", BuffTag::none, BuffTag::tag1, 0, 0, -1, false, false},
           Case{"a held buff without tags is never touched", BuffTag::tag1, BuffTag::none, 1, 1, -1, false, false},
           Case{"a row with the sign bit alone matches no tag", BuffTag::tag1, BuffTag::tag3, 1, 1, INT_MIN, false,
                false},
       }) {
    SCOPED_TRACE(c.what);
    // Empties both tables, so a row written by an earlier case cannot decide this one.
    tagData->Initialize();
    (c.table == 0 ? tagData->removedTags : tagData->blockTags)[c.row] = c.bits;
    EXPECT_EQ(tags->IsTagRemoveOther(c.added, c.held), c.removes);
    // True here means that the held tag keeps the new one out, the opposite of what the method's
    // name suggests.
    EXPECT_EQ(tags->IsTagCanAddWhenHaveOther(c.added, c.held), c.blocks);
  }
  try {
    // Tag1 is set as well, so a lookup by the lowest bit alone would find row 1. The sign bit
    // makes the whole value negative, and that is refused before any rule is read.
    tags->IsTagRemoveOther(static_cast<BuffTag>(INT_MIN | 1), BuffTag::tag1);
    FAIL() << "a negative tag was taken";
  } catch (const Talvoreth::BuffSystem::BuffException& e) {
    EXPECT_STREQ(e.what(), "使用了负标签");
  }
}

TEST_F(BuffTest, ABlockedBuffIsDestroyedAtOnceAndAPushedOutOneLeavesAtTheFramesEnd) {
  Template(1, "Bleed", BuffMutilAddType::resetTime, 5, BuffTag::tag1);
  Template(2, "Poison", BuffMutilAddType::resetTime, 5, BuffTag::tag2);
  tagData->removedTags[2] = TagBits(BuffTag::tag1);  // poison pushes bleeding out
  tagData->blockTags[1] = TagBits(BuffTag::tag2);    // and keeps it out
  int adds = 0;
  handler->RegisterOnAddBuff(BuffHandler::MakeCallback([&] { ++adds; }));
  InFrame([&] { handler->AddBuff(1); });
  Frames(1);
  // The mark stays at the frame of the first add, which makes this frame 2 and the expected event
  // "@2".
  InFrame([&] { handler->AddBuff(2); }, 0.125, false);
  EXPECT_EQ(Count(events(), "Bleed remove @2"), 1) << "pushed out in the pass of the same frame";
  EXPECT_EQ(Held(1), 0);
  EXPECT_EQ(Held(2), 1);
  RecordingBuff::events.clear();
  InFrame([&] { handler->AddBuff(1); });
  EXPECT_EQ(Count(events(), "Bleed destroy L0 @0"), 1) << "blocked: destroyed at once";
  EXPECT_EQ(Count(events(), "Bleed layer"), 0) << "it never committed a layer";
  Frames(2);
  EXPECT_EQ(Count(events(), "Bleed start"), 0);
  EXPECT_EQ(Held(1), 0);
  // The three adds are Bleed, Poison and the blocked Bleed: the add listeners run even for a buff
  // that a tag rule turns away.
  EXPECT_EQ(adds, 3);
}

// A second copy of a multipleCount buff meets no tag rule: it joins the held one even when its
// tag keeps its own tag out or pushes it out.
TEST_F(BuffTest, ASecondCountedCopyIsHeldBesideTheFirstWhateverItsTagRules) {
  struct Case {
    const char* what;
    int table;  // 0: removedTags, 1: blockTags
  };
  for (const Case& c : {Case{"its tag pushes its own tag out", 0}, Case{"its tag keeps its own tag out", 1}}) {
    SCOPED_TRACE(c.what);
    tagData->Initialize();
    (c.table == 0 ? tagData->removedTags : tagData->blockTags)[1] = TagBits(BuffTag::tag1);
    Template(1, "Stack", BuffMutilAddType::multipleCount, 5, BuffTag::tag1);
    InFrame([&] { handler->AddBuff(1); });
    Frames(1);
    // Forgets the first copy's start, so the single start expected below can only be the second
    // copy's.
    RecordingBuff::events.clear();
    InFrame([&] { handler->AddBuff(1); });
    Frames(1);
    EXPECT_EQ(Held(1), 2);
    EXPECT_EQ(Count(events(), "Stack start"), 1) << "the second copy starts";
    EXPECT_EQ(Count(events(), "remove"), 0) << "nor is the first pushed out";
    EXPECT_EQ(Count(events(), "destroy"), 0);
    handler->InteruptBuff(1, true);
    Frames(1);
  }
}

// ---------------------------------------------------------------- removal and interruption

TEST_F(BuffTest, RemovingEndsCopiesWithTheirRemoveHookAndInterruptingTakesThemAwayAtOnce) {
  // heldAtOnce is read inside the action, right after the call, and heldAfter once that frame's
  // pass is over. The hook and listener counts are for the three copies together.
  struct Case {
    bool interrupt, all;
    int heldAtOnce, heldAfter, removeHooks, removeListenerRuns, destroys;
  };
  // Interrupting runs neither the remove hook nor the remove listeners, only the destroy hook.
  // Removing all three copies runs three remove hooks but the listener once, since it runs per
  // pass and not per copy.
  for (const Case& c : {Case{false, false, 3, 2, 1, 1, 1}, Case{false, true, 3, 0, 3, 1, 3},
                        Case{true, false, 2, 2, 0, 0, 1}, Case{true, true, 0, 0, 0, 0, 3}}) {
    SCOPED_TRACE(std::string(c.interrupt ? "interrupt" : "remove") + (c.all ? " all" : " one"));
    // Two of the cases leave two copies held. They go here, and the frame after lets their destroy
    // hooks run before the events are cleared.
    handler->InteruptBuff(1, true);
    Frames(1);
    Template(1, "X", BuffMutilAddType::multipleCount, 5);
    int listenerRuns = 0;
    auto listener = BuffHandler::MakeCallback([&] { ++listenerRuns; });
    handler->RegisterOnRemoveBuff(listener);
    InFrame([&] {
      for (int i = 0; i < 3; ++i) handler->AddBuff(1);
    });
    Frames(1);
    RecordingBuff::events.clear();
    // Keeps the copies in their order of adding, so the check below can tell by identity which one
    // left.
    auto before = handler->GetBuffs();
    int heldAtOnce = -1;
    InFrame(
        [&] {
          c.interrupt ? handler->InteruptBuff(1, c.all) : handler->RemoveBuff(1, c.all);
          heldAtOnce = Held(1);
        },
        0.125, false);
    EXPECT_EQ(heldAtOnce, c.heldAtOnce) << "a removed buff stays until the pass, an interrupted one goes at once";
    EXPECT_EQ(Held(1), c.heldAfter);
    EXPECT_EQ(Count(events(), "remove"), c.removeHooks);
    EXPECT_EQ(listenerRuns, c.removeListenerRuns);
    EXPECT_EQ(Count(events(), "destroy"), 0) << "destroy hooks wait for the next frame";
    Frames(1);
    EXPECT_EQ(Count(events(), "destroy"), c.destroys);
    if (c.heldAfter == 2) {
      auto after = handler->GetBuffs();
      EXPECT_EQ(after[0], before[1]) << "the first copy left, not another";
      EXPECT_EQ(after[1], before[2]);
    }
    handler->RemoveOnRemoveBuff(listener);
  }
}

// No frame runs between the call and the check, so the copies cannot have been taken out by a
// later pass.
TEST_F(BuffTest, InterruptingTakesTheBuffOutBeforeTheCallReturns) {
  Template(2, "J", BuffMutilAddType::multipleCount, 5);
  for (int i = 0; i < 3; ++i) handler->AddBuff(2);
  handler->InteruptBuff(2, true);
  EXPECT_EQ(Held(2), 0);
}

// A copy that a removal has marked is still held until the pass: later calls in the same frame
// find it first, as they would find any held buff of that id.
TEST_F(BuffTest, ACopyOnItsWayOutIsStillTheFirstHeldBuffOfItsId) {
  struct Case {
    const char* name;
    BuffMutilAddType type;
    int copies;
    std::function<void(BuffHandler&)> second;  // after RemoveBuff(id, false), same frame
    int heldAfter, removeHooks;
    bool notHeldMessage;
  };
  int id = 10;
  // With two copies, a second removal finds the copy already marked, so one stays and one remove
  // hook runs. Interrupting takes that marked copy away before the pass reaches it, so its remove
  // hook never runs, and the other copy stays. The lambdas capture id by reference and therefore
  // use the value of the current round.
  for (const Case& c : {Case{"removed twice", BuffMutilAddType::multipleCount, 2,
                             [&](BuffHandler& h) { h.RemoveBuff(id, false); }, 1, 1, false},
                        Case{"removed then interrupted", BuffMutilAddType::multipleCount, 2,
                             [&](BuffHandler& h) { h.InteruptBuff(id, false); }, 1, 0, false},
                        Case{"removed then all interrupted", BuffMutilAddType::multipleCount, 3,
                             [&](BuffHandler& h) { h.InteruptBuff(id, true); }, 0, 0, false},
                        Case{"only copy removed twice", BuffMutilAddType::resetTime, 1,
                             [&](BuffHandler& h) { h.RemoveBuff(id, false); }, 0, 1, false},
                        Case{"only copy removed then interrupted", BuffMutilAddType::resetTime, 1,
                             [&](BuffHandler& h) { h.InteruptBuff(id, false); }, 0, 0, false}}) {
    SCOPED_TRACE(c.name);
    // Each round has an id of its own, 11 to 15, all within the 20 places. Copies that earlier
    // rounds left held do not enter into Held(id).
    ++id;
    Template(id, "W" + std::to_string(id), c.type, 5);
    InFrame([&] {
      for (int i = 0; i < c.copies; ++i) handler->AddBuff(id);
    });
    Frames(1);
    RecordingBuff::events.clear();
    log.Clear();
    InFrame([&] {
      handler->RemoveBuff(id, false);
      c.second(*handler);
    });
    Frames(1);
    EXPECT_EQ(Held(id), c.heldAfter);
    EXPECT_EQ(Count(events(), "remove"), c.removeHooks);
    EXPECT_FALSE(Logged(engine::LogLevel::Info, "没有添加的Buff")) << "the leaving copy is held: no message";
  }
}

TEST_F(BuffTest, MessagesForAnEmptyBuffAndForIdsThatAreNotHeld) {
  Template(1, "", BuffMutilAddType::resetTime, 5);
  int adds = 0;
  handler->RegisterOnAddBuff(BuffHandler::MakeCallback([&] { ++adds; }));
  handler->AddBuff(1);
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "尝试加入空Buff"));
  EXPECT_EQ(Held(1), 0);
  // An add refused in this way does not reach the listeners, unlike an add that is merged or
  // blocked by a tag.
  EXPECT_EQ(adds, 0);
  handler->RemoveBuff(7, true);
  handler->InteruptBuff(7, false);
  // The message names the object that carries the handler, "Pig" in the fixture, and the id that
  // was asked for.
  EXPECT_TRUE(Logged(engine::LogLevel::Info, "尝试从Pig移除没有添加的Buff。 id:7"));
  EXPECT_TRUE(Logged(engine::LogLevel::Info, "尝试从Pig打断没有添加的Buff。 id:7"));
}

// ---------------------------------------------------------------- faults it must survive

TEST_F(BuffTest, ABuffAddedFromInsideAHookKeepsItsStartHook) {
  Template(1, "A", BuffMutilAddType::resetTime, 0.25f);
  Template(2, "B", BuffMutilAddType::resetTime, 5);
  Template(3, "C", BuffMutilAddType::resetTime, 5);
  // A is added in frame 0, starts in frame 1 and adds B there. Its 0.25 s are used up in the pass
  // of frame 2, and its destroy hook adds C in frame 3. C can start in that same step because
  // destroy hooks run before the start hooks.
  RecordingBuff::onHook = [&](RecordingBuff& b, const std::string& hook) {
    if (b.buffName == "A" && hook == "start") handler->AddBuff(2);
    if (b.buffName == "A" && hook == "destroy") handler->AddBuff(3);
  };
  InFrame([&] { handler->AddBuff(1); });
  Frames(5, 0.125);
  EXPECT_EQ(Count(events(), "B start L0 @2"), 1) << "added by A's start hook: starts the next frame";
  EXPECT_EQ(Count(events(), "C start L0 @3"), 1) << "added by A's destroy hook: starts in the same step";
}

TEST_F(BuffTest, ABuffThatLeavesBeforeItsStartNeverStarts) {
  Template(1, "Gone", BuffMutilAddType::resetTime, 5, BuffTag::tag1);
  Template(2, "Pusher", BuffMutilAddType::resetTime, 5, BuffTag::tag2);
  tagData->removedTags[2] = TagBits(BuffTag::tag1);
  struct Case {
    const char* how;
    std::function<void()> leave;
  };
  for (const Case& c :
       {Case{"removed", [&] { handler->RemoveBuff(1, false); }}, Case{"pushed out", [&] { handler->AddBuff(2); }},
        Case{"interrupted", [&] { handler->InteruptBuff(1, false); }}}) {
    SCOPED_TRACE(c.how);
    RecordingBuff::events.clear();
    // Both calls fall in one frame, before the step that would have run the start hook. The
    // destroy hook still runs in the next frame, however the buff left.
    InFrame([&] {
      handler->AddBuff(1);
      c.leave();
    });
    Frames(2);
    EXPECT_EQ(Count(events(), "Gone start"), 0);
    EXPECT_EQ(Count(events(), "Gone destroy L0 @1"), 1);
    EXPECT_EQ(Count(events(), "Gone layer"), 0) << "a buff that never committed a layer has none to take back";
    // Only the pushed-out case leaves Pusher held; taking it away gives every round an empty
    // handler.
    handler->InteruptBuff(2, true);
    Frames(1);
  }
}

TEST_F(BuffTest, ALayeredBuffTakesAwayItsCommittedAndPendingLayersAtDestroy) {
  Template(1, "L", BuffMutilAddType::multipleLayer, 5);
  // Two adds in one frame make one buff with two layers, both committed by the time the next frame
  // is over.
  InFrame([&] {
    handler->AddBuff(1);
    handler->AddBuff(1);
  });
  Frames(1);
  ASSERT_EQ(handler->GetBuffs().front()->Layer(), 2);
  RecordingBuff::events.clear();
  InFrame([&] {
    handler->AddBuff(1);  // a third layer, still pending
    handler->InteruptBuff(1, false);
  });
  Frames(1);
  // The third layer was never committed, so no layer hook told of it. The change at destroy is
  // therefore -2, not -3, which cancels exactly what the hook was given before. The layer hook
  // comes first, and the destroy hook then sees no layers.
  EXPECT_EQ(events(), (Events{"L layer -2 @1", "L destroy L0 @1"}));
}

TEST_F(BuffTest, AThrowingHookEndsItsOwnBuffAndThePassGoesOn) {
  auto& bad = Template(1, "Bad", BuffMutilAddType::resetTime, 5);
  bad.tickInterval = 0.25f;
  auto& good = Template(2, "Good", BuffMutilAddType::resetTime, 5);
  good.tickInterval = 0.25f;
  // The hook is recorded before this runs, so the throw comes out of the tick itself. Started in
  // frame 1 with an interval of 0.25 s, the tick first falls in frame 2, and the buff gets its
  // remove hook in that same pass.
  RecordingBuff::onHook = [](RecordingBuff& b, const std::string& hook) {
    if (b.buffName == "Bad" && hook == "tick") throw std::runtime_error("broken tick");
  };
  InFrame([&] {
    handler->AddBuff(2);
    handler->AddBuff(1);  // stepped first: the pass runs from the last to the first
  });
  Frames(4, 0.125);
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "broken tick"));
  EXPECT_EQ(Count(events(), "Bad remove @2"), 1);
  EXPECT_EQ(Count(events(), "Bad destroy"), 1);
  // Good ticks in frames 2 and 4. In frame 2 its step comes after the throw, so a pass that
  // stopped there would cost it that tick.
  EXPECT_EQ(Count(events(), "Good tick"), 2) << "the other buff went on ticking";
  EXPECT_EQ(Held(2), 1);
}

TEST_F(BuffTest, ANewBuffMergesOnlyIntoAnEffectiveOne) {
  Template(1, "R", BuffMutilAddType::resetTime, 5);
  InFrame([&] { handler->AddBuff(1); });
  Frames(1);
  RecordingBuff::events.clear();
  InFrame([&] {
    handler->RemoveBuff(1, false);
    handler->AddBuff(1);  // the held one is leaving: this one is held in its place
  });
  Frames(1);
  // The old copy gives the one remove and the new one the one start. Had the add merged into the
  // leaving buff, there would be no start hook.
  EXPECT_EQ(Count(events(), "remove"), 1);
  EXPECT_EQ(Count(events(), "start"), 1);
  EXPECT_EQ(Held(1), 1);
}

TEST_F(BuffTest, ABadIdIsThrownToTheCallerAndChangesNothing) {
  Template(7, "Held", BuffMutilAddType::resetTime, 5);
  // A buff is already held, so the size check notices a lost buff as well as an extra one.
  handler->AddBuff(7);
  ASSERT_EQ(handler->GetBuffs().size(), 1u);
  // The registry's places run from 0 to 19, so these are the first ids outside at each end. The
  // handler lets the exception through to its caller.
  for (int id : {-1, 20}) {
    EXPECT_THROW(handler->AddBuff(id), Talvoreth::BuffSystem::BuffException);
    EXPECT_EQ(handler->GetBuffs().size(), 1u);
  }
}

}  // namespace
}  // namespace bufftest
