#pragma once
// Drives the real program in a window through the display server, as a player's pointer would.
// A Session starts a virtual display of its own (Xvfb on a free display number, so no other
// test's window can take its events) and the program on it with a screenshot every few frames;
// the screenshots tell which frame the program is at, and the test waits by frames, never by
// time. Everything started is ended when the Session goes. A wait that sees no progress for
// kStallSeconds fails the test (the program hung or died) instead of waiting forever.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport::window {

// Whether a play in a window can be driven here: xdotool and Xvfb (or a $DISPLAY) present.
// `why` names what is missing.
bool CanDrive(std::string& why);

// The program run headless with its save folder under `home`; true when it exits with status 0.
bool RunHeadless(const std::filesystem::path& home, const std::string& args);

// An RGB picture held in memory.
class Picture {
 public:
  static Picture Load(const std::filesystem::path& png);  // empty when unreadable
  bool Empty() const { return w_ == 0; }
  // Each pixel the mean of a `factor` x `factor` block.
  Picture Downscaled(int factor) const;
  // The part from (x, y) on, `w` by `h` pixels, clipped to the picture.
  Picture Cropped(int x, int y, int w, int h) const;
  // The share of pixels with a channel more than `tolerance` apart; 1 when the sizes differ.
  double ShareDifferentFrom(const Picture& other, int tolerance) const;
  bool Save(const std::filesystem::path& png, std::string& error) const;

 private:
  int w_ = 0, h_ = 0;
  std::vector<uint8_t> rgb_;
};

class Session {
 public:
  static constexpr int kEvery = 5;  // a screenshot every kEvery frames
  static constexpr int kStallSeconds = 30;

  // `work` holds the screenshots and the program's output; `home` is its XDG_DATA_HOME.
  Session(const std::filesystem::path& work, const std::filesystem::path& home, const std::string& args);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Starts the display and the program and finds its window; `error` says what failed.
  bool Start(std::string& error);

  // The last frame whose screenshot is complete (0 before the first).
  long long Frame() const;
  // Waits until frame `frame` (rounded up to a screenshot's frame) is complete and returns that
  // frame; fails the test and returns -1 when the program stalls or ends first (and at once for
  // every wait after that).
  long long WaitFrame(long long frame);
  std::filesystem::path FramePath(long long frame) const;

  // Pointer events at window coordinates (x from the left, y from the top), each followed by a
  // wait of a screenshot or two so that the program sees them on frames of their own.
  void Click(int x, int y);
  void Drag(int fromX, int fromY, int toX, int toY, int steps);

  // What the program has written so far (its log, standard output and error together).
  std::string Output() const;

 private:
  bool Xdo(const std::string& args);
  void Settle();

  std::filesystem::path work_, home_, shots_;
  std::string args_, display_, window_;
  pid_t xvfb_ = -1, program_ = -1;
  bool failed_ = false;
};

}  // namespace testsupport::window
