// Templates, scenes, Instantiate and the class registry.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine_fixture.h"

using namespace engine;

namespace {
// Templates store this as a number, so "kind": 1 in the JSON loads as Boss.
enum class Kind { Plain = 0, Boss = 1 };

// Has its own Fields so that it can be an element of a visited list. An error inside one is
// reported with its index and key, such as scores[0].v.
struct Score {
  float value = 0;
  std::string label;
  void Fields(FieldVisitor& v) {
    v("value", value);
    v("label", label);
  }
};

// Covers one field of each shape the loader handles: scalars, an enum, a vector, lists, and
// references to objects, components and templates. JSON finds it under the string "Test.Holder",
// not the C++ name.
class Holder : public Component {
  ENGINE_CLASS(Holder, "Test.Holder")
 public:
  // The default matters: the scene test leaves "id" out of its JSON and expects 7 to survive
  // loading.
  int id = 7;
  float health = 1;
  bool flag = false;
  Kind kind = Kind::Plain;
  Vector3 offset;
  std::vector<int> numbers;
  std::vector<Score> scores;
  Ref<GameObject> inside;     // an object inside the same template
  Ref<Holder> other;          // a component, inside or outside
  Ref<GameObject> prefabRef;  // another template
  // What the creation hook saw.
  int idAtAwake = -1;
  // Like idAtAwake, these stay out of Fields, so JSON cannot set them and only Awake writes them.
  // An empty parentAtAwake is ambiguous, since a root gives the same value; idAtAwake still being
  // -1 is what shows that the hook has not run.
  std::string parentAtAwake, nameAtAwake;
  // The strings are the keys accepted under "fields" in a template. A key missing from this list
  // makes the load fail with "no such field", so a new member that templates should set has to be
  // added here.
  void Fields(FieldVisitor& v) override {
    v("id", id);
    v("health", health);
    v("flag", flag);
    v("kind", kind);
    v("offset", offset);
    v("numbers", numbers);
    v("scores", scores);
    v("inside", inside);
    v("other", other);
    v("prefabRef", prefabRef);
  }
  // Copies the values as they are at this moment. A test can then tell whether fields, name and
  // parent were in place before the hook ran or were only filled in afterwards.
  void Awake() override {
    idAtAwake = id;
    nameAtAwake = gameObject()->name;
    parentAtAwake = transform()->parent() ? transform()->parent()->gameObject()->name : "";
  }
};

// Gives each test a temporary asset folder with two linked templates, plus the tag and layer
// settings that Bird needs. The templates are only written here; a test loads them when it asks
// for them.
class PrefabTest : public testsupport::EngineTest {
 protected:
  // The order counts: the base fixture comes first, the temporary folder must exist before assets
  // are written, and the class and settings must be known before a test loads Bird, because
  // unknown classes, tags and layers are refused.
  void SetUp() override {
    EngineTest::SetUp();
    ClassRegistry::Register<Holder>();
    UseTempAssets();
    WriteAsset("Prefabs/Other.json",
               R"({"name": "Other", "components": [{"class": "Test.Holder", "fields": {"id": 99}}]})");
    // Bird uses both reference forms: {"ref": "Skill"} is a path to an object within the template,
    // while prefabRef is a plain string naming another template. The same "Skill" path gives the
    // object for inside and its Holder for other, depending on the field's type. Nested is an
    // instance of Other whose id is overridden from 99 to 42.
    WriteAsset("Prefabs/Bird.json", R"({
      "name": "Bird", "tag": "Bird", "layer": 8,
      "transform": {"position": [1, 2, 0], "rotation": 30, "scale": [2, 2, 1]},
      "components": [{"class": "Test.Holder", "fields": {
        "id": 5, "health": 2.5, "flag": true, "kind": 1, "offset": [1, 2], "numbers": [1, 2, 3],
        "scores": [{"value": 100, "label": "a"}], "inside": {"ref": "Skill"},
        "other": {"ref": "Skill"}, "prefabRef": "Prefabs/Other"}}],
      "children": [
        {"name": "Skill", "active": false, "components": [{"class": "Test.Holder", "fields": {"id": 6}}]},
        {"prefab": "Prefabs/Other", "name": "Nested", "overrides": [{"path": "", "class": "Test.Holder", "fields": {"id": 42}}]}
      ]})");
    // A layer's number is its position in the array, so the empty names are placeholders that put
    // "Bird" at index 8, matching "layer": 8 in the template.
    WriteAsset("ProjectSettings.json", R"({"tags": ["Bird"], "layers": ["Default","","","","","","","","Bird"]})");
    Layers::Load(tempAssets + "/ProjectSettings.json");
  }
};
}  // namespace

TEST_F(PrefabTest, TemplateLoadsWithEveryFieldAndIsCached) {
  GameObject* t = Resources::LoadPrefab("Prefabs/Bird");
  ASSERT_NE(t, nullptr);
  // Compares pointers, not contents: a second load has to return the very same object.
  EXPECT_EQ(t, Resources::LoadPrefab("Prefabs/Bird"));
  EXPECT_TRUE(t->isTemplate());
  auto* h = t->GetComponent<Holder>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->idAtAwake, -1);  // templates get no callbacks
  EXPECT_EQ(h->id, 5);
  EXPECT_FLOAT_EQ(h->health, 2.5f);
  EXPECT_TRUE(h->flag);
  EXPECT_EQ(h->kind, Kind::Boss);
  EXPECT_EQ(h->numbers, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(h->scores.size(), 1u);
  EXPECT_EQ(h->scores[0].label, "a");
  // Within the template itself the reference points at the template's own child. The instantiation
  // test checks that a clone gets its own.
  EXPECT_EQ(h->inside.get(), t->transform()->Find("Skill")->gameObject());
  EXPECT_EQ(h->prefabRef.get(), Resources::LoadPrefab("Prefabs/Other"));
  EXPECT_EQ(t->tag, "Bird");
  EXPECT_EQ(t->layer(), 8);
  // The instance shows 42 while the shared template below still shows 99, so applying overrides
  // must work on a copy.
  EXPECT_EQ(t->transform()->Find("Nested")->gameObject()->GetComponent<Holder>()->id, 42);
  EXPECT_EQ(Resources::LoadPrefab("Prefabs/Other")->GetComponent<Holder>()->id, 99);  // the override stays local
}

TEST_F(PrefabTest, InstantiateAppliesFieldsAndParentBeforeCreationAndRemapsInsideReferences) {
  GameObject* t = Resources::LoadPrefab("Prefabs/Bird");
  auto* parent = GameObject::Create("Level");
  // Bird's own position has x = 1. The check for 5 further down shows that the argument replaces
  // the stored position; adding the two would give 6.
  GameObject* c = Instantiate(t, Vector3{5, 0, 0}, 0, parent->transform());
  ASSERT_NE(c, nullptr);
  auto* h = c->GetComponent<Holder>();
  // A value of 7 here would mean that Awake ran before the template's fields were copied in.
  EXPECT_EQ(h->idAtAwake, 5);
  EXPECT_EQ(h->parentAtAwake, "Level");
  EXPECT_EQ(h->nameAtAwake, "Bird(Clone)");
  GameObject* skill = c->transform()->Find("Skill")->gameObject();
  EXPECT_EQ(h->inside.get(), skill);  // remapped into the clone
  EXPECT_EQ(h->other.get(), skill->GetComponent<Holder>());
  EXPECT_EQ(h->prefabRef.get(), Resources::LoadPrefab("Prefabs/Other"));  // outside: kept
  EXPECT_EQ(skill->GetComponent<Holder>()->idAtAwake, -1);                // created inactive: no creation hook yet
  EXPECT_NEAR(c->transform()->position().x, 5, 1e-5);
  // Activation runs the delayed Awake within this call, so the next line can already see the 6
  // that Skill has in the template.
  skill->SetActive(true);
  EXPECT_EQ(skill->GetComponent<Holder>()->idAtAwake, 6);
}

// The source is an ordinary object changed from code, so the copied values cannot come from a JSON
// file. The reference to outside must be kept, while the one to child must move to the copied
// child.
TEST_F(PrefabTest, InstantiateOfALiveObjectCopiesRuntimeValues) {
  auto* a = GameObject::Create("a");
  auto* h = a->AddComponent<Holder>();
  h->id = 123;
  auto* outside = GameObject::Create("outside")->AddComponent<Holder>();
  h->other = outside;
  auto* child = GameObject::Create("child");
  child->transform()->SetParent(a->transform());
  h->inside = child;
  GameObject* c = Instantiate(a);
  auto* ch = c->GetComponent<Holder>();
  EXPECT_EQ(ch->id, 123);
  EXPECT_EQ(ch->other.get(), outside);
  EXPECT_EQ(ch->inside.get(), c->transform()->Find("child")->gameObject());
  // Passing a component returns the Holder of the new copy, so callers need no GetComponent
  // afterwards.
  Holder* viaComponent = Instantiate(h, Vector3{0, 0, 0}, 0);
  ASSERT_NE(viaComponent, nullptr);
  EXPECT_NE(viaComponent, h);
  EXPECT_EQ(viaComponent->id, 123);
}

TEST_F(PrefabTest, ClassRegistryUnknownNameGivesNothing) {
  auto* go = GameObject::Create("x");
  EXPECT_EQ(go->AddComponent("No.Such.Class"), nullptr);
  EXPECT_EQ(ClassRegistry::Create("No.Such.Class"), nullptr);
  // The failed add above leaves the object usable, and the registered name still works on it.
  EXPECT_NE(go->AddComponent("Test.Holder"), nullptr);
}

TEST_F(PrefabTest, MissingTemplateGivesNothingWithoutAnError) {
  // A template that is absent gives null quietly, whereas one that exists but is malformed logs an
  // error, as the bad input cases check.
  EXPECT_EQ(Resources::LoadPrefab("Prefabs/Nope"), nullptr);
  EXPECT_FALSE(Logged(LogLevel::Error, "Nope"));
  EXPECT_EQ(Resources::LoadPrefab("../outside"), nullptr);
}

TEST_F(PrefabTest, AResourceFileIsReadOnlyWhenItIsARegularFileOfABoundedSize) {
  UseTempAssets();
  WriteAsset("Prefabs/Plain.json", "{}");
  // Opening a FIFO for reading normally blocks until a writer appears. The assertion stops the
  // test if the FIFO was not made, since a missing file would be refused for another reason.
  ASSERT_EQ(::mkfifo((tempAssets + "/Prefabs/Fifo.json").c_str(), 0600), 0);
  // The read member is the result expected from ReadText, and it also decides whether an error
  // text must be present.
  struct Case {
    const char* what;
    std::string file;
    bool read;
  } cases[] = {
      {"a plain file", tempAssets + "/Prefabs/Plain.json", true},
      {"a FIFO with no writer: refused at once instead of waiting for ever", tempAssets + "/Prefabs/Fifo.json", false},
      {"a folder", tempAssets + "/Prefabs", false},
      {"a device that never ends", "/dev/zero", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared inside the loop so that an error text from one case cannot carry over into the
    // next.
    std::string text, error;
    EXPECT_EQ(Resources::ReadText(c.file, text, error), c.read);
    EXPECT_EQ(error.empty(), c.read) << "a refusal says why: " << error;
  }
}

// One malformed template: a label that also becomes the test name, the file's text, and fragments
// that must all occur in the logged message.
struct BadCase {
  const char* name;
  const char* text;
  std::vector<const char*> mustMention;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadCase. Without it, a failing parameter would be printed as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// TEST_P needs a fixture that also provides GetParam, so the parameter interface is joined to the
// usual setup.
class PrefabBadInput : public PrefabTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(PrefabBadInput, FailsCleanlyNamingFileObjectAndField) {
  const BadCase& c = GetParam();
  WriteAsset("Prefabs/Bad.json", c.text);
  // Counted before the load so that objects built ahead of the error show up as a difference. In
  // "unknown class", for example, the fault sits in child B of a parent A that is itself valid.
  size_t before = World::Get().objects().size();
  EXPECT_EQ(Resources::LoadPrefab("Prefabs/Bad"), nullptr);
  EXPECT_EQ(World::Get().objects().size(), before);  // nothing left in the world
  // Stops the test here, because calling back() on an empty list is undefined.
  ASSERT_FALSE(logLines.empty()) << c.name;
  // Checks the last line only, so the message that ends the log must itself name the file and
  // contain the fragments.
  const std::string& msg = logLines.back().second;
  EXPECT_EQ(logLines.back().first, LogLevel::Error);
  EXPECT_NE(msg.find("Prefabs/Bad.json"), std::string::npos) << msg;
  for (const char* part : c.mustMention) EXPECT_NE(msg.find(part), std::string::npos) << c.name << ": " << msg;
}

// The fragments fix how errors locate a fault: object paths like A/B, quoted field names, and
// zero-based indexes like numbers[1]. 4294967296 is 2^32, which would become 0 if it were cut to
// 32 bits instead of refused. The self-containing case works because the test saves its text as
// Prefabs/Bad.json, the very template that the text names.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefabBadInput,
    ::testing::Values(
        BadCase{"not json", "{\"name\": ", {"not valid JSON"}}, BadCase{"no name", R"({"components": []})", {"name"}},
        BadCase{"unknown class",
                R"({"name": "A", "children": [{"name": "B", "components": [{"class": "X.Y"}]}]})",
                {"A/B", "X.Y"}},
        BadCase{"unknown field",
                R"({"name": "A", "components": [{"class": "Test.Holder", "fields": {"hp": 1}}]})",
                {"'A'", "Test.Holder", "'hp'", "no such field"}},
        BadCase{"wrong type",
                R"({"name": "A", "components": [{"class": "Test.Holder", "fields": {"id": "3"}}]})",
                {"'id'", "whole number"}},
        BadCase{"float for int",
                R"({"name": "A", "components": [{"class": "Test.Holder", "fields": {"id": 3.5}}]})",
                {"'id'"}},
        BadCase{"beyond 32 bits",
                R"({"name": "A", "components": [{"class": "Test.Holder", "fields": {"id": 4294967296}}]})",
                {"'id'"}},
        BadCase{"bad list element",
                R"({"name": "A", "components": [{"class": "Test.Holder", "fields": {"numbers": [1, "x"]}}]})",
                {"numbers[1]"}},
        BadCase{
            "bad struct field",
            R"({"name": "A", "components": [{"class": "Test.Holder", "fields": {"scores": [{"value": 1, "v": 2}]}}]})",
            {"scores[0].v"}},
        BadCase{"broken reference",
                R"({"name": "A", "components": [{"class": "Test.Holder", "fields": {"inside": {"ref": "Nope"}}}]})",
                {"'inside'", "Nope"}},
        BadCase{"missing template reference",
                R"({"name": "A", "components": [{"class": "Test.Holder", "fields": {"prefabRef": "Prefabs/Gone"}}]})",
                {"'prefabRef'", "Prefabs/Gone"}},
        BadCase{
            "reference without the component",
            R"({"name": "A", "children": [{"name": "B"}], "components": [{"class": "Test.Holder", "fields": {"other": {"ref": "B"}}}]})",
            {"'other'", "Test.Holder"}},
        BadCase{"unknown tag", R"({"name": "A", "tag": "Nope"})", {"tag"}},
        BadCase{"unknown layer", R"({"name": "A", "layer": "Nope"})", {"layer"}},
        BadCase{"bad override path",
                R"({"name": "A", "children": [{"prefab": "Prefabs/Other", "overrides": [{"path": "Z"}]}]})",
                {"Z"}},
        BadCase{"template contains itself", R"({"name": "A", "children": [{"prefab": "Prefabs/Bad"}]})", {"itself"}}),
    [](const ::testing::TestParamInfo<BadCase>& i) {
      // Test names may hold only letters, digits and underscores, so "float for int" becomes
      // float_for_int. Two labels that differ only in punctuation would collide, and names must be
      // unique.
      std::string n = i.param.name;
      // The cast is needed because isalnum is undefined for negative values, which a plain char
      // can hold.
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

namespace {
// `depth` objects, each the only child of the one before; the innermost may be an instance.
std::string Chain(int depth, const std::string& innermost = R"({"name": "o"})") {
  std::string text;
  // Starts at 1 because the innermost object counts towards the depth: Chain(3) opens two wrappers
  // around it, and Chain(1) is the innermost text alone. The closing loop must run the same number
  // of times for the JSON to balance.
  for (int i = 1; i < depth; ++i) text += R"({"name": "o", "children": [)";
  text += innermost;
  for (int i = 1; i < depth; ++i) text += "]}";
  return text;
}
}  // namespace

// Building, cloning and walking a tree recurse: a file nested deeper than any template of the
// game is refused by name before it exhausts the stack, counting the objects nested instances
// bring in.
TEST_F(PrefabTest, TemplatesNestedTooDeepAreRefusedNamingTheFile) {
  const int cap = prefab::kMaxNestingDepth;
  WriteAsset("Prefabs/Deep.json", Chain(cap));
  GameObject* deep = Resources::LoadPrefab("Prefabs/Deep");
  ASSERT_NE(deep, nullptr) << "as deep as allowed";
  EXPECT_NE(Instantiate(deep), nullptr);
  WriteAsset("Prefabs/Half.json", Chain(cap / 2));
  // The instance stands for the root of Half, so it adds no level of its own. With a cap of 10,
  // say, Chain(6) has 5 wrappers and Half brings 5 more, 10 in all; the refused case uses Chain(7)
  // and reaches 11. The sums need an even cap, since cap / 2 rounds down.
  WriteAsset("Prefabs/Whole.json", Chain(cap / 2 + 1, R"({"prefab": "Prefabs/Half"})"));
  EXPECT_NE(Resources::LoadPrefab("Prefabs/Whole"), nullptr) << "an instance that reaches the cap exactly";
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"one level too deep", Chain(cap + 1)},
      {"20,000 deep", Chain(20000)},
      {"a nested instance that goes past the cap", Chain(cap / 2 + 2, R"({"prefab": "Prefabs/Half"})")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteAsset("Prefabs/Bad.json", c.text);
    // Each round rewrites the same file name, so the cache is emptied to make the load read the
    // new text.
    Resources::ClearCache();
    // Without this, a message from the previous round could satisfy the checks below.
    log.Clear();
    EXPECT_EQ(Resources::LoadPrefab("Prefabs/Bad"), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "Prefabs/Bad.json")) << "names the file";
    EXPECT_TRUE(Logged(LogLevel::Error, "nested more than " + std::to_string(cap) + " deep"));
  }
  // A scene's roots count the same.
  WriteAsset("Scenes/Deep.json", R"({"objects": [)" + Chain(20000) + "]}");
  log.Clear();
  // A scene is given by its bare name, which stands for Scenes/Deep.json, so it does not clash
  // with the template Prefabs/Deep.json.
  EXPECT_FALSE(prefab::LoadSceneFile("Deep"));
  EXPECT_TRUE(Logged(LogLevel::Error, "Scenes/Deep.json"));
}

// The order is by character code, where capitals come before small letters: B, a, b. Ignoring case
// would put a first. The test needs a case-sensitive file system, because otherwise b.json and
// B.json are one file and only two templates load.
TEST_F(PrefabTest, LoadAllIsSortedByFileNameAndSkipsBadFiles) {
  WriteAsset("Prefabs/Set/b.json", R"({"name": "b"})");
  WriteAsset("Prefabs/Set/B.json", R"({"name": "B"})");
  WriteAsset("Prefabs/Set/a.json", R"({"name": "a"})");
  WriteAsset("Prefabs/Set/broken.json", R"({"name": )");
  auto all = Resources::LoadAllPrefabs("Prefabs/Set");
  // Must stop the test on a mismatch, since the lines below index three elements.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->name, "B");
  EXPECT_EQ(all[1]->name, "a");
  EXPECT_EQ(all[2]->name, "b");
}

// Manager refers to World/Thing, which appears later in the file, so references can only be
// resolved once the other roots exist. The path starts at a scene root and not at the object
// holding the component.
TEST_F(PrefabTest, SceneFileLoadsItsRootsWithCrossReferences) {
  WriteAsset("Scenes/Mini.json", R"({"objects": [
    {"name": "Manager", "components": [{"class": "Test.Holder", "fields": {"inside": {"ref": "World/Thing"}}}]},
    {"name": "World", "children": [{"name": "Thing"}]}]})");
  ASSERT_TRUE(World::Get().LoadSceneNow("Mini"));
  GameObject* m = GameObject::Find("Manager");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->GetComponent<Holder>()->inside.get(), GameObject::Find("World/Thing"));
  // Shows that loading a scene runs Awake, unlike loading a template; the value is the default
  // because the JSON gives no id.
  EXPECT_EQ(m->GetComponent<Holder>()->idAtAwake, 7);
  // Unlike a missing template, a missing scene is logged as an error.
  EXPECT_FALSE(World::Get().LoadSceneNow("Missing"));
  EXPECT_TRUE(Logged(LogLevel::Error, "Missing"));
}

TEST_F(PrefabTest, MalformedSettingsAndScenesAreReportedAndChangeNothing) {
  // In order: a layer that is not a string, layers that are not a list, an empty tag, a pair with
  // one name, a pair with an unknown layer, an unknown key, and text that is not complete JSON.
  const char* badSettings[] = {R"({"layers": [1]})",
                               R"({"layers": "Default"})",
                               R"({"tags": [""]})",
                               R"({"ignoreCollisions": [["Bird"]]})",
                               R"({"ignoreCollisions": [["Bird", "Nope"]]})",
                               R"({"colours": []})",
                               "[1, 2"};
  for (const char* text : badSettings) {
    logLines.clear();
    EXPECT_FALSE(Layers::LoadFromText(text, "ProjectSettings.json")) << text;
    EXPECT_TRUE(Logged(LogLevel::Error, "ProjectSettings.json")) << text;
    // Layer 8 comes from SetUp, so it would be lost if a failed read cleared or partly replaced
    // the settings.
    EXPECT_EQ(Layers::NameToLayer("Bird"), 8) << "a failed read keeps the settings in force: " << text;
  }
  // Positions give A the number 1 and B the number 2, so the ignored pair is (1, 2). Layer A still
  // collides with itself, because only the listed pair is switched off.
  EXPECT_TRUE(Layers::LoadFromText(R"({"layers": ["Default", "A", "B"], "ignoreCollisions": [["A", "B"]]})", "x"));
  EXPECT_FALSE(Layers::Collides(1, 2));
  EXPECT_TRUE(Layers::Collides(1, 1));

  // The first root is valid and the second is not, so A would remain in the world if the load did
  // not discard what came before the error.
  WriteAsset("Scenes/Broken.json", R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"class": "Nope"}]}]})");
  logLines.clear();
  EXPECT_FALSE(World::Get().LoadSceneNow("Broken"));
  EXPECT_TRUE(Logged(LogLevel::Error, "Scenes/Broken.json"));
  EXPECT_EQ(GameObject::Find("A"), nullptr);  // no half-loaded scene
}
