// Input as the game reads it, fed by SDL events or by a script: buttons and keys per frame, the
// pointer with y up, the axes, touches and their phases, and the script's format and errors.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "support/temp_dir.h"

using namespace engine;

namespace {

// Drives the static Input state through direct calls, SDL events and a ScriptedInput, and checks
// what the game would read back. A test opens a frame with BeginFrame, delivers events, then
// queries; presses, releases, axis motion and typed text belong to the frame they arrived in,
// while held buttons, held keys and the pointer's place carry over. The small SDL_Event builders
// fill just the fields a test needs. Scripts are parsed and sorted first, then Feed plays their
// events into the same Input state. The fixture resets that state around each test, so no test
// sees another's leftovers.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

// ---------------------------------------------------------------- mouse buttons

struct ButtonFrame {
  std::vector<char> events;  // 'd' press, 'u' release of button 0, in order
  bool down, held, up;       // what the game reads in that frame
};
struct ButtonCase {
  const char* what;
  std::vector<ButtonFrame> frames;
};

TEST_F(InputTest, ButtonPressedHeldAndReleasedPerFrame) {
  const ButtonCase cases[] = {
      {"press and release in one frame both count", {{{'d', 'u'}, true, true, true}, {{}, false, false, false}}},
      {"held across frames",
       {{{'d'}, true, true, false},
        {{}, false, true, false},
        {{}, false, true, false},
        {{'u'}, false, false, true},
        {{}, false, false, false}}},
      {"released and pressed again in one frame",
       {{{'d'}, true, true, false}, {{'u', 'd'}, true, true, true}, {{}, false, true, false}}},
      {"two clicks in one frame", {{{'d', 'u', 'd', 'u'}, true, true, true}, {{}, false, false, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The third case ends with button 0 still held; without a reset the next case would start with
    // it down.
    Input::Reset();
    for (size_t f = 0; f < c.frames.size(); ++f) {
      SCOPED_TRACE("frame " + std::to_string(f));
      // Ends the previous frame's presses and releases, so it has to come before this frame's
      // events.
      Input::BeginFrame();
      for (char e : c.frames[f].events) {
        if (e == 'd') Input::PointerDown(0, 10, 20);
        else Input::PointerUp(0, 10, 20);
      }
      EXPECT_EQ(Input::GetMouseButtonDown(0), c.frames[f].down);
      // Held is true if the button is down now or went down during this frame: {'d', 'u'} reads
      // true although the button is already up, while a lone 'u' after an earlier press reads
      // false.
      EXPECT_EQ(Input::GetMouseButton(0), c.frames[f].held);
      EXPECT_EQ(Input::GetMouseButtonUp(0), c.frames[f].up);
      EXPECT_FALSE(Input::GetMouseButton(1)) << "other buttons are untouched";
    }
  }
}

TEST_F(InputTest, ButtonsAreIndependentAndOutOfRangeOnesReadFalse) {
  Input::BeginFrame();
  Input::PointerDown(1, 5, 5);
  Input::PointerDown(7, 5, 5);
  Input::PointerDown(-1, 5, 5);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  // Buttons run from 0 to 4, so 5 is the first one past the end; the presses of 7 and -1 above
  // left no trace.
  for (int b : {-1, 5, 7, 1000}) {
    EXPECT_FALSE(Input::GetMouseButtonDown(b));
    EXPECT_FALSE(Input::GetMouseButton(b));
    EXPECT_FALSE(Input::GetMouseButtonUp(b));
  }
  EXPECT_TRUE(Input::anyKeyDown()) << "a mouse press counts as any key";
}

// ---------------------------------------------------------------- SDL events

SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  // The default of 0 is an ordinary mouse; SDL_TOUCH_MOUSEID marks an event that SDL made from a
  // touch.
  e.button.which = which;
  return e;
}
SDL_Event Motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}
SDL_Event Wheel(int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = y;
  // SDL reports a flipped wheel with the sign reversed, so the reader has to turn y around: 1
  // flipped counts as -1.
  e.wheel.direction = direction;
  return e;
}
SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

TEST_F(InputTest, SdlEventsArriveWithYUpFromTheBottomOfTheScreen) {
  const int h = 603;
  Input::BeginFrame();
  Input::HandleSdlEvent(Motion(100, 3), h);
  // SDL counts y down from the top, the game up from the bottom: 603 - 3 = 600. The top row, y =
  // 0, gives 603 and the last row, y = 602, gives 1.
  EXPECT_EQ(Input::mousePosition(), (Vector3{100, 600, 0}));
  Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0), h);
  EXPECT_EQ(Input::mousePosition(), (Vector3{0, 603, 0})) << "the window's top edge";
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1071, 602), h);
  EXPECT_EQ(Input::mousePosition(), (Vector3{1071, 1, 0}));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));

  struct Case {
    Uint8 sdlButton;
    int button;  // -1: not a button the game reads
  };
  // SDL numbers the middle button 2 and the right one 3, while the game has right as 1 and middle
  // as 2, so the mapping is a swap and not just minus one. For X1 no b equals -1, so the inner
  // loop expects all five buttons to read false.
  for (Case c : {Case{SDL_BUTTON_RIGHT, 1}, Case{SDL_BUTTON_MIDDLE, 2}, Case{SDL_BUTTON_X1, -1}}) {
    Input::BeginFrame();
    Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, c.sdlButton, 5, 5), h);
    for (int b = 0; b < 5; ++b) EXPECT_EQ(Input::GetMouseButtonDown(b), b == c.button) << int(c.sdlButton) << " " << b;
  }
}

TEST_F(InputTest, MouseEventsMadeFromTouchesAreIgnored) {
  // Touches come as touches; SDL's copies of them as mouse events would count twice.
  Input::BeginFrame();
  Input::HandleSdlEvent(Motion(10, 10), 100);
  Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 50, SDL_TOUCH_MOUSEID), 100);
  Input::HandleSdlEvent(Motion(60, 60, SDL_TOUCH_MOUSEID), 100);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  // The real motion gave y = 100 - 10 = 90. Had the touch copies counted, the pointer would have
  // ended at (60, 40).
  EXPECT_EQ(Input::mousePosition(), (Vector3{10, 90, 0}));
}

TEST_F(InputTest, WheelAndKeysFromSdl) {
  Input::BeginFrame();
  Input::HandleSdlEvent(Wheel(2), 100);
  Input::HandleSdlEvent(Wheel(1, SDL_MOUSEWHEEL_FLIPPED), 100);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.1f) << "2 notches up, 1 flipped";

  Input::HandleSdlEvent(Key(SDL_KEYDOWN, SDLK_o), 100);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::O));
  // The new frame clears the down edge but leaves O held, which is the state in which SDL sends
  // repeats.
  Input::BeginFrame();
  Input::HandleSdlEvent(Key(SDL_KEYDOWN, SDLK_o, true), 100);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::O)) << "key repeat is not a new press";
  EXPECT_TRUE(Input::GetKey(KeyCode::O));
  Input::HandleSdlEvent(Key(SDL_KEYUP, SDLK_o), 100);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::O));
  EXPECT_FALSE(Input::GetKey(KeyCode::O));
  Input::HandleSdlEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE), 100);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

SDL_Event Text(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
  return e;
}

TEST_F(InputTest, TypingIsTheFramesTextWithBackspaceAndEnterInOrder) {
  Input::BeginFrame();
  EXPECT_EQ(Input::inputString(), "");
  Input::HandleSdlEvent(Text("生"), 100);
  Input::HandleSdlEvent(Key(SDL_KEYDOWN, SDLK_BACKSPACE), 100);
  Input::HandleSdlEvent(Key(SDL_KEYDOWN, SDLK_BACKSPACE, true), 100);
  Input::HandleSdlEvent(Text("命a"), 100);
  Input::HandleSdlEvent(Key(SDL_KEYDOWN, SDLK_RETURN), 100);
  Input::HandleSdlEvent(Key(SDL_KEYDOWN, SDLK_RETURN, true), 100);
  // The keypad's Enter adds the same newline as Return, hence two of them in the expected text.
  Input::HandleSdlEvent(Key(SDL_KEYDOWN, SDLK_KP_ENTER), 100);
  Input::HandleSdlEvent(Key(SDL_KEYDOWN, SDLK_a), 100);
  EXPECT_EQ(Input::inputString(), "生\b\b命a\n\n")
      << "a held Backspace goes on deleting, a held Return is one Enter, a letter key types nothing";
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));

  Input::BeginFrame();
  EXPECT_EQ(Input::inputString(), "") << "each frame starts with nothing typed";
  // Control characters are dropped from plain text, \b, \n, \t and 0x7f alike, so an edit key in
  // inputString has to come from a key event.
  Input::TextInput("a\bb\nc\t\x7f");
  EXPECT_EQ(Input::inputString(), "abc") << "text never fakes an edit key";
}

// ---------------------------------------------------------------- axes

TEST_F(InputTest, PointerMotionAndWheelAxesPerFrame) {
  Input::BeginFrame();
  Input::PointerMove(500, 300);
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0) << "where the pointer first shows up is not a motion";
  EXPECT_EQ(Input::GetAxis("Mouse Y"), 0);

  Input::BeginFrame();
  Input::PointerMove(520, 290);
  Input::PointerMove(530, 270);  // two moves in one frame add up
  // An axis unit is 10 pixels: from x 500 to 530 is 30 pixels, or 3.0, and from y 300 to 270 is
  // -3.0.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -3.0f);

  Input::BeginFrame();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0) << "no motion this frame";
  Input::Wheel(1);
  Input::Wheel(2);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.3f);
  Input::Wheel(-1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0) << "an axis we don't have";
  Input::BeginFrame();
  EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);

  // A press somewhere else (a script's, or a click that focuses the window) is a jump, not a drag.
  Input::PointerDown(0, 100, 100);
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
  EXPECT_EQ(Input::mousePosition(), (Vector3{100, 100, 0}));
  Input::BeginFrame();
  Input::PointerMove(110, 95);
  // Motion is measured from where the press put the pointer: 110 - 100 = 10 pixels give 1.0, and
  // 95 - 100 gives -0.5.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -0.5f);
}

// ---------------------------------------------------------------- keys

TEST_F(InputTest, KeysDownHeldAndUp) {
  Input::BeginFrame();
  Input::KeyDown(KeyCode::P);
  Input::KeyUp(KeyCode::P);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::P)) << "pressed and released in one frame";
  // Keys follow the buttons' rule: a press inside the frame counts as held even if the key is up
  // again, so a quick tap isn't lost on code that polls GetKey.
  EXPECT_TRUE(Input::GetKey(KeyCode::P));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::P));
  EXPECT_TRUE(Input::anyKeyDown());

  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKey(KeyCode::P));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::P));
  EXPECT_FALSE(Input::anyKeyDown());
  Input::KeyDown(KeyCode::Space);
  Input::BeginFrame();
  Input::KeyDown(KeyCode::Space);  // a second press without a release is no new press
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  Input::BeginFrame();
  Input::KeyUp(KeyCode::Space);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, KeyNames) {
  struct Case {
    const char* name;
    KeyCode key;
  };
  const Case cases[] = {{"Escape", KeyCode::Escape},
                        {"Space", KeyCode::Space},
                        {"Return", KeyCode::Return},
                        {"Enter", KeyCode::Return},
                        {"Backspace", KeyCode::Backspace},
                        {"A", KeyCode::A},
                        {"o", KeyCode::O},
                        {"7", KeyCode::Alpha7},
                        {"", KeyCode::None},
                        {"F13", KeyCode::None},
                        {"escape", KeyCode::None},
                        {"%", KeyCode::None}};
  // A single letter is taken in either case, but a longer name has to match exactly: "o" gives O,
  // while "escape" gives None. Enter and Return share one key code, and the empty name gives None
  // like an unknown one.
  for (const auto& c : cases) EXPECT_EQ(KeyFromName(c.name), c.key) << '"' << c.name << '"';
}

// ---------------------------------------------------------------- touches

TEST_F(InputTest, TouchPhasesAcrossFrames) {
  Input::BeginFrame();
  Input::TouchEvent(3, TouchPhase::Began, 100, 200);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Input::TouchEvent(3, TouchPhase::Moved, 105, 200);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began) << "it began this frame, whatever it did since";
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{105, 200}));

  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{0, 0}));
  Input::TouchEvent(7, TouchPhase::Began, 300, 50);  // a second finger
  Input::TouchEvent(3, TouchPhase::Moved, 110, 190);
  Input::TouchEvent(3, TouchPhase::Moved, 120, 185);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta covers the whole frame, not the last event: from (105, 200), where the first frame
  // left the finger, to (120, 185).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{15, -15}));
  // Touches keep the order in which they began, so finger 7 sits at index 1; index and fingerId
  // are separate things.
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

  Input::BeginFrame();
  Input::TouchEvent(3, TouchPhase::Ended, 120, 185);
  Input::TouchEvent(7, TouchPhase::Canceled, 300, 50);
  // A lifted or canceled finger stays readable for this one frame, so the game can see how it
  // ended.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0) << "ended touches are gone the frame after";

  Input::TouchEvent(9, TouchPhase::Moved, 1, 1);
  EXPECT_EQ(Input::touchCount(), 0) << "a finger that never began is ignored";
  EXPECT_EQ(Input::GetTouch(5).fingerId, Touch{}.fingerId) << "out of range reads a blank touch";
  EXPECT_EQ(Input::GetTouch(-1).phase, Touch{}.phase);
}

TEST_F(InputTest, ATapInsideOneFrameIsSeenToBeginThenToEnd) {
  Input::BeginFrame();
  Input::TouchEvent(1, TouchPhase::Began, 40, 40);
  Input::TouchEvent(1, TouchPhase::Ended, 42, 41);
  ASSERT_EQ(Input::touchCount(), 1);
  // Unlike a mouse button, a touch has one phase per frame and can't show Began and Ended
  // together. The end is held over to the next frame, which then reads the place where the finger
  // lifted, (42, 41).
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{42, 41}));
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

// ---------------------------------------------------------------- scripted input

TEST_F(InputTest, ScriptFeedsItsEventsAtTheirFrames) {
  ScriptedInput script;
  std::string error;
  // The events are out of order in the text: frame 3 comes first. Within frames 4 and 8 the
  // written order has to survive the sorting, since the down belongs before its up and the
  // Backspace between the two texts.
  ASSERT_TRUE(script.LoadText(R"([
      {"frame": 3, "type": "up"},
      {"frame": 1, "type": "down", "x": 300, "y": 200},
      {"frame": 2, "type": "move", "x": 320, "y": 190},
      {"frame": 4, "type": "down", "x": 10, "y": 10, "button": 1},
      {"frame": 4, "type": "up", "x": 12, "y": 11, "button": 1},
      {"frame": 5, "type": "wheel", "delta": -2},
      {"frame": 6, "type": "key", "key": "O"},
      {"frame": 7, "type": "key", "key": "O", "down": false},
      {"frame": 8, "type": "text", "text": "生命"},
      {"frame": 8, "type": "key", "key": "Backspace"},
      {"frame": 8, "type": "text", "text": "!"}
    ])",
                              "scenario.json", error))
      << error;
  EXPECT_EQ(script.events().size(), 11u);
  EXPECT_EQ(script.events().front().frame, 1) << "sorted by frame";

  // Feed goes after BeginFrame; the other way round, BeginFrame would clear the presses, motion
  // and text just fed.
  auto frame = [&](long long f) {
    Input::BeginFrame();
    script.Feed(f);
  };
  frame(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), (Vector3{300, 200, 0}));
  frame(2);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
  frame(3);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition(), (Vector3{320, 190, 0})) << "an up without a place is where the pointer was";
  frame(4);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  frame(5);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -0.2f);
  frame(6);
  // A key event without "down" is a press; the release in frame 7 has to say "down": false.
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::O));
  frame(7);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::O));
  // Key O left no text behind: a script types with "text" events, as SDL does, and of the keys
  // used here just Backspace adds to the string.
  EXPECT_EQ(Input::inputString(), "");
  frame(8);
  EXPECT_EQ(Input::inputString(), "生命\b!") << "in the script's order";
  EXPECT_TRUE(script.finished());
}

TEST_F(InputTest, AScriptFedLateStillDeliversEveryEvent) {
  ScriptedInput script;
  std::string error;
  ASSERT_TRUE(script.LoadText(R"([{"frame": 2, "type": "key", "key": "A"}, {"frame": 3, "type": "key", "key": "B"}])",
                              "late.json", error));
  Input::BeginFrame();
  // Feed delivers what is due up to the given frame, not just what is marked with it, so the
  // events of frames 2 and 3 both land in this one and skipped frames lose nothing.
  script.Feed(10);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::B));
  EXPECT_TRUE(script.finished());
}

struct BadScript {
  const char* text;
  const char* where;  // "" when the whole file is wrong, else "event N"
  const char* says;
};

TEST_F(InputTest, AMalformedScriptIsAClearErrorNamingTheFileAndTheEvent) {
  // Event numbers count from 0 in file order. Frames are whole numbers from 1, so 0, 2.5 and "3"
  // are refused. A field that the event's type doesn't use is an error rather than ignored, so a
  // misspelled "X" can't pass unseen. The last text breaks off inside a three-byte UTF-8
  // character, which already fails as JSON.
  const BadScript cases[] = {
      {"[{\"frame\": 1,", "", "not valid JSON"},
      {R"({"frame": 1, "type": "down"})", "", "must be a JSON list of events"},
      {R"([5])", "event 0", "needs a \"frame\""},
      {R"([{"type": "up"}])", "event 0", "needs a \"frame\""},
      {R"([{"frame": 0, "type": "up"}])", "event 0", "1 or more"},
      {R"([{"frame": "3", "type": "up"}])", "event 0", "needs a \"frame\""},
      {R"([{"frame": 2.5, "type": "up"}])", "event 0", "needs a \"frame\""},
      {R"([{"frame": 1}])", "event 0", "\"type\""},
      {R"([{"frame": 1, "type": 4}])", "event 0", "\"type\""},
      {R"([{"frame": 1, "type": "up"}, {"frame": 2, "type": "click"}])", "event 1", "unknown type \"click\""},
      {R"([{"frame": 1, "type": "down", "x": 5}])", "event 0", "needs \"x\" and \"y\""},
      {R"([{"frame": 1, "type": "move", "y": 5}])", "event 0", "needs \"x\" and \"y\""},
      {R"([{"frame": 1, "type": "up", "x": 5}])", "event 0", "\"x\" and \"y\" go together"},
      {R"([{"frame": 1, "type": "down", "x": "5", "y": 5}])", "event 0", "must be numbers"},
      {R"([{"frame": 1, "type": "down", "x": 5, "y": 5, "button": 1.5}])", "event 0", "must be numbers"},
      {R"([{"frame": 1, "type": "down", "x": 5, "y": 5, "button": 5}])", "event 0", "\"button\" must be 0 to 4"},
      {R"([{"frame": 1, "type": "down", "x": 5, "y": 5, "button": -1}])", "event 0", "\"button\" must be 0 to 4"},
      {R"([{"frame": 1, "type": "wheel"}])", "event 0", "a \"wheel\" needs a \"delta\""},
      {R"([{"frame": 1, "type": "key"}])", "event 0", "known \"key\" name"},
      {R"([{"frame": 1, "type": "key", "key": "F13"}])", "event 0", "known \"key\" name"},
      {R"([{"frame": 1, "type": "key", "key": "A", "down": "yes"}])", "event 0", "\"down\" must be true or false"},
      {R"([{"frame": 1, "type": "key", "key": "A", "up": true}])", "event 0", "unknown field \"up\""},
      {R"([{"frame": 1, "type": "move", "x": 1, "y": 1, "button": 1}])", "event 0", "unknown field \"button\""},
      {R"([{"frame": 1, "type": "down", "X": 1, "x": 1, "y": 1}])", "event 0", "unknown field \"X\""},
      {R"([{"frame": 1, "type": "text"}])", "event 0", "a \"text\" event needs a \"text\""},
      {R"([{"frame": 1, "type": "key", "key": "A"}, {"frame": 2, "type": "text", "text": 5}])", "event 1",
       "a \"text\" event needs a \"text\""},
      {R"([{"frame": 1, "type": "text", "text": ""}])", "event 0", "a \"text\" event needs a \"text\""},
      {R"([{"frame": 1, "type": "text", "text": "a\b"}])", "event 0", "control character"},
      {R"([{"frame": 1, "type": "text", "text": "ok\n"}])", "event 0", "control character"},
      {R"([{"frame": 1, "type": "text", "text": "a", "key": "A"}])", "event 0", "unknown field \"key\""},
      {"[{\"frame\": 1, \"type\": \"text\", \"text\": \"\xE7\x94\"}]", "", "not valid JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ScriptedInput script;
    std::string error;
    EXPECT_FALSE(script.LoadText(c.text, "tests/scenario.json", error));
    // rfind with position 0 can match only at the very start, so this checks that the message
    // begins with the file's name.
    EXPECT_EQ(error.rfind("tests/scenario.json: ", 0), 0u) << error;
    // An empty where skips this check: a file that isn't a list has no event to name.
    if (*c.where) {
      // The colons on both sides keep the event's number from matching the start of a longer one.
      EXPECT_NE(error.find(std::string(": ") + c.where + ": "), std::string::npos) << error;
    }
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_TRUE(script.events().empty()) << "a bad script feeds nothing";
    EXPECT_TRUE(script.finished());
  }
}

TEST_F(InputTest, AScriptFileThatCantBeReadNamesTheFile) {
  ScriptedInput script;
  std::string error;
  EXPECT_FALSE(script.LoadFile("/nonexistent/borrak/input.json", error));
  EXPECT_NE(error.find("/nonexistent/borrak/input.json"), std::string::npos) << error;

  testsupport::TempDir tmp("input");
  std::filesystem::path path = tmp / "input.json";
  // The temporary stream is closed at the end of this statement, so the text is in the file before
  // LoadFile opens it.
  std::ofstream(path) << R"([{"frame": 1, "type": "wheel", "delta": 1}])";
  EXPECT_TRUE(script.LoadFile(path.string(), error)) << error;
  EXPECT_EQ(script.events().size(), 1u);
}

}  // namespace
