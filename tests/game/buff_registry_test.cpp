// The buff registry: clones by id with its two errors, the faults of missing or short data,
// one registry for the whole run across scene loads, and the collection read from its files.
#include <gtest/gtest.h>

#include "Talvoreth_BuffSystem/BuffSystem/BuffException.h"
#include "Talvoreth_BuffSystem/BuffSystem/PlaceholderBuff.h"
#include "buff_fixture.h"
#include "engine/assets/Resources.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/World.h"

namespace bufftest {
namespace {

using Talvoreth::BuffSystem::BuffException;
using Talvoreth::BuffSystem::PlaceholderBuff;

// Gives back the message of the BuffException that fn throws, so one string comparison covers both
// the throw and its wording. When fn throws nothing the result is a text that no test expects, so
// a missing error fails as well. An exception of another type isn't caught here and ends the test.
std::string ErrorOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const BuffException& e) {
    return e.what();
  }
  return "(nothing thrown)";
}

TEST_F(BuffTest, GetBuffHandsOutFreshClonesAndNamesBadIds) {
  // The legal ids are 0 to 19 here, so 20 is the first one past the end and -1 the first one below
  // the start.
  EXPECT_EQ(ErrorOf([&] { registry->GetBuff(20); }), "使用非法的Buff id：20 (当前Buff总数为20)");
  EXPECT_EQ(ErrorOf([&] { registry->GetBuff(-1); }), "使用非法的Buff id：-1 (当前Buff总数为20)");
  auto last = registry->GetBuff(19);
  ASSERT_TRUE(std::dynamic_pointer_cast<PlaceholderBuff>(last));
  EXPECT_EQ(last->ID(), 19);
  // The first clone is still held by `last`, so a second clone can't reuse its address: different
  // pointers do mean different objects.
  EXPECT_NE(registry->GetBuff(19).get(), last.get());

  // Places the list doesn't fill, or fills with nothing, are empty places: never read past the list.
  collection->BuffList().resize(10);
  // Changing the list alone leaves the total at 20. Id 15 is therefore legal but has no element
  // behind it, and id 3 has an element that is null; both must give the null message, not the one
  // for an illegal id.
  collection->BuffList()[3] = nullptr;
  EXPECT_EQ(ErrorOf([&] { registry->GetBuff(3); }), "引用的Buff为null。id：3");
  EXPECT_EQ(ErrorOf([&] { registry->GetBuff(15); }), "引用的Buff为null。id：15");

  // Resize moves the total as well as the places. After 22, place 21 has an entry with its own id;
  // after 18, id 18 is the first illegal one and the message names the new total.
  collection->Resize(22);
  EXPECT_EQ(collection->Entry(21)->ID(), 21);
  collection->Resize(18);
  EXPECT_EQ(collection->Entry(18), nullptr);
  EXPECT_EQ(ErrorOf([&] { registry->GetBuff(18); }), "使用非法的Buff id：18 (当前Buff总数为18)");
}

TEST_F(BuffTest, MissingOrShortDataGivesItsErrorsNotACrash) {
  // A registry without a collection says so when it is made, and every request fails.
  registryObject->SetActive(false);
  Frames(1);
  registry->SetData(nullptr);
  // Without this the fixture's registry would still count as the instance, and the new one would
  // be a later copy that removes itself.
  Talvoreth::BuffSystem::Manager::BuffManager::ResetInstanceForTests();
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<BuffManager>();
  // No frame has run since AddComponent, so the error has to come while the component is being
  // added.
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "BuffCollection数据丢失"));
  EXPECT_FALSE(bare->IsWorking());
  EXPECT_EQ(ErrorOf([&] { bare->GetBuff(0); }), "BuffCollection数据丢失");

  // A tag manager without data, or with short tables.
  auto* noData = engine::GameObject::Create("NoTags")->AddComponent<BitBuffTagManager>();
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "Tag数据丢失"));
  EXPECT_EQ(ErrorOf([&] { noData->IsTagRemoveOther(BuffTag::tag1, BuffTag::tag1); }), "Tag数据丢失");
  // With none as the first tag the answer is false even without data, where tag1 fails.
  EXPECT_FALSE(noData->IsTagRemoveOther(BuffTag::none, BuffTag::tag1));

  auto shortData = std::make_shared<BitBuffTagData>();
  shortData->resourcePath = "Buff/Short";
  // Just one of the two tables is short, so the errors below have to name the right one.
  shortData->removedTags.assign(4, 0);
  shortData->blockTags.assign(32, 0);
  auto* holder = engine::GameObject::Create("ShortTags");
  // The object is inactive while the data is set, because the manager checks its data on waking.
  // Added to an active object, it would report lost data like the one above.
  holder->SetActive(false);
  auto* shortTags = holder->AddComponent<BitBuffTagManager>();
  shortTags->SetData(shortData);
  holder->SetActive(true);
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "Buff/Short.json: removedTags has 4 rows; the tag rules need 32"));
  EXPECT_FALSE(shortTags->IsTagRemoveOther(BuffTag::tag3, BuffTag::tag1)) << "row 3 is there";
  // The rows present are 0 to 3. tag5 needs row 5, so the lookup must stop with an error instead
  // of reading past the table.
  EXPECT_EQ(ErrorOf([&] { shortTags->IsTagRemoveOther(BuffTag::tag5, BuffTag::tag1); }),
            "Buff/Short.json: removedTags has no row 5 (the tag rules need 32 rows)");
}

TEST_F(BuffTest, ATaggedBuffWithoutATagManagerFailsTheAddAndLeavesTheHandlerAsItWas) {
  Template(1, "Tagged", BuffMutilAddType::resetTime, 5, BuffTag::tag1);
  engine::Destroy(tags);
  // The frame lets the destruction of the tag manager finish before the add looks for it.
  Frames(1);
  EXPECT_THROW(handler->AddBuff(1), BuffException);
  EXPECT_TRUE(handler->GetBuffs().empty());
}

TEST_F(BuffTest, TheFirstRegistryServesTheWholeRunAndALaterCopyRemovesItself) {
  auto& world = engine::World::Get();
  // Each load runs this builder and so makes one more registry, with an empty collection. Buff 2
  // exists only in the first registry's data, so the add at the end fails if a copy has taken
  // over.
  world.RegisterSceneBuilder("BuffLevel", [this] {
    auto* go = engine::GameObject::Create("BuffManager");
    go->SetActive(false);
    go->AddComponent<BuffManager>()->SetData(std::make_shared<BuffCollection>());
    go->SetActive(true);
    engine::GameObject::Create("BuffTagManager")->AddComponent<BitBuffTagManager>()->SetData(tagData);
  });
  // The tag matters: a tagged buff can't be added without a tag manager, so the last add also
  // shows that one is present after the loads.
  Template(2, "Poison", BuffMutilAddType::resetTime, 5, BuffTag::tag2);
  ASSERT_TRUE(world.LoadSceneNow("BuffLevel"));
  Frames(1);
  EXPECT_EQ(BuffManager::GetInstance(), registry) << "the first registry is kept across the load";
  world.LoadScene("BuffLevel");
  Frames(2);
  EXPECT_EQ(BuffManager::GetInstance(), registry);
  EXPECT_EQ(world.FindObjectsOfType<BuffManager>().size(), 1u) << "the copies removed their own objects";
  // The new scene's tag manager took over the tag rules; the first collection still serves.
  auto* pig = engine::GameObject::Create("Pig")->AddComponent<BuffHandler>();
  pig->AddBuff(2);
  EXPECT_EQ(pig->GetBuffs().size(), 1u);
}

// ---------------------------------------------------------------- the collection from files

class BuffFilesTest : public BuffTest {
 protected:
  void SetUp() override {
    BuffTest::SetUp();
    UseTempAssets();
    // Registered by hand so that the asset files below can name this test class as the class of a
    // template.
    engine::ClassRegistry::Register<RecordingBuff>();
  }
};

TEST_F(BuffFilesTest, ACollectionFileKeepsEveryPlaceWhateverItsTemplatesAre) {
  // The file claims id 9 but is listed at place 2, which lets the test tell the two apart.
  WriteAsset("Buff/T/Good.json",
             R"({"class": "Tests.Buffs.RecordingBuff", "fields": {"buffName": "好", "id": 9, "duration": 2}})");
  WriteAsset("Buff/T/Later.json",
             R"({"class": "Buff_NotWrittenYet", "fields": {"buffName": "流血", "bleedDamage": 3}})");
  // The class has no field `speed`. One unknown field spoils the whole template, and the error
  // names both the file and the field.
  WriteAsset("Buff/T/Broken.json", R"({"class": "Tests.Buffs.RecordingBuff", "fields": {"speed": 2}})");
  WriteAsset("Buff/C.json", R"({"class": "Talvoreth.BuffSystem.BuffCollection", "fields": {"size": 5,
      "buffList": [null, "Buff/T/Later", "Buff/T/Good", "Buff/T/Broken", "Buff/T/Missing"]}})");
  auto c = engine::Resources::Load<BuffCollection>("Buff/C");
  ASSERT_TRUE(c);
  c->Prepare();

  // A null in the file and a class that doesn't exist yet both become placeholders. A broken or
  // missing template leaves its place null instead, so that asking for it gives an error and not a
  // buff without effect. In each case the later entries keep their places.
  EXPECT_TRUE(std::dynamic_pointer_cast<PlaceholderBuff>(c->Entry(0)));
  ASSERT_TRUE(std::dynamic_pointer_cast<PlaceholderBuff>(c->Entry(1))) << "a class not in the game yet";
  EXPECT_EQ(c->Entry(1)->ID(), 1);
  EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Buff/C.json: buffList[1]: the buff class 'Buff_NotWrittenYet'"));
  auto good = std::dynamic_pointer_cast<RecordingBuff>(c->Entry(2));
  ASSERT_TRUE(good);
  EXPECT_EQ(good->buffName, "好");
  EXPECT_EQ(good->ID(), 2) << "the id is the place";
  EXPECT_EQ(c->Entry(3), nullptr);
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "Buff/T/Broken.json"));
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "speed"));
  EXPECT_EQ(c->Entry(4), nullptr);
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "Buff/C.json: buffList[4]: no buff template 'Buff/T/Missing'"));

  registry->SetData(c);
  EXPECT_EQ(registry->GetBuff(2)->buffName, "好");
  EXPECT_EQ(registry->GetBuff(1)->ID(), 1);
  EXPECT_EQ(ErrorOf([&] { registry->GetBuff(3); }), "引用的Buff为null。id：3");
}

TEST_F(BuffFilesTest, ACollectionSizeOutOfRangeIsRefusedByName) {
  for (const char* size : {"-3", "10001", "2.5"}) {
    SCOPED_TRACE(size);
    // The first character picks the name: "-3" goes to SizeNegative, "2.5" to SizeHalf and "10001"
    // to SizeHuge. With a path for each case, an earlier case's log line can't satisfy a later
    // check.
    std::string path = std::string("Buff/Size") + (size[0] == '-' ? "Negative" : size[0] == '2' ? "Half" : "Huge");
    WriteAsset(path + ".json", std::string(R"({"class": "Talvoreth.BuffSystem.BuffCollection", "fields": {"size": )") +
                                   size + R"(, "buffList": []}})");
    EXPECT_FALSE(engine::Resources::Load<BuffCollection>(path));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, path + ".json"));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "size"));
  }
  // Zero is a legal size, and the list may then be left out.
  WriteAsset("Buff/SizeZero.json", R"({"class": "Talvoreth.BuffSystem.BuffCollection", "fields": {"size": 0}})");
  EXPECT_TRUE(engine::Resources::Load<BuffCollection>("Buff/SizeZero"));
}

}  // namespace
}  // namespace bufftest
