// Scene objects that show UI package components: a view goes into the list of its nearest
// ancestor's view, its click bindings call registered methods, it leaves with its object; and a
// picture read straight from a resource file.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIView.h"
#include "engine_fixture.h"

namespace {

using engine::GameObject;
using engine::ui::UIView;

// Counts how often its registered method "Hit" runs. A click binding reaches it by object and
// method name, so the test needs no direct call into this class.
class Clicked : public engine::Component {
  ENGINE_CLASS(Clicked, "Tests.UiView.Clicked")
 public:
  int count = 0;
  Clicked() {
    RegisterMethod("Hit", [this] { ++count; });
  }
};

class UiViewTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::ui::UIPackage::RemoveAllPackages();
    UseTempAssets();
    // Box holds a button "go" and a list "rows"; Row holds only the text "label". The tests look
    // these names up, so a rename here must be made there too.
    WriteAsset("Vimo/T.json", R"({"name": "T", "components": {
      "Row": {"width": 100, "height": 20, "children": [{"type": "text", "name": "label", "width": 100, "height": 20}]},
      "Box": {"width": 400, "height": 300, "children": [
        {"type": "button", "name": "go", "width": 50, "height": 30},
        {"type": "list", "name": "rows", "y": 40, "width": 200, "height": 200, "layout": "column"}]}}})");
  }
  // Packages are dropped before and after every test, so the "Vimo/T" written to one test's
  // temporary assets can't serve a later one.
  void TearDown() override {
    EngineTest::TearDown();
    engine::ui::UIPackage::RemoveAllPackages();
  }
  // Switches the object off before adding the view, so that package, component and container are
  // filled in before it goes live. The caller must switch the object on again, after adding any
  // click bindings and setting the parent.
  UIView* View(GameObject* go, const char* component, const char* container = "") {
    go->SetActive(false);
    auto* v = go->AddComponent<UIView>();
    v->package = "Vimo/T";
    v->component = component;
    v->container = container;
    return v;
  }
};

TEST_F(UiViewTest, AViewGoesIntoItsAncestorsContainerAndLeavesWithItsObject) {
  auto* boxObject = GameObject::Create("Box");
  UIView* box = View(boxObject, "Box", "rows");
  auto* target = boxObject->AddComponent<Clicked>();
  // Child name, target object, method name: a click on "go" runs "Hit" on the Clicked component of
  // the same object.
  box->clicks.push_back({"go", boxObject, "Hit"});
  boxObject->SetActive(true);
  // A row two levels down, under an object without a view of its own.
  auto* middle = GameObject::Create("Middle");
  middle->transform()->SetParent(boxObject->transform());
  auto* rowObject = GameObject::Create("Row");
  UIView* row = View(rowObject, "Row");
  // Parented while still inactive, so the chain Row, Middle, Box is complete when the view looks
  // for its ancestor.
  rowObject->transform()->SetParent(middle->transform());
  rowObject->SetActive(true);
  Frames(1);

  ASSERT_TRUE(box->view() && row->view());
  EXPECT_TRUE(box->view()->onStage()) << "no ancestor has a view: on the root";
  auto rows = box->Find("rows")->asList();
  ASSERT_EQ(rows->numChildren(), 1);
  // Box names "rows" as its container, so Row's view lands there although Middle has no view.
  EXPECT_EQ(rows->GetChildAt(0), row->view());
  EXPECT_EQ(row->Find("label"), row->view()->asCom()->GetChild("label"));
  engine::ui::UIObjectRef ref{row, "label"};
  EXPECT_EQ(ref.Get(), row->Find("label"));

  box->Find("go")->onClick.Call();
  EXPECT_EQ(target->count, 1);

  engine::Destroy(rowObject);
  // The list is checked only after a frame has run since the Destroy call.
  Frames(1);
  EXPECT_EQ(rows->numChildren(), 0);
}

TEST_F(UiViewTest, MissingPiecesAreNamedInTheLog) {
  auto* go = GameObject::Create("Lost");
  // The package itself exists here; only the component name is wrong, and the log line must name
  // object, component and package.
  UIView* v = View(go, "Nowhere");
  go->SetActive(true);
  Frames(1);
  EXPECT_EQ(v->view(), nullptr);
  EXPECT_TRUE(
      Logged(engine::LogLevel::Error, "UIView on 'Lost': no component \"Nowhere\" in the UI package \"Vimo/T\""));

  EXPECT_EQ(engine::ui::PictureFromFile("Sprites/None"), nullptr);
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "Sprites/None.png"));
}

TEST_F(UiViewTest, APictureFromAResourceFileHasItsNaturalSize) {
  // A 3 x 2 PNG header is all the size reader needs.
  const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D',
                               'R',  0,   0,   0,   3,    0,    0,    0,    2, 8, 6, 0,  0,   0};
  // The length is passed explicitly because the bytes include zeros, at which a string built from
  // the pointer alone would end.
  WriteAsset("Sprites/Tiny.png", std::string(reinterpret_cast<const char*>(png), sizeof png));
  auto pic = engine::ui::PictureFromFile("Sprites/Tiny");
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->width, 3);
  EXPECT_EQ(pic->height, 2);
  // The picture keeps the path as it was asked for, without the ".png" of the file on disk.
  EXPECT_EQ(pic->file, "Sprites/Tiny");
}

}  // namespace
