// The shipped UI package "Vimo/Game": it loads without an error, every screen and every child the
// screens' code asks for is there with the right kind, and the in-level screens stay out of the
// slingshot's way, the camera's drag band and the level flow's lower-left corner.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/Systems.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/ui/UI.h"
#include "support/log_capture.h"

namespace {

using namespace engine::ui;
using engine::Vector2;

UIRoot& root() { return UIRoot::Instance(); }

// Each test starts from an empty package registry and a cleared log, then loads the package
// itself, so the errors it sees come from that load or from its own calls.
class GamePackage : public ::testing::Test {
 protected:
  void SetUp() override {
    // The current options are copied and just the assets directory is changed, which keeps the
    // other settings as they were. This has to happen before AddPackage, which is to find the
    // package under this directory.
    engine::AppOptions o = engine::Application::options();
    o.assetsDir = BORRAK_SOURCE_DIR "/assets";
    engine::Application::SetOptions(o);
    engine::InstallEngineSystems();
    engine::RunState::ResetRun();
    // AddPackage hands back a package that is already loaded, so without this removal a test could
    // pass without reading the package's files.
    UIPackage::RemoveAllPackages();
    // Clearing after the resets and before the load keeps messages from the setup out of errors(),
    // while those of AddPackage stay in.
    log_.Clear();
    // A failed load isn't asserted here. Tests begin with an ASSERT on pkg that prints Errors(),
    // so the reason for the failure shows up in the test's output.
    pkg = UIPackage::AddPackage("Vimo/Game");
  }
  void TearDown() override {
    engine::RunState::ResetRun();
    UIPackage::RemoveAllPackages();
  }
  // Gives null both when no object is created for the name and when the object is not a component,
  // so callers that need a clear failure assert on the result before using it.
  std::shared_ptr<GComponent> Make(const std::string& name) {
    auto o = UIPackage::CreateObject("Game", name);
    return o ? o->asCom() : nullptr;
  }
  // Joins the captured error lines, one per row, for use as a failure message; the result is empty
  // when nothing was logged.
  std::string Errors() const {
    std::string s;
    for (auto& e : errors()) s += e + "\n";
    return s;
  }
  UIPackage* pkg = nullptr;
  testsupport::LogCapture log_;
  // Tests use an empty result as a pass condition, so a lookup that merely logs an error fails
  // them even if it returns something usable.
  std::vector<std::string> errors() const { return log_.Lines(engine::LogLevel::Error); }
};

// Top-level screens by item name. Components that appear as list entries, such as LevelItem, are
// not here; the child table and the list test cover them.
const char* const kScreens[] = {"BorrakSayDialogBox", "SelectAreaBox",     "SelectLevelBox", "GameMainBox",
                                "SelectBirdListBox",  "SelectPropListBox", "PropSkillBox",   "TitleBox",
                                "WaveTextBox",        "VictoryBox",        "FailBox",        "GameMenuBox",
                                "StatementBox"};

// Any is for children that must exist under a unique name but whose type doesn't matter to the
// check.
enum class Kind { Any, Text, Button, Loader, List, Progress, Slider, Component };

// Each as-function yields null for an object of another type, so a non-null result is the answer.
// The object itself must not be null; the caller asserts that first.
bool IsKind(const GObjectPtr& o, Kind k) {
  switch (k) {
    case Kind::Any:
      return true;
    case Kind::Text:
      return o->asTextField() != nullptr;
    case Kind::Button:
      return o->asButton() != nullptr;
    case Kind::Loader:
      return o->asLoader() != nullptr;
    case Kind::List:
      return o->asList() != nullptr;
    case Kind::Progress:
      return o->asProgress() != nullptr;
    case Kind::Slider:
      return o->asSlider() != nullptr;
    case Kind::Component:
      return o->asCom() != nullptr;
  }
  // Reached just for a value outside the enum. Leaving out a default case lets the compiler warn
  // when a new Kind is not handled above.
  return false;
}

// One lookup to verify. For example "bossHealth.health" in GameMainBox means: make GameMainBox,
// find bossHealth in it, then health inside that, and require a progress bar.
struct Child {
  const char* component;
  const char* path;  // dotted for children of children
  Kind kind;
};

// What the screens' code looks up, screen by screen.
const Child kChildren[] = {
    {"TitleBox", "option", Kind::Button},
    {"TitleBox", "selectLevel", Kind::Button},
    {"TitleBox", "statement", Kind::Button},
    {"TitleBox", "exit", Kind::Button},
    {"SelectAreaBox", "back", Kind::Button},
    {"SelectAreaBox", "list", Kind::List},
    {"AreaButton", "icon", Kind::Loader},
    {"SelectLevelBox", "chapter", Kind::Text},
    {"SelectLevelBox", "title", Kind::Text},
    {"SelectLevelBox", "totalScore", Kind::Text},
    {"SelectLevelBox", "back", Kind::Button},
    {"SelectLevelBox", "list", Kind::List},
    {"LevelItem", "score", Kind::Text},
    {"LevelItem", "score_", Kind::Text},
    {"LevelItem", "level", Kind::Button},
    {"LevelItem", "level.text", Kind::Text},
    {"LevelItem", "star", Kind::Any},
    {"LevelItem", "star_", Kind::Any},
    {"LevelItem", "borrak", Kind::Any},
    {"StatementBox", "back", Kind::Button},
    {"GameMainBox", "level", Kind::Text},
    {"GameMainBox", "score", Kind::Text},
    {"GameMainBox", "option", Kind::Button},
    {"GameMainBox", "replay", Kind::Button},
    {"GameMainBox", "next", Kind::Button},
    {"GameMainBox", "wave", Kind::Text},
    {"GameMainBox", "bossHealth", Kind::Component},
    {"GameMainBox", "bossHealth.health", Kind::Progress},
    {"WaveTextBox", "text", Kind::Text},
    {"SelectBirdListBox", "list", Kind::List},
    {"SelectBirdButton", "icon", Kind::Loader},
    {"SelectPropListBox", "list", Kind::List},
    {"SelectPropListBox", "show", Kind::Button},
    {"SelectPropListBox", "show.text", Kind::Text},
    {"SelectPropListBox", "cancel", Kind::Button},
    {"SelectPropListBox", "descBackground", Kind::Any},
    {"SelectPropListBox", "descTitle", Kind::Text},
    {"SelectPropListBox", "descContent", Kind::Text},
    {"SelectPropButton", "icon", Kind::Loader},
    {"SelectPropButton", "text", Kind::Text},
    {"PropSkillBox", "click", Kind::Button},
    {"PropSkillBox", "click.icon", Kind::Loader},
    {"PropSkillBox", "activate", Kind::Button},
    {"PropSkillBox", "activate.icon", Kind::Loader},
    {"PropSkillBox", "disable", Kind::Button},
    {"PropSkillBox", "disable.icon", Kind::Loader},
    {"PropSkillBox", "countBackground", Kind::Any},
    {"PropSkillBox", "count", Kind::Text},
    {"GameMenuBox", "music", Kind::Slider},
    {"GameMenuBox", "effect", Kind::Slider},
    {"GameMenuBox", "say", Kind::Slider},
    {"GameMenuBox", "back", Kind::Button},
    {"GameMenuBox", "toTitle", Kind::Button},
    {"VictoryBox", "score", Kind::Text},
    {"VictoryBox", "text", Kind::Text},
    {"VictoryBox", "next", Kind::Button},
    {"VictoryBox", "toTitle", Kind::Button},
    {"FailBox", "score", Kind::Text},
    {"FailBox", "text", Kind::Text},
    {"FailBox", "replay", Kind::Button},
    {"FailBox", "toTitle", Kind::Button},
    {"BorrakSayDialogBox", "text", Kind::Text},
    {"BorrakSayDialogBox", "text_", Kind::Text},
    {"BorrakSayDialogBox", "yes", Kind::Button},
    {"BorrakSayDialogBox", "yes.text", Kind::Text},
    {"BorrakSayDialogBox", "no", Kind::Button},
    {"BorrakSayDialogBox", "no.text", Kind::Text},
};

TEST_F(GamePackage, LoadsWithoutErrorsAndOnce) {
  ASSERT_NE(pkg, nullptr) << Errors();
  EXPECT_TRUE(errors().empty()) << Errors();
  EXPECT_EQ(pkg->name(), "Game");
  EXPECT_EQ(UIPackage::AddPackage("Vimo/Game"), pkg) << "the second add returns the loaded package";
  for (const char* s : kScreens) {
    auto screen = Make(s);
    ASSERT_TRUE(screen) << s;
    // An object made from a package item carries the item's name; the list test relies on the same
    // rule to tell which component a list used.
    EXPECT_EQ(screen->name(), s);
  }
}

TEST_F(GamePackage, EveryChildTheScreensUseIsThereWithItsKind) {
  ASSERT_NE(pkg, nullptr) << Errors();
  for (const auto& c : kChildren) {
    auto com = Make(c.component);
    ASSERT_TRUE(com) << c.component;
    auto child = com->GetChildByPath(c.path);
    ASSERT_TRUE(child) << c.component << ": " << c.path;
    EXPECT_TRUE(IsKind(child, c.kind)) << c.component << ": " << c.path << " is of the wrong kind";
    // GetChild finds the first direct child of the name: no sibling of the same name above it.
    int same = 0;
    // The parent is taken from the child, not from com, because for a dotted path such as
    // "level.text" the siblings to count are those inside level.
    auto parent = child->parent();
    // Each match adds 1 and the child counts itself, so 1 means the name is unique and 2 means it
    // has a double.
    for (auto& sib : parent->children()) same += sib->name() == child->name();
    EXPECT_EQ(same, 1) << c.component << ": " << c.path << " is not the only child of its name";
  }
  EXPECT_TRUE(errors().empty()) << Errors();
}

TEST_F(GamePackage, ControllersAndTransitions) {
  ASSERT_NE(pkg, nullptr) << Errors();
  // Both components must start on page 0 and have a second page to switch to; the locked-level
  // test below depends on page 1 of LevelItem.
  for (const char* name : {"LevelItem", "BorrakSayDialogBox"}) {
    auto c1 = Make(name)->GetController("c1");
    ASSERT_TRUE(c1) << name;
    EXPECT_GE(c1->pageCount(), 2) << name;
    EXPECT_EQ(c1->selectedIndex(), 0) << name;
  }
  for (const char* name : {"GameMenuBox", "SelectBirdListBox", "SelectPropListBox", "PropSkillBox", "VictoryBox",
                           "FailBox", "WaveTextBox"}) {
    auto screen = Make(name);
    auto t0 = screen->GetTransition("t0");
    ASSERT_TRUE(t0) << name;
    EXPECT_GT(t0->duration(), 0) << name;
    EXPECT_LT(t0->duration(), 3) << name;
    // Played to its end, the screen is fully shown at its laid-out place; the wave banner is
    // fully shown halfway and gone at the end (its completion step hides it).
    bool banner = std::string(name) == "WaveTextBox";
    t0->Play();
    if (banner) {
      // The banner is sampled in the middle because its end state is invisible: checking the end
      // alone would not show that it ever appeared.
      t0->Advance(t0->duration() / 2);
      EXPECT_FLOAT_EQ(screen->alpha(), 1);
    }
    // Jumps to the end state instead of advancing through the whole duration, so the checks below
    // see the final values.
    t0->Stop(true, false);
    EXPECT_FLOAT_EQ(screen->alpha(), banner ? 0 : 1) << name;
    // Scale and offset are checked along with alpha to catch an entrance that ends while still
    // zoomed or shifted.
    EXPECT_FLOAT_EQ(screen->scaleX(), 1) << name;
    EXPECT_EQ(screen->animOffset(), Vector2(0, 0)) << name;
  }
}

TEST_F(GamePackage, LockedLevelsCannotBePressed) {
  ASSERT_NE(pkg, nullptr) << Errors();
  auto item = Make("LevelItem");
  // The item has to be on the root before the click point is computed and before Step can deliver
  // a pointer to it.
  root().AddChild(item);
  int clicks = 0;
  item->GetChild("level")->onClick.Add([&] { ++clicks; });
  // A point inside the button, converted to root coordinates once, so that both clicks land on the
  // same spot and just the controller page differs between them.
  Vector2 centre = item->GetChild("level")->LocalToRoot({48, 48});
  // Press and release are set in the same step, which makes one call a complete click.
  auto click = [&] {
    PointerInput in;
    in.valid = in.pressed = in.released = true;
    in.x = centre.x;
    // Pointer input counts y from the bottom while root coordinates count from the top. With a
    // screen height of 603, a root y of 100 becomes 503.
    in.y = root().screenHeight() - centre.y;
    root().Step(in, 0, 0);
  };
  // This click proves that the point really hits the button; without it, the unchanged count after
  // locking would prove nothing.
  click();
  EXPECT_EQ(clicks, 1);
  item->GetController("c1")->SetSelectedIndex(1);
  click();
  EXPECT_EQ(clicks, 1);
}

TEST_F(GamePackage, TemplatesHoldTheirVariables) {
  ASSERT_NE(pkg, nullptr) << Errors();
  auto wave = Make("GameMainBox")->GetTextField("wave");
  // The two values differ so that their order can be checked below: a template with the current
  // and total wave swapped would put 3 before 2.
  wave->SetVar("currentWave", "2").SetVar("totalWave", "3").FlushVars();
  EXPECT_NE(wave->text().find('2'), std::string::npos) << wave->text();
  EXPECT_NE(wave->text().find('3'), std::string::npos) << wave->text();
  EXPECT_LT(wave->text().find('2'), wave->text().find('3'));
  auto banner = Make("WaveTextBox")->GetTextField("text");
  // Kept for comparison, since finding a 7 alone would not show that the variable changed the
  // text.
  std::string before = banner->text();
  banner->SetVar("number", "7").FlushVars();
  EXPECT_NE(banner->text().find('7'), std::string::npos) << banner->text();
  EXPECT_NE(banner->text(), before);
}

TEST_F(GamePackage, ListsMakeTheirItemsAndPicturesResolve) {
  ASSERT_NE(pkg, nullptr) << Errors();
  const std::pair<const char*, const char*> lists[] = {{"SelectAreaBox", "AreaButton"},
                                                       {"SelectLevelBox", "LevelItem"},
                                                       {"SelectBirdListBox", "SelectBirdButton"},
                                                       {"SelectPropListBox", "SelectPropButton"}};
  for (auto& [screen, item] : lists) {
    auto list = Make(screen)->GetList("list");
    list->SetNumItems(3);
    // An ASSERT, because the next line reads index 2, the last of the three items.
    ASSERT_EQ(list->numItems(), 3) << screen;
    EXPECT_EQ(list->GetChildAt(2)->name(), item) << screen;
  }
  // Area pictures named by the area table, prop icons 1 to 26, every bird icon.
  std::ifstream areas(BORRAK_SOURCE_DIR "/data/Sarvi/output/bird_birdarea.json");
  // Parsing an empty stream would throw, so a missing table stops the test here with a plain
  // failure.
  ASSERT_TRUE(areas);
  auto table = nlohmann::json::parse(areas);
  for (auto& a : table) {
    std::string url = UIPackage::GetItemURL("Game", a["img"].get<std::string>());
    EXPECT_NE(UIPackage::GetPictureByURL(url), nullptr) << a.dump();
  }
  for (int i = 1; i <= 26; ++i)
    EXPECT_NE(UIPackage::GetPictureByURL("ui://Game/Prop" + std::to_string(i)), nullptr) << i;
  int birds = 0;
  for (auto& f : std::filesystem::directory_iterator(BORRAK_SOURCE_DIR "/assets/Sprites/UI/BirdIcon")) {
    if (f.path().extension() != ".png") continue;
    ++birds;
    EXPECT_NE(UIPackage::GetPictureByURL("ui://Game/Bird" + f.path().stem().string()), nullptr) << f.path();
  }
  // With no pictures in the folder the loop would check nothing and still pass.
  EXPECT_GT(birds, 0);
  EXPECT_TRUE(errors().empty()) << Errors();
}

// A rectangle in fractions of the root, with y measured from the bottom as the game does.
struct Frac {
  // Here 0 is the left or bottom edge and 1 the right or top edge, with x0 <= x1 and y0 <= y1.
  // Values outside 0 to 1 lie off the root.
  float x0, x1, y0, y1;
};
// Converts two opposite corners to root coordinates, then scales and flips y. In a root 600 high,
// an object from y 480 to 540 gets y0 = (600 - 540) / 600 = 0.1 and y1 = (600 - 480) / 600 = 0.2.
// Min and max keep the edges in order whichever corner comes first.
Frac RootFrac(const GObjectPtr& o) {
  Vector2 a = o->LocalToRoot({0, 0}), b = o->LocalToRoot({o->width(), o->height()});
  float w = UIRoot::Instance().width(), h = UIRoot::Instance().height();
  return {std::min(a.x, b.x) / w, std::max(a.x, b.x) / w, (h - std::max(a.y, b.y)) / h, (h - std::min(a.y, b.y)) / h};
}
// The comparisons are strict, so rectangles that just touch don't overlap: an object whose y0 is
// 0.5 is clear of a region that ends at 0.5.
bool Overlaps(const Frac& r, float x0, float x1, float y0, float y1) {
  return r.x0 < x1 && r.x1 > x0 && r.y0 < y1 && r.y1 > y0;
}

TEST_F(GamePackage, InLevelScreensKeepClearOfTheGameAtAnyWindowShape) {
  ASSERT_NE(pkg, nullptr) << Errors();
  std::map<std::string, std::shared_ptr<GComponent>> screens;
  for (const char* s : kScreens) {
    // Screens are made once and stay on the root through the window sizes, so the test also covers
    // their layout following a resize.
    screens[s] = Make(s);
    root().AddChild(screens[s]);
  }
  // The shapes run from 4:3 (800x600) to about 2.37:1 (2560x1080), since anchoring mistakes tend
  // to show at the extremes.
  const std::pair<int, int> windows[] = {{1072, 603}, {1920, 1080}, {800, 600}, {2560, 1080}, {1280, 800}};
  for (auto [w, h] : windows) {
    root().SetScreenSize(w, h);
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    // The next button and the prop-skill box: inside the corner the level flow leaves to the UI.
    std::vector<GObjectPtr> corner = {screens["GameMainBox"]->GetChild("next")};
    for (auto& c : screens["PropSkillBox"]->children()) corner.push_back(c);
    for (auto& o : corner) {
      Frac r = RootFrac(o);
      EXPECT_GT(r.x0, 0) << o->name();
      EXPECT_LT(r.x1, 0.13f) << o->name();
      EXPECT_GT(r.y0, 0) << o->name();
      EXPECT_LT(r.y1, 0.23f) << o->name();
    }
    // The bird and prop lists: clear of the slingshot and of the camera's drag band.
    for (const char* s : {"SelectBirdListBox", "SelectPropListBox"}) {
      // The children are measured rather than the screen, whose own rectangle may span the root
      // although most of it is empty.
      for (auto& o : screens[s]->children()) {
        Frac r = RootFrac(o);
        EXPECT_FALSE(Overlaps(r, 0.15f, 0.30f, 0.0f, 0.5f)) << s << "." << o->name() << " covers the slingshot";
        // Together with the slingshot check this leaves a strip along the bottom: an object at x
        // 0.32 to 0.90 and y 0.02 to 0.18 passes both, being right of 0.30 and below 0.19.
        EXPECT_FALSE(Overlaps(r, 0.0f, 0.86f, 0.19f, 0.86f)) << s << "." << o->name() << " is in the drag band";
        EXPECT_GE(r.x0, 0) << o->name();
        EXPECT_LE(r.x1, 1) << o->name();
        EXPECT_GE(r.y0, 0) << o->name();
        EXPECT_LE(r.y1, 1) << o->name();
      }
    }
    // Every screen covers the root.
    for (auto& [name, s] : screens)
      if (s->fullScreen()) {
        // Applies to screens that report fullScreen. The root's size is read again for each
        // window, so a screen that kept its earlier size would fail.
        EXPECT_FLOAT_EQ(s->width(), root().width()) << name;
        EXPECT_FLOAT_EQ(s->height(), root().height()) << name;
      }
  }
}

TEST_F(GamePackage, InLevelScreensLetThePointerThroughWhereTheyAreEmpty) {
  ASSERT_NE(pkg, nullptr) << Errors();
  for (const char* s :
       {"BorrakSayDialogBox", "GameMainBox", "SelectBirdListBox", "SelectPropListBox", "PropSkillBox", "WaveTextBox"}) {
    auto screen = Make(s);
    // The six screens are stacked on the root together, so one null hit below shows that none of
    // them takes the pointer at that point.
    root().AddChild(screen);
    // The dialog gets a fixed place, because the result at the three points below depends on where
    // it stands.
    if (std::string(s) == "BorrakSayDialogBox") screen->SetPosition(300, 400);
  }
  // The middle of the screen and the slingshot belong to the game.
  for (Vector2 p : {Vector2{536, 300}, Vector2{240, 420}, Vector2{700, 200}})
    EXPECT_EQ(root().HitTestRoot(p), nullptr) << p.x << "," << p.y;
  // The modal screens take the pointer everywhere.
  for (const char* s : {"GameMenuBox", "VictoryBox", "FailBox", "StatementBox"}) {
    // Clears the previous screens first; otherwise a hit could come from one of them and hide a
    // modal screen that lets the pointer through.
    root().RemoveChildren(true);
    root().AddChild(Make(s));
    // The point lies near the left edge, away from the middle, so it tests that the screen blocks
    // beyond its central content.
    EXPECT_NE(root().HitTestRoot({20, 300}), nullptr) << s;
  }
}

}  // namespace
