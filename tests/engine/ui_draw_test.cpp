// Drawing into a real SDL renderer: the title screen and the head-up display come out as pictures
// with their texts. Runs where SDL can make a window (Xvfb, or SDL's dummy driver with the software
// renderer); skipped elsewhere. Writes the frames to /tmp/borrak_ui_*.png for a look.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

#include "engine/ui/Render.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

// Draws the game's screens with SDL's software renderer in a hidden window and judges them by
// counting pixels, not by comparing with stored pictures. SetUp opens the window and loads the
// game's package, Screen puts a component on the root, and Frame clears, draws and reads the
// pixels back. Frame also records the size in width and height, which Save and the tests rely on,
// so it must run before them. To prove that texts are drawn, a test hides them and counts how many
// pixels differ between the two frames.
class UiDraw : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    const char* display = std::getenv("DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    bool dummy = driver && std::strcmp(driver, "dummy") == 0;
    // An empty DISPLAY counts as none. The dummy driver needs no display, so it passes this check
    // without one.
    if ((!display || !*display) && !dummy) GTEST_SKIP() << "no display";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "SDL video: " << SDL_GetError();
    window = SDL_CreateWindow("ui draw test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1072, 603,
                              SDL_WINDOW_HIDDEN);
    if (!window) GTEST_SKIP() << "SDL_CreateWindow: " << SDL_GetError();
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) GTEST_SKIP() << "SDL_CreateRenderer: " << SDL_GetError();
    ASSERT_NE(UIPackage::AddPackage("Vimo/Game"), nullptr) << AllErrors();
  }
  void TearDown() override {
    root().ReleaseRenderResources();
    // TearDown also runs after a skip in SetUp, so either pointer may still be null.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    UiTest::TearDown();
  }

  // Adds to whatever is already on the root, so several calls stack their screens in one frame.
  std::shared_ptr<GComponent> Screen(const char* name) {
    auto s = UIPackage::CreateObject("Game", name)->asCom();
    root().AddChild(s);
    return s;
  }

  // Clears to a colour, draws the UI and reads the frame back (ARGB8888).
  std::vector<Uint32> Frame(SDL_Color clear = {0, 0, 0, 255}) {
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer);
    root().Draw(renderer);
    int w = 0, h = 0;
    // The size is asked for each time because a test may resize the window between frames.
    SDL_GetRendererOutputSize(renderer, &w, &h);
    std::vector<Uint32> px(static_cast<std::size_t>(w) * h);
    // The row length is in bytes, four per ARGB8888 pixel. EXPECT is used because an ASSERT cannot
    // appear in a function that returns a value.
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4), 0) << SDL_GetError();
    width = w;
    height = h;
    return px;
  }

  void Save(const std::vector<Uint32>& px, const std::string& name) {
    // The surface uses the vector's memory without copying it, so px must outlive it, and freeing
    // the surface leaves the pixels alone. The cast is needed because SDL takes a non-const
    // pointer; saving only reads.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Uint32*>(px.data()), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(IMG_SavePNG(s, ("/tmp/borrak_ui_" + name + ".png").c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
  }

  static double Share(const std::vector<Uint32>& px, Uint32 background) {
    std::size_t n = 0;
    // The mask drops the alpha byte, so only the visible colour counts. With one pixel of four off
    // the background, the share is 0.25.
    for (Uint32 p : px) n += (p & 0xFFFFFF) != (background & 0xFFFFFF);
    return static_cast<double>(n) / px.size();
  }
  static std::size_t Differences(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    std::size_t n = 0;
    // Compares whole pixels, alpha included, up to the length of the shorter frame.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
  }
  // Also goes down into nested components, so titles inside buttons are hidden too. Nothing is
  // restored afterwards; the caller's screen stays without texts.
  void HideTexts(GComponent& c) {
    for (auto& o : c.children()) {
      if (o->asTextField()) o->SetVisible(false);
      if (auto com = o->asCom()) HideTexts(*com);
    }
  }

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  int width = 0, height = 0;
};

TEST_F(UiDraw, TitleScreenIsDrawnWithItsTexts) {
  auto title = Screen("TitleBox");
  auto px = Frame();
  Save(px, "title");
  EXPECT_GT(Share(px, 0), 0.95) << "the title screen covers the window";
  // Skips only the text part; the coverage check above has already run.
  if (!render::FontAvailable()) GTEST_SKIP() << "no font: texts are not drawn";
  HideTexts(*title);
  auto noText = Frame();
  EXPECT_GT(Differences(px, noText), 1500u) << "the button titles are drawn";
}

TEST_F(UiDraw, HeadUpDisplayAndTheListsAroundTheSlingshot) {
  auto hud = Screen("GameMainBox");
  auto birds = Screen("SelectBirdListBox");
  auto props = Screen("SelectPropListBox");
  auto skill = Screen("PropSkillBox");
  hud->GetTextField("level")->SetText("3");
  hud->GetTextField("score")->SetText(FormatNumber(12500.0f));
  auto wave = hud->GetTextField("wave");
  wave->SetVisible(true);
  wave->SetVar("currentWave", "2").SetVar("totalWave", "3").FlushVars();
  auto boss = hud->GetComponent("bossHealth");
  boss->SetVisible(true);
  auto bar = boss->GetProgressBar("health");
  bar->SetMax(400);
  // 260 of 400 fills 65 percent of the bar.
  bar->SetValue(260);
  for (const char* b : {"BirdRed", "BirdYellow", "BirdBlue", "BirdBlack"})
    birds->GetList("list")->AddItemFromPool()->SetIcon(UIPackage::GetItemURL("Game", b));
  // Item number and price: 0 takes the branch with a word in place of a number, while 30 and 2.5
  // go through FormatNumber, one whole and one with a fraction.
  const std::pair<int, float> offers[] = {{5, 0}, {12, 30}, {20, 2.5f}};
  for (auto [id, price] : offers) {
    auto item = props->GetList("list")->AddItemFromPool()->asCom();
    item->SetIcon(UIPackage::GetItemURL("Game", "Prop" + std::to_string(id)));
    item->GetChild("text")->SetText(price == 0 ? "免费" : FormatNumber(price));
  }
  for (const char* n : {"descBackground", "descTitle", "descContent"}) props->GetChild(n)->SetVisible(true);
  props->GetChild("descTitle")->SetText("火焰弹");
  props->GetChild("descContent")->SetText("发射后点击道具按钮，小鸟会喷出一串火球。");
  skill->GetButton("click")->SetIcon("ui://Game/Prop20");
  skill->GetChild("count")->SetText("3");
  // Stops before drawing if any name, picture or text above gave an error, so the pixel counts
  // below are about a complete screen.
  ASSERT_TRUE(errors().empty()) << AllErrors();

  SDL_Color sky{150, 205, 235, 255};
  // Packs the colour as 0xRRGGBB, here 0x96CDEB, the layout of an ARGB8888 pixel without its
  // alpha.
  Uint32 skyPx = (sky.r << 16) | (sky.g << 8) | sky.b;
  auto px = Frame(sky);
  Save(px, "hud");
  double drawn = Share(px, skyPx);
  EXPECT_GT(drawn, 0.05) << "the HUD draws something";
  EXPECT_LT(drawn, 0.5) << "and leaves most of the level visible";
  // Lower-left corner: the next button.
  std::size_t corner = 0;
  // A square of 45 by 45 pixels, 2025 in all, so the limit of 500 asks for about a quarter of it
  // to be covered. Pixels are stored row by row, hence y * width + x.
  for (int y = height - 60; y < height - 15; ++y)
    for (int x = 15; x < 60; ++x) corner += (px[y * width + x] & 0xFFFFFF) != skyPx;
  EXPECT_GT(corner, 500u);
  if (render::FontAvailable()) {
    // Only the texts of hud are hidden; those of the other three screens are in both frames and
    // cancel out.
    HideTexts(*hud);
    auto noText = Frame(sky);
    EXPECT_GT(Differences(px, noText), 800u) << "score, level and wave texts are drawn";
  }

  // A 4:3 window: the same screens, anchored to its edges.
  SDL_SetWindowSize(window, 800, 600);
  SDL_DestroyRenderer(renderer);
  root().ReleaseRenderResources();
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(renderer, nullptr);
  // Brings back the texts hidden above, but only direct children of hud; those deeper down keep
  // their state.
  for (auto& c : hud->children()) c->SetVisible(true);
  auto px43 = Frame(sky);
  // Frame took this from the new renderer, so it shows that the picture was really drawn at the
  // new size.
  EXPECT_EQ(width, 800);
  Save(px43, "hud_4x3");
  EXPECT_GT(Share(px43, skyPx), 0.05);
}

TEST_F(UiDraw, EveryScreenDraws) {
  // Not a check of looks: each screen draws without an error; the pictures are for a person.
  for (const char* name :
       {"SelectAreaBox", "SelectLevelBox", "GameMenuBox", "VictoryBox", "FailBox", "StatementBox", "WaveTextBox"}) {
    // One screen at a time: an earlier one left on the root would be drawn too and count towards
    // the share of the next.
    root().RemoveChildren(true);
    auto s = Screen(name);
    // The screens differ in their parts, so each part is looked up and filled only if it is there.
    if (auto list = s->FindChild("list")) {
      auto l = list->asList();
      l->SetNumItems(std::string(name) == "SelectAreaBox" ? 3 : 12);
      for (int i = 0; i < l->numItems(); ++i) {
        auto item = l->GetChildAt(i)->asCom();
        if (auto icon = item->FindChild("icon")) icon->SetIcon("ui://Game/Area" + std::to_string(i + 1));
        if (auto level = item->FindChild("level")) level->SetText(std::to_string(i + 1));
        // From the fifth item on, page 1 is selected, so one picture shows both states of the
        // items.
        if (auto c1 = item->FindController("c1"); c1 && i > 3) c1->SetSelectedIndex(1);
        // The first two items show "star" in place of "star_". An item with "star" is expected to
        // have "star_", "score" and "score_" as well.
        if (i < 2 && item->FindChild("star")) {
          item->GetChild("star")->SetVisible(true);
          item->GetChild("star_")->SetVisible(false);
          item->GetChild("score")->SetText(i == 0 ? "1500" : "800");
          item->GetChild("score_")->SetText(i == 0 ? "1500" : "800");
        }
      }
    }
    if (auto t = s->FindChild("title")) t->SetText("青草坡");
    if (auto t = s->FindChild("totalScore")) t->SetText("2300");
    if (auto t = s->FindChild("text")) t->SetText(std::string(name) == "FailBox" ? "菜。" : "你获胜了。");
    if (auto t = s->FindChild("score")) t->SetText("12500");
    auto px = Frame({150, 205, 235, 255});
    Save(px, name);
    // 0x96CDEB is the clear colour {150, 205, 235} from above in hex; the two must be kept equal,
    // or the whole background would count as drawn.
    EXPECT_GT(Share(px, 0x96CDEB), 0.02) << name;
  }
  root().RemoveChildren(true);
  auto bubble = Screen("BorrakSayDialogBox");
  bubble->SetPosition(420, 380);
  bubble->GetChild("text")->SetText("嘿！要不要我帮你把那座木头房子拆了？");
  bubble->GetChild("text_")->SetText("嘿！要不要我帮你把那座木头房子拆了？");
  // The dot leads into a child: this is "text" inside "yes".
  bubble->GetChildByPath("yes.text")->SetText("好啊(4)");
  bubble->GetChildByPath("no.text")->SetText("不用了");
  auto px = Frame({150, 205, 235, 255});
  Save(px, "bubble");
  EXPECT_GT(Share(px, 0x96CDEB), 0.02);
  // The log is read once at the end, so an error from any of the screens above fails the test
  // here.
  EXPECT_TRUE(errors().empty()) << AllErrors();
}

TEST_F(UiDraw, AFocusedTextFieldShowsACaret) {
  if (!render::FontAvailable()) GTEST_SKIP() << "no font: texts are not drawn";
  ASSERT_NE(UIPackage::AddPackageFromText(R"({"name": "D", "components": {"S": {"width": 1072, "height": 603,
      "children": [{"type": "textInput", "name": "f", "x": 100, "y": 100, "width": 300, "height": 40,
                    "fontSize": 30, "color": "#FFFFFF"}]}}})",
                                          "draw.json"),
            nullptr);
  auto s = UIPackage::CreateObject("D", "S")->asCom();
  root().AddChild(s);
  auto field = s->GetChildAs<GTextInput>("f");
  auto empty = Frame();
  // The frame is cleared to black and the field's text is white, so any drawn glyph or caret would
  // count; the share must be exactly zero.
  EXPECT_EQ(Share(empty, 0), 0) << "an empty field out of focus shows nothing";
  ASSERT_TRUE(field->RequestFocus());
  // No time is advanced after the focus, so the caret has to be visible in the very first frame.
  EXPECT_GT(Share(Frame(), 0), 0) << "the caret";
  field->Blur();
  // The frame must match the first one pixel for pixel, so no trace of the caret is left.
  EXPECT_EQ(Differences(Frame(), empty), 0u);
}

}  // namespace
}  // namespace uitest
