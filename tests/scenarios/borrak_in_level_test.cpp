// The character in a shipped level (1:1), played through the real frame loop, real Box2D and the
// shipped scene and tables: it walks in and roams its box, says the level's first two fixed lines
// at the first two birds, a bird launched at it kills it (it falls and vanishes), and the win
// that follows records the kill. And in the test level (the scene "LevelTest"), the question it
// asks at a bird is answered with the mouse on its speech bubble and chains to its follow-up.
// Lines pushed in 1:1 act through their follow-ups: an effect line's action gives or takes a bird
// or a prop (the queue and its list screen), and a question answered on the bubble scores before
// a bird kills the character and the win records it. Level 1:2 offers the character's bird last in
// its queue: picked from the bird list and launched, it flies the character to its end point.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Scripts/Bird/Entity/Bird/BorrakBirdEntity.h"
#include "Scripts/Bird/Entity/BirdEntity.h"
#include "Scripts/Borrak/Entity/Body/BorrakBaseBody.h"
#include "Scripts/Borrak/Entity/Handle/BorrakSayFunction.h"
#include "Scripts/Borrak/Manager/BorrakBehaviorManager.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Game/CommandLineStart.h"
#include "Scripts/Level/Manager/LevelInitialManager.h"
#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Level/Static/LevelCommonStatic.h"
#include "Scripts/Pig/Entity/PigEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "engine/app/Application.h"
#include "engine/assets/Prefab.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIPackage.h"
#include "screen_driver.h"

namespace {

using Borrak::Enum::NextBehaviorType;
using Borrak::Manager::BorrakBehaviorManager;
using Borrak::Manager::BorrakManager;
using Level::Manager::LevelInitialManager;
using Prop::Manager::LevelAssetManager;
using testsupport::screens::Child;
using testsupport::screens::PressCentre;
using testsupport::screens::Shown;
using testsupport::screens::Step;
using testsupport::screens::Steps;

class BorrakInLevel : public testsupport::screens::RecordedSeedScreensTest {
 protected:
  static LevelAssetManager* Flow() { return LevelAssetManager::Instance.get(); }
  static int SaidId() {
    const auto& said = BorrakBehaviorManager::Instance->currentSayEntity;
    return said ? said->id : -1;
  }
  // A press at the top of the screen, clear of the buttons: calls the next bird when one may come.
  static void Tap() {
    Step([] { engine::Input::PointerDown(0, 760, 585); });
    Step([] { engine::Input::PointerUp(0, 760, 585); });
  }
  // Taps every 20 frames until a new bird is on the slingshot (at most `frames` frames).
  static bool CallNextBird(int frames = 900) {
    Prop::Entity::BirdEntity* before = Flow()->currentBirdEntity.get();
    for (int i = 0; i < frames; i += 22) {
      Tap();
      Steps(20);
      if (Flow()->currentBirdEntity && Flow()->currentBirdEntity.get() != before) return true;
    }
    return false;
  }
  // Holds the character still just ahead of the slingshot and shoots the waiting bird at it at
  // full pull; it must die of the hit, fall and vanish.
  static void ShootItDead() {
    BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance;
    engine::Ref<engine::GameObject> borrak = BorrakManager::Instance->borrakObj;
    ASSERT_TRUE(borrak);
    auto* body = borrak->GetComponent<Borrak::Entity::Body::BorrakBaseBody>();
    behaviors->enabled = false;
    behaviors->ForceEndCurrentBehavior();
    Steps(2);
    const engine::Vector3 c = LevelInitialManager::Instance->slingshotCenterPosition->position();
    const engine::Vector2 target{c.x + 2.5f, c.y + 0.6f};
    auto* rb = borrak->GetComponent<engine::Rigidbody2D>();
    rb->setPosition(target);
    rb->setVelocity({0, 0});
    body->ChangeHealth(-body->maxHealth / 2);  // an earlier knock: whatever the pull range, the hit is enough
    ASSERT_FALSE(body->IsDying());
    Step();
    Shoot(target, LevelInitialManager::Instance->birdSlingshotMaxDistance);
    bool dying = false;
    for (int i = 0; i < 600 && borrak; ++i) {
      Step();
      if (borrak) dying = dying || body->IsDying();
    }
    EXPECT_TRUE(dying) << "the hit left it dying";
    EXPECT_FALSE(borrak) << "it fell and vanished";
  }
  // Every pig dies; the win must record the character's death.
  static void WinAndExpectTheKillRecorded() {
    for (auto& pig : Flow()->PigListCopy())
      if (pig) pig->Death();
    for (int i = 0; i < 900 && !Shown("VictoryBox"); ++i) Step();
    ASSERT_TRUE(Shown("VictoryBox"));
    EXPECT_TRUE(Level::Static::AreaStatic::currentLevel->isSuccess);
    EXPECT_TRUE(Level::Static::AreaStatic::currentLevel->isKillBorrak);
  }
  // The shipped line `id` of `type`, as the manager holds it for this level.
  static std::shared_ptr<Borrak::Entity::BorrakSayEntity> Line(Borrak::Enum::SayType type, int id) {
    for (auto& [group, lines] : BorrakManager::Instance->borrakSayDic[type])
      for (auto& line : lines)
        if (line && line->id == id) return line;
    return nullptr;
  }
  // Only pushed lines act: the tree still waits and roams, but draws no line or action of its own.
  static void NoDrawnLines() {
    BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance;
    behaviors->talkAndHandleProbability = behaviors->defaultTalkAndHandleProbability = 0;
    behaviors->addTalkAndHandleProbability = 0;
  }
  // The entries a list screen shows.
  static int ShownEntries(const std::string& screen) {
    auto list = Child(screen, "list");
    return list && list->asCom() ? list->asCom()->numChildren() : -1;
  }
  static engine::Vector3 Screen(engine::Vector2 world) {
    return engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
  }
  // Pulls the waiting bird `pull` units away from `toward` (a world point) and lets go.
  static void Shoot(engine::Vector2 toward, float pull) {
    const engine::Vector3 c3 = LevelInitialManager::Instance->slingshotCenterPosition->position();
    const engine::Vector2 c{c3.x, c3.y};
    const engine::Vector2 d = (toward - c).Normalized();
    const engine::Vector2 release = c - d * pull;
    const engine::Vector3 at = Screen(c);
    Step([at] { engine::Input::PointerMove(at.x, at.y); });
    Step([at] { engine::Input::PointerDown(0, at.x, at.y); });
    for (int i = 1; i <= 12; ++i) {
      const engine::Vector3 p = Screen(c + (release - c) * (i / 12.0f));
      Step([p] { engine::Input::PointerMove(p.x, p.y); });
    }
    const engine::Vector3 end = Screen(release);
    Steps(5);
    Step([end] { engine::Input::PointerUp(0, end.x, end.y); });
  }
};

TEST_F(BorrakInLevel, ItWalksInSpeaksAtTheFirstTwoBirdsDiesOfAHardHitAndTheWinRecordsTheKill) {
  ASSERT_TRUE(Game::PrepareCommandLineLevel(1, 1));
  ASSERT_TRUE(engine::World::Get().LoadSceneNow("Level"));
  Step();
  BorrakManager* manager = BorrakManager::Instance;
  BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance;
  ASSERT_TRUE(manager && behaviors);
  engine::Ref<engine::GameObject> borrak = manager->borrakObj;
  ASSERT_TRUE(borrak);
  auto* body = borrak->GetComponent<Borrak::Entity::Body::BorrakBaseBody>();
  const engine::Vector2 leftUp = behaviors->movePositionLeftUp, rightDown = behaviors->movePositionRightDown;
  EXPECT_LT(leftUp.x, rightDown.x) << "the level script set the roaming box";

  // It walks in and roams the box.
  for (int i = 0; i < 600; ++i) {
    Step();
    const engine::Vector3 p = borrak->transform()->position();
    if (i >= 130) {
      ASSERT_TRUE(p.x >= leftUp.x - 0.01f && p.x <= rightDown.x + 0.01f && p.y <= leftUp.y + 0.01f &&
                  p.y >= rightDown.y - 0.01f)
          << "frame " << i << " at (" << p.x << ", " << p.y << ")";
    }
  }

  // The first two birds: the level's first two fixed lines.
  ASSERT_TRUE(CallNextBird());
  EXPECT_EQ(SaidId(), 4010);
  Steps(60);
  const engine::Vector3 c = LevelInitialManager::Instance->slingshotCenterPosition->position();
  Shoot({c.x + 1, c.y - 1}, 1.0f);  // into the ground just ahead
  ASSERT_TRUE(CallNextBird());
  EXPECT_EQ(SaidId(), 4011);
  Steps(60);

  // The second bird is shot at the character.
  ShootItDead();
  EXPECT_FALSE(manager->borrakObj);

  // The next bird gets no line; the level is won with it on the slingshot.
  const int saidBefore = SaidId();
  ASSERT_TRUE(CallNextBird());
  EXPECT_EQ(SaidId(), saidBefore);
  WinAndExpectTheKillRecorded();
}

TEST_F(BorrakInLevel, InTheTestLevelItAsksAtABirdAndTheAnswerPressedOnTheBubbleChainsToItsFollowUp) {
  ASSERT_TRUE(engine::prefab::LoadSceneFile("LevelTest"));
  Steps(200);  // walked in, the introduction over
  BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance;
  ASSERT_TRUE(behaviors);
  ASSERT_TRUE(CallNextBird());
  const auto question = behaviors->currentSayEntity;
  ASSERT_TRUE(question);
  ASSERT_EQ(question->type, Borrak::Enum::SayType::Select) << "the test level asks at every bird";
  engine::Ref<Borrak::Entity::Handle::BorrakSayFunction> asking = behaviors->currentSayFunction;
  ASSERT_TRUE(asking);
  Steps(40);  // the bubble has faded in
  ASSERT_TRUE(Shown("BorrakSayDialogBox"));
  ASSERT_TRUE(Child("BorrakSayDialogBox", "yes") && Child("BorrakSayDialogBox", "yes")->visible());

  // The answer with a follow-up line, if either has one.
  const bool yes = question->optionANextBehaviorType == NextBehaviorType::Talk ||
                   question->optionBNextBehaviorType != NextBehaviorType::Talk;
  const bool chains =
      (yes ? question->optionANextBehaviorType : question->optionBNextBehaviorType) == NextBehaviorType::Talk;
  PressCentre(Child("BorrakSayDialogBox", yes ? "yes" : "no"));
  EXPECT_NE(Flow()->currentBirdEntity->stateType, Prop::Enum::BirdState::Launch) << "the press went to the bubble";
  // Far within the question's time limit: the press answered it, and its player is gone.
  EXPECT_FALSE(asking) << "the press ended the question";
  if (!chains) GTEST_SKIP() << "question " << question->id << " has no follow-up line";
  // The follow-up comes after whatever the tree queued meanwhile (a wait or a move).
  for (int i = 0; i < 600 && behaviors->currentSayEntity == question; ++i) Step();
  ASSERT_NE(behaviors->currentSayEntity, question) << "the answer ended the question";
  EXPECT_EQ(behaviors->currentSayEntity->type, yes ? question->optionANextSayType : question->optionBNextSayType);
  EXPECT_EQ(behaviors->currentSayEntity->groupId, yes ? question->optionANextId : question->optionBNextId);
}

TEST_F(BorrakInLevel, AnEffectLinesFollowUpActionChangesTheLevelsQueuesAndTheirListScreens) {
  struct Case {
    int lineId;
    bool birds;  // else props
    int change;
  };
  // Giving and taking a bird, giving and taking a prop.
  for (const Case k : {Case{2001, true, +1}, Case{2007, true, -1}, Case{2002, false, +1}, Case{2008, false, -1}}) {
    SCOPED_TRACE("line " + std::to_string(k.lineId));
    ASSERT_TRUE(Game::PrepareCommandLineLevel(1, 1));
    ASSERT_TRUE(engine::World::Get().LoadSceneNow("Level"));
    Step();
    NoDrawnLines();
    Steps(200);  // walked in
    const auto line = Line(Borrak::Enum::SayType::Effect, k.lineId);
    ASSERT_TRUE(line);
    ASSERT_EQ(line->nextBehaviorType, NextBehaviorType::Handle);
    if (!k.birds && k.change < 0 && Flow()->propObjList.empty())
      Flow()->AddProp(
          Level::Static::LevelCommonStatic::propPrefabDic.Get(Level::Static::LevelCommonStatic::propPrefabDic.keys()[0])
              .get());
    const auto& queue = k.birds ? Flow()->birdObjList : Flow()->propObjList;
    const auto alive = [&queue] {
      int n = 0;
      for (auto& o : queue) n += o ? 1 : 0;
      return n;
    };
    const std::string screen = k.birds ? "SelectBirdListBox" : "SelectPropListBox";
    const int before = alive();
    ASSERT_GE(before + k.change, 0);
    BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance;
    behaviors->PushBehavior(behaviors->CreateTalk(line), Borrak::Enum::NextTrigger::Immediate);
    for (int i = 0; i < 900 && alive() == before; ++i) Step();
    EXPECT_EQ(SaidId(), k.lineId);
    EXPECT_EQ(alive(), before + k.change) << "the action after the line";
    Steps(30);
    EXPECT_EQ(alive(), before + k.change) << "one action, once";
    EXPECT_EQ(ShownEntries(screen), alive()) << screen << " shows the queue as it is now";
  }
}

TEST_F(BorrakInLevel, AQuestionAnsweredOnTheBubbleActsThenABirdKillsItAndTheWinRecordsTheKill) {
  ASSERT_TRUE(Game::PrepareCommandLineLevel(1, 1));
  ASSERT_TRUE(engine::World::Get().LoadSceneNow("Level"));
  Step();
  NoDrawnLines();
  Steps(200);  // walked in
  BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance;
  ASSERT_TRUE(CallNextBird());
  Steps(400);  // the level's fixed line at the first bird is over

  // "Want ten thousand points for free?": yes acts (the score action), no only answers back.
  const auto question = Line(Borrak::Enum::SayType::Select, 400);
  ASSERT_TRUE(question);
  ASSERT_EQ(question->optionANextBehaviorType, NextBehaviorType::Handle);
  ASSERT_EQ(question->optionANextId, 800);
  const float scoreBefore = Flow()->score;
  behaviors->PushBehavior(behaviors->CreateTalk(question), Borrak::Enum::NextTrigger::Immediate);
  for (int i = 0; i < 600 && SaidId() != 400; ++i) Step();  // after whatever runs now
  ASSERT_EQ(SaidId(), 400);
  engine::Ref<Borrak::Entity::Handle::BorrakSayFunction> asking = behaviors->currentSayFunction;
  Steps(40);  // the bubble has faded in
  ASSERT_TRUE(Shown("BorrakSayDialogBox"));
  ASSERT_TRUE(Child("BorrakSayDialogBox", "yes") && Child("BorrakSayDialogBox", "yes")->visible());
  PressCentre(Child("BorrakSayDialogBox", "yes"));
  EXPECT_FALSE(asking) << "the press answered the question";
  EXPECT_NE(Flow()->currentBirdEntity->stateType, Prop::Enum::BirdState::Launch) << "the press went to the bubble";
  for (int i = 0; i < 300 && Flow()->score == scoreBefore; ++i) Step();
  EXPECT_FLOAT_EQ(Flow()->score, scoreBefore + 10000) << "the answer's action";
  Steps(60);
  EXPECT_FLOAT_EQ(Flow()->score, scoreBefore + 10000) << "acted once";

  // The waiting bird is shot at it, and the win that follows records the kill.
  ShootItDead();
  ASSERT_TRUE(CallNextBird());
  WinAndExpectTheKillRecorded();
}

TEST_F(BorrakInLevel, OneLevelOffersItsBirdLastAndPickedFromTheListItFliesTheCharacterToItsEndPoint) {
  using Prop::Entity::Bird::BorrakBirdEntity;
  ASSERT_TRUE(Game::PrepareCommandLineLevel(1, 2));
  ASSERT_TRUE(engine::World::Get().LoadSceneNow("Level"));
  Steps(200);  // the camera's introduction
  ASSERT_TRUE(CallNextBird());
  const auto& queue = Flow()->birdObjList;
  ASSERT_FALSE(queue.empty());
  ASSERT_TRUE(queue.back() && queue.back()->GetComponent<BorrakBirdEntity>()) << "offered as the last bird";
  EXPECT_FALSE(Flow()->currentBirdObj->GetComponent<BorrakBirdEntity>()) << "the first bird stays a plain one";

  Steps(30);  // the list has come in
  auto list = Child("SelectBirdListBox", "list");
  ASSERT_TRUE(list && list->asCom() && list->asCom()->numChildren() > 0);
  PressCentre(list->asCom()->GetChildAt(list->asCom()->numChildren() - 1));
  Steps(30);
  ASSERT_TRUE(Flow()->currentBirdObj && Flow()->currentBirdObj->GetComponent<BorrakBirdEntity>())
      << "the list's last button put it on the slingshot";
  engine::Ref<engine::GameObject> bird = Flow()->currentBirdObj;

  const engine::Vector3 c = LevelInitialManager::Instance->slingshotCenterPosition->position();
  // The character's own roaming goes on through the flight: the flight alone drives its body.
  Shoot({c.x + 1, c.y + 1}, 1.0f);
  bool flightLine = false;
  for (int i = 0; i < 900 && bird; ++i) {
    Step();
    const auto& said = BorrakBehaviorManager::Instance->currentSayEntity;
    flightLine = flightLine || (said && said->content == BorrakBirdEntity::kFlightLine);
  }
  EXPECT_TRUE(flightLine) << "the character announced its flight";
  EXPECT_FALSE(bird) << "the bird died at the flight's end";
  engine::Ref<engine::GameObject> borrak = BorrakManager::Instance->borrakObj;
  ASSERT_TRUE(borrak) << "the flight never kills the character";
  const engine::Vector3 p = borrak->transform()->position();
  EXPECT_NEAR(p.x, BorrakBirdEntity::kEndPoint.x, 0.05f);
  EXPECT_NEAR(p.y, BorrakBirdEntity::kEndPoint.y, 0.05f);
  EXPECT_TRUE(CallNextBird()) << "the level goes on";
}

}  // namespace
