// Bad packages and missing pieces: an error naming the file and the item, nothing made, no crash.
#include "ui_fixture.h"

namespace uitest {
namespace {

// A valid wrapper around one component "S" of package "B".
std::string WithScreen(const std::string& screen) {
  return R"({"name": "B", "images": {"Star": {"file": "Sprites/UI/Star"}}, "components": {"Btn": {"type": "button",
    "width": 10, "height": 10}, "S": )" +
         screen + "}}";
}

TEST_F(UiTest, BadPackagesAreReportedWithTheFileAndTheItem) {
  // what, package text, whether the package still loads (the bad part left out), part of the error.
  const std::string cases[][4] = {
      {"not JSON", "{\"name\": ", "0", "not valid JSON"},
      {"not an object", "[1, 2]", "0", "must be a JSON object"},
      {"no name", R"({"components": {}})", "0", "needs a \"name\""},
      {"no components", R"({"name": "B"})", "0", "needs \"components\""},
      {"unknown type", WithScreen(R"({"children": [{"type": "wobble", "name": "w"}]})"), "1",
       "component \"S\", child \"w\": unknown type \"wobble\""},
      {"child without type", WithScreen(R"({"children": [{"name": "w"}]})"), "1", "needs a \"type\" or a \"src\""},
      {"unknown picture", WithScreen(R"({"children": [{"type": "image", "name": "i", "picture": "Nope"}]})"), "1",
       "child \"i\": no picture \"Nope\""},
      {"unknown field", WithScreen(R"({"children": [{"type": "graph", "name": "g", "colour": "#fff"}]})"), "1",
       "child \"g\": unknown field \"colour\""},
      {"bad colour", WithScreen(R"({"children": [{"type": "graph", "name": "g", "fill": "#12"}]})"), "1",
       "must be a colour"},
      {"wrong value type", WithScreen(R"({"children": [{"type": "graph", "name": "g", "x": "left"}]})"), "1",
       "\"x\" must be a number"},
      {"copy of nothing", WithScreen(R"({"children": [{"src": "Ghost", "name": "g"}]})"), "1",
       "no component \"Ghost\" to copy"},
      {"gear on no controller", WithScreen(R"({"children": [{"type": "graph", "name": "g",
         "gears": [{"type": "display", "controller": "c9", "pages": [0]}]}]})"),
       "1", "controller \"c9\""},
      {"gear on no page",
       WithScreen(R"({"controllers": [{"name": "c1", "pages": ["a"]}], "children": [{"type": "graph", "name": "g",
         "gears": [{"type": "display", "controller": "c1", "pages": [3]}]}]})"),
       "1", "has no page 3"},
      {"track on no child",
       WithScreen(R"({"transitions": [{"name": "t0", "tracks": [{"target": "ghost", "property": "alpha",
         "keys": [{"time": 0, "value": 1}]}]}]})"),
       "1", "no child \"ghost\" to animate"},
      {"bad ease", WithScreen(R"({"transitions": [{"name": "t0", "tracks": [{"property": "alpha",
         "keys": [{"time": 0, "value": 1, "ease": "wobbly"}]}]}]})"),
       "1", "unknown ease \"wobbly\""},
      {"missing picture file", R"({"name": "B", "images": {"X": {"file": "Sprites/UI/NoSuchFile"}}, "components": {}})",
       "1", "picture \"X\": the file Sprites/UI/NoSuchFile.png cannot be read"},
      {"bad loader url", WithScreen(R"({"children": [{"type": "loader", "name": "l", "url": "Star"}]})"), "1",
       "is not an item address"},
      {"list of nothing", WithScreen(R"({"children": [{"type": "list", "name": "l", "defaultItem": "ui://B/Nope"}]})"),
       "1", "no component at \"ui://B/Nope\""},
      {"duplicate item", R"({"name": "B", "images": {"S": {"file": "Sprites/UI/Star"}}, "components": {"S": {}}})", "1",
       "a second item of the same name"},
  };
  // Each row is loaded on its own and checked three ways: whether a package came back, whether the
  // log holds the expected text, and whether it names the file.
  for (const auto& c : cases) {
    // Without this, an error left by the row before could satisfy the checks of this one.
    log_.Clear();
    // The rows that load use the same package name "B", so they cannot stay loaded side by side.
    UIPackage::RemoveAllPackages();
    // The row's title becomes the file name, for example "bad/no name.json", which makes the file
    // check below specific to the row.
    auto* pkg = UIPackage::AddPackageFromText(c[1], "bad/" + c[0] + ".json");
    // All columns are strings, so "1" stands for a package that loads and anything else for null.
    EXPECT_EQ(pkg != nullptr, c[2] == "1") << c[0];
    EXPECT_TRUE(HasError(c[3])) << c[0] << ": " << AllErrors();
    EXPECT_TRUE(HasError("bad/" + c[0] + ".json")) << c[0] << ": the message names the file";
    // Rows marked "0" give no package, and the missing picture row has no components at all, so
    // there is no screen to make for them.
    if (pkg && pkg->HasComponent("S")) {
      auto s = UIPackage::CreateObject("B", "S");
      // A failure here ends the whole test, as the lines below use the object; the checks above
      // let the remaining rows run.
      ASSERT_TRUE(s) << c[0] << ": the rest of the screen is still made";
      if (auto com = s->asCom()) {
        // The name "ghost" occurs only as the target of a track. A bad target must not bring a
        // child of that name into being.
        EXPECT_EQ(com->FindChild("ghost"), nullptr);
      }
    }
  }
}

TEST_F(UiTest, ComponentsThatHoldThemselvesStopWithAnError) {
  // "Loop" holds itself directly, "Pair" and "Mate" hold each other, and "SelfList" comes back to
  // itself through the default item of a list. "Wide" has no cycle and is only three components
  // deep, but it asks for 1000 * 1000 = 1,000,000 leaves, so a check for repeated names alone
  // would not stop it.
  auto* pkg = UIPackage::AddPackageFromText(R"({"name": "R", "components": {
      "Loop": {"children": [{"src": "Loop", "name": "again"}]},
      "Pair": {"children": [{"src": "Mate", "name": "m"}]},
      "Mate": {"children": [{"src": "Pair", "name": "p"}]},
      "SelfList": {"children": [{"type": "list", "name": "l", "defaultItem": "ui://R/SelfList", "items": 2}]},
      "Wide": {"children": [{"type": "list", "name": "l", "defaultItem": "ui://R/Leaf", "items": 1000}]},
      "Leaf": {"children": [{"type": "list", "name": "l", "defaultItem": "ui://R/Leaf2", "items": 1000}]},
      "Leaf2": {"width": 1, "height": 1}}})",
                                            "loops.json");
  ASSERT_NE(pkg, nullptr);
  for (const char* name : {"Loop", "Pair", "SelfList", "Wide"}) {
    // Cleared after loading and before each creation, so the error must come from CreateObject.
    log_.Clear();
    auto obj = UIPackage::CreateObject("R", name);
    EXPECT_TRUE(obj) << name << ": the outer part is made";
    EXPECT_FALSE(errors().empty()) << name;
    // EXPECT_TRUE does not stop the test, so the pointer may still be null at this point.
    if (obj) obj->Dispose();
  }
}

TEST_F(UiTest, MissingPiecesAreNotMadeAndNamed) {
  ASSERT_NE(UIPackage::AddPackageFromText(
                R"({"name": "M", "images": {"Star": {"file": "Sprites/UI/Star"}}, "components": {
                  "S": {"children": [{"type": "loader", "name": "icon", "width": 10, "height": 10},
                                     {"type": "text", "name": "t"}]}}})",
                "missing.json"),
            nullptr);
  ASSERT_TRUE(errors().empty()) << AllErrors();
  // The package is known here, so the message can name its file. For an unknown package, further
  // down, only the package name can be given.
  EXPECT_EQ(UIPackage::CreateObject("M", "Nope"), nullptr);
  EXPECT_TRUE(HasError("missing.json")) << AllErrors();
  EXPECT_TRUE(HasError("no component \"Nope\""));

  log_.Clear();
  EXPECT_EQ(UIPackage::CreateObject("Nowhere", "S"), nullptr);
  EXPECT_TRUE(HasError("no package \"Nowhere\""));

  auto s = UIPackage::CreateObject("M", "S")->asCom();
  // Creating the screen may log too; clearing here ties the next error to GetChild.
  log_.Clear();
  EXPECT_EQ(s->GetChild("nope"), nullptr);
  EXPECT_TRUE(HasError("no child \"nope\"") && HasError("component \"S\" of missing.json")) << AllErrors();
  log_.Clear();
  // The child exists but is of another kind: the result is null as for a missing child, but the
  // message is a different one.
  EXPECT_EQ(s->GetButton("t"), nullptr) << "a text is not a button";
  EXPECT_TRUE(HasError("not of the kind"));
  EXPECT_EQ(s->GetTransition("t0"), nullptr);
  EXPECT_EQ(s->GetController("c1"), nullptr);

  log_.Clear();
  auto icon = s->GetLoader("icon");
  // A failed address leaves the loader without a picture but still usable: the valid address after
  // it works, and clearing the address removes the picture again.
  icon->SetUrl("ui://M/Nope");
  EXPECT_EQ(icon->picture(), nullptr);
  EXPECT_TRUE(HasError("ui://M/Nope")) << AllErrors();
  icon->SetUrl("ui://M/Star");
  EXPECT_NE(icon->picture(), nullptr);
  icon->SetUrl("");
  EXPECT_EQ(icon->picture(), nullptr);

  log_.Clear();
  EXPECT_EQ(UIPackage::GetItemURL("M", "Star"), "ui://M/Star");
  EXPECT_EQ(UIPackage::GetItemURL("M", "S"), "ui://M/S");
  EXPECT_EQ(UIPackage::GetItemURL("M", "Ghost"), "");
  EXPECT_TRUE(HasError("no item \"Ghost\""));

  log_.Clear();
  // The path is given without an ending; the message shows that ".json" is added to it.
  EXPECT_EQ(UIPackage::AddPackage("Vimo/NoSuchPackage"), nullptr);
  EXPECT_TRUE(HasError("Vimo/NoSuchPackage.json\": cannot read the file")) << AllErrors();
}

TEST_F(UiTest, AddingADisposedObjectOrAnAncestorIsRefused) {
  auto a = std::make_shared<GComponent>();
  auto b = std::make_shared<GComponent>();
  a->AddChild(b);
  // a already holds b, so accepting this would close a ring in which each one is the other's
  // parent. The call must leave a without a parent.
  b->AddChild(a);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_TRUE(HasError("inside itself"));
  auto c = std::make_shared<GComponent>();
  c->Dispose();
  a->AddChild(c);
  // The one child is b; the disposed c was not added.
  EXPECT_EQ(a->numChildren(), 1);
  EXPECT_TRUE(HasError("disposed"));
}

}  // namespace
}  // namespace uitest
