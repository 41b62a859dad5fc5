#pragma once
// Input as the game reads it: mouse buttons pressed / held / released this frame (a press and a
// release inside one frame both count), the pointer in pixels from the lower-left corner of the
// screen, the axes "Mouse X", "Mouse Y" (pointer motion in pixels x 0.1; where the pointer first
// shows up, and a press or release somewhere else, place it without a motion) and
// "Mouse ScrollWheel" (0.1 per notch), touches with phases (a touch that begins and ends inside
// one frame reads Began in it and Ended in the next), keys, and the text typed this frame. Fed by
// the SDL backend or by a script.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // pixels from the lower-left corner
  Vector2 deltaPosition;  // since the last frame
  TouchPhase phase = TouchPhase::Began;
};

// Key codes are SDL's (SDLK_*); the names of the common ones:
enum class KeyCode : int32_t {
  None = 0,
  Backspace = '\b',
  Return = '\r',
  Escape = 27,
  Space = ' ',
  Alpha0 = '0',
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A = 'a',
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
};

class Input {
 public:
  // The left button's and the pointer's state this frame in one read, as the queries below give
  // them (the wheel as GetAxis("Mouse ScrollWheel")): for a reader that wants them all each frame.
  struct Pointer {
    Vector3 position;
    bool pressed = false, held = false, released = false;
    float wheel = 0;
  };
  static Pointer pointer();
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  static float GetAxis(std::string_view axis);
  static int touchCount();
  static Touch GetTouch(int index);
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKeyDown();
  // This frame's typing, in the order typed: the UTF-8 text of text events (an input method's
  // too), "\b" for each Backspace (its key repeats too) and "\n" for each Return or keypad Enter.
  // Text events never add control characters, so "\b" and "\n" only ever come from those keys.
  static const std::string& inputString();
  // Whether SDL sends text events (an input method shows while on): on while a text field has
  // the focus. Does nothing before the video subsystem is up.
  static void SetTextEditing(bool on);
  // The default arrow cursor (the game may set it at start).
  static void SetDefaultCursor();

  // ---- backends ----
  // Clears this frame's flags; called by the frame loop before events are fed.
  static void BeginFrame();
  static void PointerDown(int button, float x, float y);
  static void PointerUp(int button, float x, float y);
  static void PointerMove(float x, float y);
  static void Wheel(float notches);
  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  static void TextInput(std::string_view utf8);
  static void TouchEvent(int fingerId, TouchPhase phase, float x, float y);
  // Translates one SDL event (window pixels, y down) into the calls above.
  static void HandleSdlEvent(const SDL_Event& e, int screenHeight);
  // No button, key, touch or movement held or pending.
  static void Reset();
  // The input's install: its part of the run reset (RunState::ResetRun) is Reset.
  static void Install();
};

// A scripted input source: frame-stamped events from JSON, fed at the start of their frame.
//   [{"frame": 10, "type": "down", "x": 300, "y": 200, "button": 0},
//    {"frame": 11, "type": "move", "x": 320, "y": 190},
//    {"frame": 20, "type": "up", "x": 320, "y": 190},
//    {"frame": 30, "type": "wheel", "delta": 1},
//    {"frame": 40, "type": "key", "key": "Escape", "down": true},
//    {"frame": 50, "type": "text", "text": "生命"}]
// x and y are pixels from the lower-left corner; "button" (0 to 4) defaults to 0; "x"/"y" of an
// up default to the last pointer position; "text" is what is typed (no control characters: a
// "key" event gives Backspace and Return). Frames count from 1 (the first frame of the run).
// Each type takes only its own fields; anything else is an error, and a bad script loads nothing.
class ScriptedInput {
 public:
  struct Event {
    long long frame = 0;
    std::string type;
    float x = 0, y = 0, delta = 0;
    int button = 0;
    bool hasPos = false;
    KeyCode key = KeyCode::None;
    bool down = true;
    std::string text;
  };
  // The longest script read: a recorded level is a few kilobytes.
  static constexpr long long kMaxScriptBytes = 16LL * 1024 * 1024;
  // False (with `error` naming the file and the event) when the script is malformed, and (naming
  // the file and why) when it is not a regular file or is larger than kMaxScriptBytes: read with
  // the checks of SafeFile.h, so a FIFO or /dev/zero is refused without blocking.
  bool LoadFile(const std::string& path, std::string& error);
  bool LoadText(const std::string& text, const std::string& name, std::string& error);
  // Feeds the events stamped with `frame` into Input.
  void Feed(long long frame);
  bool finished() const { return next_ >= events_.size(); }
  const std::vector<Event>& events() const { return events_; }

 private:
  std::vector<Event> events_;
  size_t next_ = 0;
  float lastX_ = 0, lastY_ = 0;
};

// Names for keys in scripts and settings ("Escape", "Space", "Return", "Backspace", "A", "1", ...);
// None when unknown.
KeyCode KeyFromName(const std::string& name);

}  // namespace engine
