// Text fields that take typing: focus by press, typing and UTF-8 backspace, Enter, blur, the
// package kind, and scripted typing through the real frame loop.
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine_fixture.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

// Two fields side by side over a screen with a button; the name field starts with a text.
constexpr const char* kPackage = R"({
  "name": "T",
  "components": {
    "Form": {"width": 1072, "height": 603, "children": [
      {"type": "graph", "name": "bg", "width": 1072, "height": 603, "touchable": false},
      {"type": "textInput", "name": "name", "x": 100, "y": 100, "width": 300, "height": 40,
       "text": "Borrak", "fontSize": 24, "color": "#202020", "singleLine": true},
      {"type": "textInput", "name": "note", "x": 500, "y": 100, "width": 300, "height": 40},
      {"type": "button", "name": "ok", "x": 100, "y": 300, "width": 100, "height": 50}]}
  }
})";

class UiTextInput : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_NE(UIPackage::AddPackageFromText(kPackage, "form.json"), nullptr);
    ASSERT_TRUE(errors().empty()) << AllErrors();
    form = UIPackage::CreateObject("T", "Form")->asCom();
    root().AddChild(form);
    name = form->GetChildAs<GTextInput>("name");
    note = form->GetChildAs<GTextInput>("note");
    ASSERT_TRUE(name && note);
    name->onChanged.Add([this] { changes.push_back(name->text()); });
    name->onSubmit.Add([this] {
      EXPECT_FALSE(name->focused()) << "the edit has ended when submit runs";
      submits.push_back(name->text());
    });
  }
  std::shared_ptr<GComponent> form;
  std::shared_ptr<GTextInput> name, note;
  std::vector<std::string> changes, submits;
};

TEST_F(UiTextInput, APressFocusesAFieldAndAPressElsewhereEndsTheEditing) {
  EXPECT_EQ(name->text(), "Borrak") << "the package's text";
  EXPECT_FALSE(name->focused());
  root().TypeText("x");
  EXPECT_EQ(name->text(), "Borrak") << "no field has the focus: typing goes nowhere";

  Click(150, 120);
  EXPECT_TRUE(name->focused());
  EXPECT_EQ(root().focusedInput(), name);
  Press(600, 120);
  EXPECT_TRUE(note->focused()) << "a press on another field moves the focus";
  EXPECT_FALSE(name->focused());
  Release(600, 120);
  Click(150, 325);
  EXPECT_EQ(root().focusedInput(), nullptr) << "a press on a button ends the editing";
  Click(150, 120);
  Click(900, 500);
  EXPECT_EQ(root().focusedInput(), nullptr) << "so does a press on nothing touchable";

  // A field that leaves the screen loses the focus at the next step.
  for (auto leave : std::vector<std::function<void()>>{[&] { name->SetVisible(false); },
                                                       [&] { root().SetLayerEnabled(UILayer::Normal, false); },
                                                       [&] { form->RemoveChild(name); }}) {
    name->SetVisible(true);
    root().SetLayerEnabled(UILayer::Normal, true);
    if (!name->parent()) form->AddChild(name);
    ASSERT_TRUE(name->RequestFocus());
    leave();
    Advance(0, 0);
    EXPECT_FALSE(name->focused());
    root().TypeText("y");
    EXPECT_EQ(name->text(), "Borrak");
  }
  EXPECT_TRUE(changes.empty());
}

TEST_F(UiTextInput, TypingEditsTheEndAndBackspaceTakesAWholeCharacter) {
  Click(150, 120);
  struct Step {
    const char* keys;
    const char* text;
  };
  const Step steps[] = {
      {"!", "Borrak!"},
      {"\b\b", "Borra"},
      {"生命", "Borra生命"},
      {"\b", "Borra生"},
      {"a\bb", "Borra生b"},
      {"\b\b", "Borra"},
      {"\b\b\b\b\b\b\b", ""},
      {"", ""},
      {"\t\x7f", ""},
      {"\xF0\x9F\x90\xA6", "\xF0\x9F\x90\xA6"},
      {"\b", ""},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string("typed \"") + s.keys + "\"");
    root().TypeText(s.keys);
    EXPECT_EQ(name->text(), s.text);
  }
  EXPECT_TRUE(name->focused());
  // Once per frame that changed the text: not for "", nor for Backspace on an empty field, nor
  // for control characters.
  EXPECT_EQ(changes, (std::vector<std::string>{"Borrak!", "Borra", "Borra生命", "Borra生", "Borra生b", "Borra", "",
                                               "\xF0\x9F\x90\xA6", ""}));
  name->SetText("set by code");
  EXPECT_EQ(changes.size(), 9u) << "SetText is not the user's typing";
}

TEST_F(UiTextInput, RemovingTheLastCharacterNeverSplitsOne) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"ab", "a"},
      {"生命", "生"},
      {"a\xC3\xA9", "a"},                      // 2 bytes
      {"x\xF0\x9F\x90\xA6", "x"},              // 4 bytes
      {"a\x80", "a"},                          // a stray continuation byte goes alone
      {"\xE7\x94", ""},                        // a broken character goes whole
      {"a\x80\x80\x80\x80", "a\x80\x80\x80"},  // more continuation bytes than a character has
  };
  for (const auto& [before, after] : cases) {
    std::string s = before;
    GTextInput::RemoveLastCharacter(s);
    EXPECT_EQ(s, after) << '"' << before << '"';
  }
}

TEST_F(UiTextInput, EnterEndsTheEditAndSubmitsOnce) {
  Click(150, 120);
  root().TypeText("!\nlost");
  EXPECT_EQ(name->text(), "Borrak!") << "what comes after Enter is not typed";
  EXPECT_EQ(submits, (std::vector<std::string>{"Borrak!"}));
  EXPECT_FALSE(name->focused());
  root().TypeText("\n");
  EXPECT_EQ(submits.size(), 1u) << "Enter without the focus submits nothing";

  Click(150, 120);
  root().TypeText("\r");
  EXPECT_EQ(submits.size(), 2u) << "a carriage return is an Enter too";

  // A submit handler may focus another field; the focus stays where it put it.
  name->onSubmit.Add([this] { note->RequestFocus(); });
  Click(150, 120);
  root().TypeText("\n");
  EXPECT_TRUE(note->focused());
}

TEST_F(UiTextInput, DisposingAFocusedFieldDropsItsFocusAndHandlers) {
  Click(150, 120);
  name->Dispose();
  EXPECT_EQ(root().focusedInput(), nullptr);
  EXPECT_TRUE(name->onChanged.empty() && name->onSubmit.empty());
  EXPECT_FALSE(name->RequestFocus()) << "a field off the screen takes no focus";
}

// Every frame lays a field's whole text out again: typing stops at the field's length, counted in
// characters, and a character that doesn't fit goes whole (never half of its bytes).
TEST_F(UiTextInput, TypingStopsAtTheFieldsLength) {
  EXPECT_EQ(note->maxLength, GTextInput::kDefaultMaxLength) << "the default for a package that gives none";
  Click(650, 120);
  root().TypeText(std::string(100000, 'x'));
  EXPECT_EQ(note->text(), std::string(GTextInput::kDefaultMaxLength, 'x'));
  note->maxLength = 4;
  note->SetText("");
  struct Step {
    const char* keys;
    const char* text;
  };
  const Step steps[] = {
      {"ab生", "ab生"}, {"命xyz", "ab生命"}, {"ð¦", "ab生命"}, {"!?", "ab生!"}, {"生命之树", "生命之树"},
  };
  for (const auto& st : steps) {
    SCOPED_TRACE(std::string("typed \"") + st.keys + "\"");
    root().TypeText(st.keys);
    EXPECT_EQ(note->text(), st.text);
  }
  note->SetText("longer than four");
  EXPECT_EQ(note->text(), "longer than four") << "SetText is not cut";
  root().TypeText("!");
  EXPECT_EQ(note->text(), "longer than four") << "and typing adds nothing to it";
}

TEST_F(UiTest, ATextInputsLengthComesFromItsPackage) {
  auto* pkg = UIPackage::AddPackageFromText(R"({"name": "L", "components": {"S": {"children": [
      {"type": "textInput", "name": "a", "maxLength": 8},
      {"type": "textInput", "name": "b", "maxLength": 0},
      {"type": "textInput", "name": "c", "maxLength": 2.5},
      {"type": "textInput", "name": "d", "maxLength": 1000000},
      {"type": "text", "name": "e", "maxLength": 8}]}}})",
                                            "lengths.json");
  ASSERT_NE(pkg, nullptr);
  EXPECT_TRUE(HasError("lengths.json\": component \"S\", child \"b\": \"maxLength\" is out of range")) << AllErrors();
  EXPECT_TRUE(HasError("child \"c\": \"maxLength\" must be a whole number")) << AllErrors();
  EXPECT_TRUE(HasError("child \"d\": \"maxLength\" is out of range")) << AllErrors();
  EXPECT_TRUE(HasError("child \"e\": unknown field \"maxLength\"")) << AllErrors();
  auto s = UIPackage::CreateObject("L", "S")->asCom();
  EXPECT_EQ(s->GetChildAs<GTextInput>("a")->maxLength, 8);
  for (const char* bad : {"b", "c", "d"})
    EXPECT_EQ(s->GetChildAs<GTextInput>(bad)->maxLength, GTextInput::kDefaultMaxLength) << bad;
}

TEST_F(UiTest, TextInputsAreReadLikeTextsWithoutTemplates) {
  auto* pkg = UIPackage::AddPackageFromText(R"({"name": "K", "components": {"S": {"children": [
      {"type": "textInput", "name": "a", "text": "{x}", "align": "center", "stroke": 2},
      {"type": "textInput", "name": "b", "templateVars": true},
      {"type": "textInput", "name": "c", "fontSize": "big"}]}}})",
                                            "kinds.json");
  ASSERT_NE(pkg, nullptr);
  EXPECT_TRUE(HasError("kinds.json\": component \"S\", child \"b\": unknown field \"templateVars\"")) << AllErrors();
  EXPECT_TRUE(HasError("child \"c\": \"fontSize\" must be a number")) << AllErrors();
  auto s = UIPackage::CreateObject("K", "S")->asCom();
  auto a = s->GetChildAs<GTextInput>("a");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->text(), "{x}") << "braces are typed text, not variables";
  EXPECT_EQ(a->format().align, AlignType::Center);
  EXPECT_FLOAT_EQ(a->format().stroke, 2);
  EXPECT_TRUE(s->GetChildAs<GTextInput>("b")) << "the rest of the field is still made";
}

// ---------------------------------------------------------------- through the frame loop

class TextInputFrames : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UIPackage::RemoveAllPackages();
    ASSERT_NE(UIPackage::AddPackageFromText(kPackage, "form.json"), nullptr);
    form = UIPackage::CreateObject("T", "Form")->asCom();
    UIRoot::Instance().AddChild(form);
    name = form->GetChildAs<GTextInput>("name");
  }
  void TearDown() override {
    engine::RunState::ResetRun();
    UIPackage::RemoveAllPackages();
    EngineTest::TearDown();
  }
  // Runs the script's frames through the real loop, as the program does.
  void Play(engine::ScriptedInput& script, int frames) {
    for (int i = 0; i < frames; ++i) {
      engine::Input::BeginFrame();
      script.Feed(engine::Time::frameCount() + 1);
      engine::Engine::Frame(1.0 / 60.0);
    }
  }
  std::shared_ptr<GComponent> form;
  std::shared_ptr<GTextInput> name;
};

TEST_F(TextInputFrames, AScriptTypesIntoTheFieldItClicked) {
  int submitted = 0;
  name->onSubmit.Add([&] { ++submitted; });
  engine::ScriptedInput script;
  std::string error;
  // The field "name" spans x 100..400 and y 100..140 from the top of the 603-pixel screen.
  ASSERT_TRUE(script.LoadText(R"([
      {"frame": 1, "type": "text", "text": "ignored"},
      {"frame": 2, "type": "down", "x": 150, "y": 483},
      {"frame": 3, "type": "up", "x": 150, "y": 483},
      {"frame": 4, "type": "key", "key": "Backspace"},
      {"frame": 4, "type": "key", "key": "Backspace", "down": false},
      {"frame": 5, "type": "text", "text": "生命"},
      {"frame": 6, "type": "key", "key": "Backspace"},
      {"frame": 7, "type": "key", "key": "Return"}
    ])",
                              "typing.json", error))
      << error;
  Play(script, 3);
  EXPECT_EQ(name->text(), "Borrak") << "typed before the field had the focus";
  EXPECT_TRUE(name->focused());
  Play(script, 3);
  EXPECT_EQ(name->text(), "Borra生");
  Play(script, 1);
  EXPECT_EQ(submitted, 1);
  EXPECT_FALSE(name->focused());
  for (auto& [level, line] : logLines) EXPECT_NE(level, engine::LogLevel::Error) << line;
}

}  // namespace
}  // namespace uitest
