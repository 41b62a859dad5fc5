// The bird and prop queue: the waiting row, switching birds and props, and the greetings.
#include <gtest/gtest.h>

#include "Scripts/Vimo/Entity/UI/SelectBirdListBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/SelectPropListBoxEntity.h"
#include "engine/render/SpriteRenderer.h"
#include "level_flow_fixture.h"
#include "vimo_fixture.h"

namespace levelflow {
namespace {

// Checks how the manager moves birds and props between the slingshot and their waiting lists, and
// what it plays and refreshes on the way. Whatever is on the slingshot is held in currentBirdObj
// or currentPropObj and is absent from birdObjList or propObjList, so each index passed to a
// switch counts waiting objects only. StartWith builds the level; MakeListScreens then adds the
// real list screens, whose item counts show whether a refresh ran. TearDown also unloads the UI
// packages, which would otherwise outlast the test.
class LevelQueueTest : public LevelFlowTest {
 protected:
  void TearDown() override {
    LevelFlowTest::TearDown();
    engine::ui::UIPackage::RemoveAllPackages();
  }
  // The real bird and prop lists, which the queue refreshes.
  void MakeListScreens() {
    vimotest::LoadShippedPackage();
    Vimo::VimoInitController::InitUIByName<Vimo::Entity::UI::SelectBirdListBoxEntity>("SelectBirdListBox");
    Vimo::VimoInitController::InitUIByName<Vimo::Entity::UI::SelectPropListBoxEntity>("SelectPropListBox");
  }
  // The screen must exist already, so MakeListScreens has to run first.
  static int ListItems(const std::string& screen) {
    return vimotest::ScreenChild(screen, "list")->asList()->numItems();
  }
  static std::string DescTitle() { return vimotest::ScreenChild("SelectPropListBox", "descTitle")->text(); }
  void StartWith(int birds, int props = 0, bool right = false, std::vector<json> pigs = {PigObject("Pig1", {6, 0})}) {
    Layout layout;
    for (int i = 0; i < birds; ++i) layout.birds.push_back("Prefabs/Bird/Red");
    const char* names[] = {"Prefabs/Prop/PropA", "Prefabs/Prop/PropB", "Prefabs/Prop/PropC"};
    // names holds three paths, so props may be at most 3.
    for (int i = 0; i < props; ++i) layout.props.push_back(names[i]);
    layout.managerFields = json{{"isInitRight", right}};
    layout.pigs = std::move(pigs);
    StartLevel(layout);
  }
  Vector3 At(GameObject* go) const { return go->transform()->position(); }
  std::vector<GameObject*> Props() const {
    std::vector<GameObject*> out;
    for (auto& p : manager->propObjList) out.push_back(p.get());
    return out;
  }
  // Searches inactive objects too, since waiting props are hidden. Instantiated copies carry the
  // suffix, so "PropA" finds "PropA(Clone)". Returns null when there is no match.
  GameObject* Prop(const std::string& name) const {
    for (auto* p : engine::World::Get().FindObjectsOfType<TestProp>(true))
      if (p->gameObject()->name == name + "(Clone)") return p->gameObject();
    return nullptr;
  }
};

TEST_F(LevelQueueTest, WaitingBirdsStandInARowFromTheQueueStart) {
  struct Case {
    bool right;
    float lastX;  // the fourth bird (index 3), with the queue start at x = -8 or 8
    bool mirrored;
  };
  // Birds stand 0.6 apart, leading away from the slingshot: index 3 is at -8 - 3 x 0.6 = -9.8 on
  // the left and at 8 + 1.8 = 9.8 on the right, where the sprite is flipped as well.
  for (const Case& c : {Case{false, -9.8f, false}, Case{true, 9.8f, true}}) {
    SCOPED_TRACE(c.right ? "right" : "left");
    ResetWorld();
    StartWith(3, 0, c.right);
    // The layout supplies three birds, so index 3 is the one AddBird appended, while index 1
    // checks a bird the level placed itself.
    manager->AddBird(engine::Resources::LoadPrefab("Prefabs/Bird/Red"));
    ASSERT_EQ(manager->birdObjList.size(), 4u);
    GameObject* last = manager->birdObjList[3].get();
    EXPECT_NEAR(At(last).x, c.lastX, 1e-4);
    EXPECT_NEAR(At(last).y, -2, 1e-4);
    EXPECT_FLOAT_EQ(At(last).z, 0);
    EXPECT_EQ(last->GetComponent<engine::SpriteRenderer>()->flipX, c.mirrored);
    EXPECT_NEAR(At(manager->birdObjList[1].get()).x, c.right ? 8.6f : -8.6f, 1e-4);
  }
}

TEST_F(LevelQueueTest, TheRowClosesUpWhenABirdIsTaken) {
  StartWith(3);
  GameObject* second = manager->birdObjList[1].get();
  GameObject* third = manager->birdObjList[2].get();
  BringFirstBird();
  // Gives the row time to move up one place: the second bird goes from -8.6 to -8, the third from
  // -9.2 to -8.6.
  Run(0.3);
  EXPECT_NEAR(At(second).x, -8, 1e-3);
  EXPECT_NEAR(At(third).x, -8.6f, 1e-3);
}

TEST_F(LevelQueueTest, SwitchingBirdsSwapsTheSlingshotAndTheSlot) {
  StartWith(3);
  BringFirstBird();
  GameObject* onSling = manager->currentBirdObj.get();
  GameObject* b1 = manager->birdObjList[0].get();
  GameObject* b2 = manager->birdObjList[1].get();
  MakeListScreens();
  ASSERT_EQ(ListItems("SelectBirdListBox"), 0) << "not filled before a refresh";

  // Index 1 is b2, because the first bird left the list when it was brought and b1 is now at 0.
  manager->SwitchBird(1);
  EXPECT_EQ(manager->currentBirdObj.get(), b2);
  EXPECT_EQ(manager->currentBirdEntity->stateType, BirdState::Preparation);
  ASSERT_EQ(manager->birdObjList.size(), 2u);
  EXPECT_EQ(manager->birdObjList[0].get(), b1);
  EXPECT_EQ(manager->birdObjList[1].get(), onSling) << "the old bird takes the chosen bird's slot";
  EXPECT_EQ(onSling->GetComponent<Prop::Entity::BirdEntity>()->stateType, BirdState::Idle);
  EXPECT_EQ(ListItems("SelectBirdListBox"), 2) << "the list was refreshed";
  EXPECT_TRUE(camera->disabledDrag) << "the camera goes back to the anchor";
  // Both birds need time to travel; the old one ends in slot 1, at -8 - 0.6 = -8.6.
  Run(0.6);
  EXPECT_NEAR(At(b2).x, 0, 1e-3);
  EXPECT_NEAR(At(b2).y, 0, 1e-3);
  EXPECT_NEAR(At(onSling).x, -8.6f, 1e-3);
  EXPECT_NEAR(At(onSling).y, -2, 1e-3);
}

TEST_F(LevelQueueTest, SwitchingToAnAbsentBirdOnlyRefreshesTheList) {
  StartWith(3);
  BringFirstBird();
  GameObject* onSling = manager->currentBirdObj.get();
  engine::Destroy(manager->birdObjList[0].get());
  Steps(1);
  MakeListScreens();
  manager->SwitchBird(0);
  EXPECT_EQ(manager->currentBirdObj.get(), onSling);
  EXPECT_EQ(ListItems("SelectBirdListBox"), 1) << "refreshed, without the absent bird";
  // Emptied by hand so that a refresh would show: it would put the one remaining bird back, and a
  // count of 0 proves that neither call below refreshed.
  vimotest::ScreenChild("SelectBirdListBox", "list")->asList()->RemoveChildrenToPool();
  manager->SwitchBird(5);  // beyond the list
  // Index 1 holds a bird that is present, so only the lock can stop this switch.
  common->disableOperation = true;
  manager->SwitchBird(1);  // locked
  EXPECT_EQ(manager->currentBirdObj.get(), onSling);
  EXPECT_EQ(ListItems("SelectBirdListBox"), 0) << "no refresh";
}

TEST_F(LevelQueueTest, SwitchingPropsCyclesThroughTheList) {
  StartWith(1, 3);
  GameObject* a = Prop("PropA");
  GameObject* b = Prop("PropB");
  GameObject* c = Prop("PropC");
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(Props(), (std::vector<GameObject*>{a, b, c}));
  for (auto* p : {a, b, c}) EXPECT_FALSE(p->activeSelf()) << "props wait hidden";
  MakeListScreens();
  // descTitle shows this name, so it has to be set before the switches that are checked against
  // it.
  a->GetComponent<TestProp>()->name = "A";
  b->GetComponent<TestProp>()->name = "B";

  // Nothing is on the slingshot yet, so A simply leaves the list and nothing is put back at its
  // end.
  manager->SwitchProp(0);
  EXPECT_EQ(manager->currentPropObj.get(), a);
  EXPECT_EQ(Props(), (std::vector<GameObject*>{b, c}));
  EXPECT_TRUE(a->activeSelf());
  EXPECT_NEAR(At(a).y, 0.2f, 1e-5) << "just above the slingshot centre";
  EXPECT_EQ(a->GetComponent<TestProp>()->loads, 1);
  EXPECT_EQ(ListItems("SelectPropListBox"), 2);
  EXPECT_EQ(DescTitle(), "A");

  manager->SwitchProp(0);  // A on the slingshot, [B, C] waiting: B comes, A goes to the end
  EXPECT_EQ(manager->currentPropObj.get(), b);
  EXPECT_EQ(Props(), (std::vector<GameObject*>{c, a}));
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->GetComponent<TestProp>()->unloads, 1);
  EXPECT_EQ(DescTitle(), "B");

  manager->SwitchProp(-1);  // off the slingshot
  EXPECT_FALSE(manager->currentPropObj);
  EXPECT_EQ(Props(), (std::vector<GameObject*>{c, a, b}));
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(b->GetComponent<TestProp>()->unloads, 1);
  EXPECT_EQ(ListItems("SelectPropListBox"), 3);
  EXPECT_EQ(DescTitle(), "没有");

  // The three switches above played the sound once each, so this one brings the count to 4.
  const int switchesBefore = SoundCount("Switch");
  manager->SwitchProp(-1);  // nothing on it: only the sound and the refresh
  EXPECT_EQ(Props(), (std::vector<GameObject*>{c, a, b}));
  EXPECT_EQ(SoundCount("Switch"), switchesBefore + 1);
  EXPECT_EQ(SoundCount("Switch"), 4);
  EXPECT_EQ(ListItems("SelectPropListBox"), 3);

  // Three props wait, at 0 to 2, so 3 is one past the end. Of the negative values tried, only -1
  // has a meaning; both calls here are ignored without even a sound.
  manager->SwitchProp(3);   // beyond the list
  manager->SwitchProp(-2);  // not an index
  EXPECT_EQ(SoundCount("Switch"), 4);
}

TEST_F(LevelQueueTest, TheGreetingIsOinksFirstAndChirpsAfterAKill) {
  struct Case {
    int waiting;  // birds left in the queue once one is on the slingshot
    int pigs;
    int oinks;
  };
  // The number of oinks is the smaller of waiting birds and pigs: 2 and 5 give 2, 5 and 2 give 2,
  // and with no bird waiting there are none.
  for (const Case& c : {Case{2, 5, 2}, Case{5, 2, 2}, Case{0, 3, 0}}) {
    SCOPED_TRACE(testing::Message() << c.waiting << " birds waiting, " << c.pigs << " pigs");
    ResetWorld();
    sounds.clear();
    std::vector<json> pigs;
    for (int i = 0; i < c.pigs; ++i) pigs.push_back(PigObject("P" + std::to_string(i), {6.0f + i, 0}));
    // One bird more than should wait, because the tap below takes one to the slingshot.
    StartWith(c.waiting + 1, 0, false, pigs);
    Tap();
    const double start = engine::Time::timeAsDouble();
    Run(2);
    std::vector<double> times;
    for (auto& s : sounds)
      if (s.clip == "Oink") times.push_back(s.at - start);
    ASSERT_EQ(static_cast<int>(times.size()), c.oinks);
    if (times.size() == 2) {
      EXPECT_NEAR(times[1] - times[0], 0.2, 0.03);
    }
    EXPECT_EQ(SoundCount("Chirp"), 0);
  }

  // After a bird that killed a pig, the waiting birds chirp, one each.
  ResetWorld();
  sounds.clear();
  StartWith(3, 0, false, {PigObject("A", {6, 0}), PigObject("B", {7, 0})});
  BringFirstBird();
  Launch({-1, 0});
  // The pig dies between the launch and End, while this bird is the current one, so the kill
  // counts for it.
  Pigs()[0]->Death();
  manager->currentBirdEntity->UpdateState(BirdState::End);
  // Drops the sounds of the first bird's greeting, so the counts below cover the second greeting
  // only. Of three birds, one has flown and one is on the slingshot, which leaves one to chirp.
  sounds.clear();
  Tap();
  Run(1);
  EXPECT_EQ(SoundCount("Chirp"), 1) << "one bird waits";
  EXPECT_EQ(SoundCount("Oink"), 0);
}

TEST_F(LevelQueueTest, AddPigFromATemplatePutsItUnderThePigRoot) {
  StartWith(1);
  // The asset has to be written before LoadPrefab asks for it.
  WriteAsset("Prefabs/Pig/Small.json", PigObject("Small", {0, 0}).dump());
  GameObject* tmpl = engine::Resources::LoadPrefab("Prefabs/Pig/Small");
  manager->AddPig(tmpl, {3, 4});
  // StartWith supplies one pig by default, so the added one is the second, at index 1.
  ASSERT_EQ(Pigs().size(), 2u);
  auto* pig = Pigs()[1];
  EXPECT_EQ(pig->transform()->parent(), init()->pigRootObj->transform());
  EXPECT_EQ(At(pig->gameObject()), (Vector3{3, 4, 0}));
  manager->AddPig(pig);  // already there
  // The cast selects the overload that takes a template; a null template adds nothing, so the
  // count stays at 2.
  manager->AddPig(static_cast<GameObject*>(nullptr), {0, 0});
  EXPECT_EQ(Pigs().size(), 2u);
}

}  // namespace
}  // namespace levelflow
