/*
 * Collects pointer, key, text and touch events into one shared state that the game queries during
 * the frame. BeginFrame has to run first: it drops last frame's presses, releases, typed text and
 * motion but keeps what is still held, so events fed before it would lose those marks. SDL events
 * come in through HandleSdlEvent and scripted ones through ScriptedInput::Feed, and both end in
 * the same calls, such as PointerDown and KeyDown. A script is checked in full at load, sorted by
 * frame, then fed through a cursor that moves forward.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/RunState.h"
#include "engine/core/SafeFile.h"

namespace engine {
namespace {
// The down, up, typed, wheel and motion members last one frame; held, keysHeld and pos carry over
// until an event or Reset changes them.
struct State {
  bool held[5] = {};
  bool down[5] = {};
  bool up[5] = {};
  Vector2 pos;
  bool hasPos = false;  // the pointer has been seen: until then there is no motion to report
  Vector2 motion;
  float wheel = 0;
  std::set<int32_t> keysHeld, keysDown, keysUp;
  std::string typed;
  std::vector<Touch> touches;
  // Touches that began and ended inside one frame: seen as begun in that frame, ended in the next.
  std::vector<std::pair<int, TouchPhase>> endNextFrame;
};
State& S() {
  static State s;
  return s;
}
// Guards the five-element arrays, both against a caller's index and against the -1 that
// HandleSdlEvent passes for a button it doesn't map.
bool ValidButton(int b) { return b >= 0 && b < 5; }
}  // namespace

bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().down[b]; }
// A press and release inside one frame leaves held false but down true, so testing both lets the
// quick click read as held for that frame.
bool Input::GetMouseButton(int b) { return ValidButton(b) && (S().held[b] || S().down[b]); }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().up[b]; }
Input::Pointer Input::pointer() {
  const State& s = S();
  return {{s.pos.x, s.pos.y, 0}, s.down[0], s.held[0] || s.down[0], s.up[0], s.wheel * 0.1f};
}
Vector3 Input::mousePosition() { return {S().pos.x, S().pos.y, 0}; }

float Input::GetAxis(std::string_view axis) {
  // Pointer motion of 30 pixels to the right within the frame reads as 3.0.
  if (axis == "Mouse X") return S().motion.x * 0.1f;
  if (axis == "Mouse Y") return S().motion.y * 0.1f;
  if (axis == "Mouse ScrollWheel") return S().wheel * 0.1f;
  return 0;
}

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
// An index out of range gives a default Touch, whose phase is Began, so callers should bound the
// index by touchCount().
Touch Input::GetTouch(int i) {
  if (i < 0 || i >= touchCount()) return {};
  return S().touches[i];
}

bool Input::GetKeyDown(KeyCode k) { return S().keysDown.count(static_cast<int32_t>(k)) > 0; }
bool Input::GetKey(KeyCode k) { return S().keysHeld.count(static_cast<int32_t>(k)) > 0 || GetKeyDown(k); }
bool Input::GetKeyUp(KeyCode k) { return S().keysUp.count(static_cast<int32_t>(k)) > 0; }
// Buttons 3 and 4 don't count here.
bool Input::anyKeyDown() { return !S().keysDown.empty() || S().down[0] || S().down[1] || S().down[2]; }

const std::string& Input::inputString() { return S().typed; }

void Input::SetTextEditing(bool on) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (on == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (on) SDL_StartTextInput();
  else SDL_StopTextInput();
}

void Input::SetDefaultCursor() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetCursor(SDL_GetDefaultCursor());
}

void Input::BeginFrame() {
  auto& s = S();
  for (int i = 0; i < 5; ++i) s.down[i] = s.up[i] = false;
  s.keysDown.clear();
  s.keysUp.clear();
  s.typed.clear();
  s.wheel = 0;
  s.motion = {};
  // Touches that ended last frame are gone; the rest are stationary until they move.
  s.touches.erase(
      std::remove_if(s.touches.begin(), s.touches.end(),
                     [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
      s.touches.end());
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  // Runs after the erase and the Stationary reset: earlier, the ended touch would be removed at
  // once or have its phase overwritten. A tap inside frame 10 reads Began in 10, Ended in 11, and
  // is erased when 12 begins.
  for (auto& [finger, phase] : s.endNextFrame)
    for (auto& t : s.touches)
      if (t.fingerId == finger) t.phase = phase;
  s.endNextFrame.clear();
}

namespace {
// A press or release where the pointer was not (a script's, or the click that focuses the
// window) places the pointer without a motion: a drag reads no jump.
void PlacePointer(float x, float y) {
  S().pos = {x, y};
  S().hasPos = true;
}
}  // namespace

// The pointer is placed before the button is checked, so a press of an unmapped button still
// updates the position.
void Input::PointerDown(int b, float x, float y) {
  PlacePointer(x, y);
  if (!ValidButton(b)) return;
  S().down[b] = true;
  S().held[b] = true;
}

void Input::PointerUp(int b, float x, float y) {
  PlacePointer(x, y);
  if (!ValidButton(b)) return;
  // The down flag stays set, so a click within one frame reports both its press and its release.
  S().up[b] = true;
  S().held[b] = false;
}

void Input::PointerMove(float x, float y) {
  auto& s = S();
  Vector2 p{x, y};
  // Moves within a frame add up: from x 100 to 110 and then 125 gives a motion of 25. The first
  // position seen has nothing to be measured from and adds none.
  if (s.hasPos) s.motion += p - s.pos;
  s.pos = p;
  s.hasPos = true;
}

void Input::Wheel(float notches) { S().wheel += notches; }

namespace {
// The keys that edit text, as they appear in the typed string.
void TypeKey(int32_t code) {
  // Printable characters are left to TextInput; adding them here too would type them twice.
  if (code == SDLK_BACKSPACE) S().typed += '\b';
  else if (code == SDLK_RETURN || code == SDLK_KP_ENTER) S().typed += '\n';
}
}  // namespace

void Input::KeyDown(KeyCode k) {
  auto code = static_cast<int32_t>(k);
  // A key already held gives no second press. KeyUp clears the held mark, so press, release and
  // press again in one frame types a Backspace twice.
  if (!S().keysHeld.count(code)) {
    S().keysDown.insert(code);
    TypeKey(code);
  }
  S().keysHeld.insert(code);
}

void Input::KeyUp(KeyCode k) {
  auto code = static_cast<int32_t>(k);
  S().keysHeld.erase(code);
  S().keysUp.insert(code);
}

// The cast to unsigned matters: where char is signed, the bytes of a multi-byte UTF-8 character
// are negative and would be dropped as control characters.
void Input::TextInput(std::string_view utf8) {
  // Control characters would read as edits (Backspace, Return) that no key made.
  for (char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) S().typed += c;
}

// Follows one finger from Began to its end. The phase is what readers see this frame, so an end
// arriving in the touch's first frame is queued for BeginFrame instead of replacing Began.
void Input::TouchEvent(int fingerId, TouchPhase phase, float x, float y) {
  auto& s = S();
  auto& ts = s.touches;
  auto it = std::find_if(ts.begin(), ts.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  if (it == ts.end()) {
    // A move or end for a finger with no current touch is dropped.
    if (phase != TouchPhase::Began) return;
    ts.push_back({fingerId, {x, y}, {}, TouchPhase::Began});
    return;
  }
  // Once a finger's end is queued or shown, its further events are ignored until BeginFrame has
  // removed the touch.
  bool ending =
      std::any_of(s.endNextFrame.begin(), s.endNextFrame.end(), [&](const auto& e) { return e.first == fingerId; });
  if (ending || it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) return;
  // Each event adds its step from the previous position, so several moves in a frame sum to the
  // whole distance.
  it->deltaPosition += Vector2{x, y} - it->position;
  it->position = {x, y};
  bool end = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
  // A touch that began this frame reads Began for the whole frame, so a quick tap is never missed.
  if (it->phase == TouchPhase::Began) {
    if (end) s.endNextFrame.emplace_back(fingerId, phase);
  } else if (phase != TouchPhase::Began) {
    // A repeated Began for a known finger updates its position but leaves the phase alone.
    it->phase = phase;
  }
}

void Input::HandleSdlEvent(const SDL_Event& e, int screenHeight) {
  // SDL counts y down from the top: in a window 600 high, y 10 becomes 590.
  auto flipY = [&](int y) { return static_cast<float>(screenHeight - y); };
  // SDL numbers the middle button before the right one, while here right is 1 and middle is 2.
  auto button = [](uint8_t b) {
    return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1;
  };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL also reports touches as mouse events under this id; taking them would make a finger
      // act as a mouse button too.
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      PointerDown(button(e.button.button), static_cast<float>(e.button.x), flipY(e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      PointerUp(button(e.button.button), static_cast<float>(e.button.x), flipY(e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      PointerMove(static_cast<float>(e.motion.x), flipY(e.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      // With flipped scrolling SDL reports the opposite sign, so negating it keeps the direction
      // the same under either setting.
      Wheel(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
      break;
    case SDL_KEYDOWN:
      if (!e.key.repeat) KeyDown(static_cast<KeyCode>(e.key.keysym.sym));
      else if (e.key.keysym.sym == SDLK_BACKSPACE) TypeKey(SDLK_BACKSPACE);  // held: it goes on deleting
      break;
    case SDL_TEXTINPUT:
      TextInput(e.text.text);
      break;
    case SDL_KEYUP:
      KeyUp(static_cast<KeyCode>(e.key.keysym.sym));
      break;
    default:
      break;
  }
}

// Also forgets that the pointer was seen, so the first move afterwards reads as no motion.
void Input::Reset() { S() = State(); }

void Input::Install() {
  // Keeps a second call from registering the reset twice.
  static bool installed = false;
  if (installed) return;
  installed = true;
  RunState::RegisterReset([] { Reset(); });
}

// The longer names are case-sensitive ("escape" gives None), but single letters are not: "A" and
// "a" both give KeyCode::A.
KeyCode KeyFromName(const std::string& name) {
  static const std::map<std::string, KeyCode> named = {{"Escape", KeyCode::Escape},
                                                       {"Space", KeyCode::Space},
                                                       {"Return", KeyCode::Return},
                                                       {"Enter", KeyCode::Return},
                                                       {"Backspace", KeyCode::Backspace}};
  auto it = named.find(name);
  if (it != named.end()) return it->second;
  if (name.size() == 1) {
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    // Letter and digit key codes equal their character codes, so the cast is the whole lookup.
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return static_cast<KeyCode>(c);
  }
  return KeyCode::None;
}

// ------------------------------------------------------------------ scripted input

bool ScriptedInput::LoadFile(const std::string& path, std::string& error) {
  std::string text, why;
  if (!ReadRegularFile(path, kMaxScriptBytes, text, why)) {
    // Drops the script loaded before, so a failed load leaves nothing to feed and finished() is
    // true.
    events_.clear();
    next_ = 0;
    error = path + ": the input script couldn't be read (" + why + ")";
    return false;
  }
  return LoadText(text, path, error);
}

bool ScriptedInput::LoadText(const std::string& text, const std::string& name, std::string& error) {
  using nlohmann::json;
  events_.clear();
  next_ = 0;
  // A bad script feeds nothing: a run with half its input would fail somewhere far from the cause.
  auto fail = [&](const std::string& message) {
    events_.clear();
    error = message;
    return false;
  };
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    return fail(name + ": not valid JSON: " + e.what());
  }
  if (!doc.is_array()) return fail(name + ": the input script must be a JSON list of events");
  // Serves as both the list of known types and the fields each may take besides "frame" and
  // "type".
  static const std::map<std::string, std::vector<std::string>> kFields = {
      {"down", {"x", "y", "button"}}, {"up", {"x", "y", "button"}}, {"move", {"x", "y"}},
      {"wheel", {"delta"}},           {"key", {"key", "down"}},     {"text", {"text"}},
  };
  for (size_t i = 0; i < doc.size(); ++i) {
    const json& j = doc[i];
    std::string where = name + ": event " + std::to_string(i);
    // The tests run left to right, so each value's kind is known before it is read. A frame
    // written as 10.0 is refused, since it isn't an integer in JSON terms.
    if (!j.is_object() || !j.contains("frame") || !j["frame"].is_number_integer() || j["frame"].get<long long>() < 1 ||
        !j.contains("type") || !j["type"].is_string())
      return fail(where + ": needs a \"frame\" (1 or more) and a \"type\"");
    Event ev;
    ev.frame = j["frame"].get<long long>();
    ev.type = j["type"].get<std::string>();
    auto kind = kFields.find(ev.type);
    if (kind == kFields.end())
      return fail(where + ": unknown type \"" + ev.type + "\" (down, move, up, wheel, key, text)");
    // A misspelt field would otherwise be dropped without a word ("up": true on a key presses it).
    for (auto it = j.begin(); it != j.end(); ++it) {
      const auto& allowed = kind->second;
      if (it.key() == "frame" || it.key() == "type" ||
          std::find(allowed.begin(), allowed.end(), it.key()) != allowed.end())
        continue;
      std::string list = "frame, type";
      for (auto& f : allowed) list += ", " + f;
      return fail(where + ": unknown field \"" + it.key() + "\" (a \"" + ev.type + "\" event takes " + list + ")");
    }
    // A missing field passes and keeps the Event's default; one that is present must be a number
    // that is still finite as a float.
    auto num = [&](const char* key, float& out) -> bool {
      if (!j.contains(key)) return true;
      if (!j[key].is_number()) return false;
      out = j[key].get<float>();
      return std::isfinite(out);
    };
    bool ok = num("x", ev.x) && num("y", ev.y) && num("delta", ev.delta);
    ev.hasPos = j.contains("x") && j.contains("y");
    if (j.contains("button")) {
      ok = ok && j["button"].is_number_integer();
      if (ok) {
        long long b = j["button"].get<long long>();
        // The range is checked before narrowing to int; otherwise 4294967296 could wrap to 0 and
        // pass as the primary button.
        if (b < 0 || b > 4) return fail(where + ": \"button\" must be 0 to 4 (0 the primary button)");
        ev.button = static_cast<int>(b);
      }
    }
    if (!ok) return fail(where + ": \"x\", \"y\", \"delta\" and \"button\" must be numbers");
    if (ev.type == "down" || ev.type == "move") {
      if (!ev.hasPos) return fail(where + ": a \"" + ev.type + "\" needs \"x\" and \"y\"");
    } else if (ev.type == "up") {
      // Feed takes a position only as a pair, so a lone coordinate would be ignored without
      // notice.
      if (!ev.hasPos && (j.contains("x") || j.contains("y")))
        return fail(where + ": \"x\" and \"y\" go together (leave both out for where the pointer is)");
    } else if (ev.type == "wheel") {
      if (!j.contains("delta")) return fail(where + ": a \"wheel\" needs a \"delta\" (notches, up positive)");
    } else if (ev.type == "key") {
      // The key is looked up inside the condition, after the string check, so ev.key is already
      // set when the test passes.
      if (!j.contains("key") || !j["key"].is_string() ||
          (ev.key = KeyFromName(j["key"].get<std::string>())) == KeyCode::None)
        return fail(where + ": a \"key\" event needs a known \"key\" name");
      // Without "down" the event keeps its default of true and is a press.
      if (j.contains("down")) {
        if (!j["down"].is_boolean()) return fail(where + ": \"down\" must be true or false");
        ev.down = j["down"].get<bool>();
      }
    } else if (ev.type == "text") {
      if (!j.contains("text") || !j["text"].is_string() || j["text"].get_ref<const std::string&>().empty())
        return fail(where + ": a \"text\" event needs a \"text\": the characters typed");
      ev.text = j["text"].get<std::string>();
      // TextInput would silently skip these characters, so the script is refused at load instead.
      for (char c : ev.text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
          return fail(where + ": \"text\" holds a control character (a \"key\" event types Backspace and Return)");
    }
    events_.push_back(ev);
  }
  // Events may be written in any frame order. The sort is stable so that those sharing a frame
  // keep their written order: a "down" followed by an "up" stays a click.
  std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
  return true;
}

// Events for frames that were passed over are fed late, not lost: with events at 10 and 12, a
// first call with 12 feeds both. The cursor never steps back, so each event is fed once per load.
void ScriptedInput::Feed(long long frame) {
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    const Event& e = events_[next_++];
    // Remembers the script's own last position for an "up" without coordinates: after a move to
    // (320, 190), such an "up" releases there.
    if (e.hasPos) {
      lastX_ = e.x;
      lastY_ = e.y;
    }
    if (e.type == "down") Input::PointerDown(e.button, e.x, e.y);
    else if (e.type == "up") Input::PointerUp(e.button, lastX_, lastY_);
    else if (e.type == "move") Input::PointerMove(e.x, e.y);
    else if (e.type == "wheel") Input::Wheel(e.delta);
    else if (e.type == "key") e.down ? Input::KeyDown(e.key) : Input::KeyUp(e.key);
    else if (e.type == "text") Input::TextInput(e.text);
  }
}

}  // namespace engine
