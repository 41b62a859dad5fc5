/*
 * Runs the program under test as a child process on a display and steers it with xdotool, using
 * the numbered screenshots it writes as the only clock. Session::Start must succeed before any
 * pointer call, since it fills in the display and the window id that every xdotool command line
 * uses. Each pointer event is then followed by Settle, which goes through WaitFrame and Frame to
 * the file names in the shots folder. A failed wait sets a flag that makes later waits return at
 * once. Picture works separately, loading and comparing screenshots as packed RGB bytes.
 */
#include "window_driver.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;

namespace testsupport::window {

namespace {

bool Has(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Single-quotes a string for the shell. A quote inside closes the string, adds an escaped quote
// and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Starts `argv` with `env` added to this process's environment, its output into `log`.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, const fs::path& log) {
  std::vector<std::string> envs = env;
  // The comparison includes the "=", so an entry for DISPLAY= replaces only that variable and not
  // a longer name that starts the same way.
  for (char** e = environ; *e; ++e) {
    const std::string kv = *e;
    bool overridden = false;
    for (const std::string& mine : env)
      overridden |= kv.compare(0, mine.find('=') + 1, mine, 0, mine.find('=') + 1) == 0;
    if (!overridden) envs.push_back(kv);
  }
  // These pointers lead into the strings of `argv` and `envs`, so both vectors must stay unchanged
  // until the spawn call has returned.
  std::vector<char*> args, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const std::string& e : envs) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // File actions run in the order added: output has to be on the log before descriptor 2 is made a
  // copy of it.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Ends a process this test started: asked first, then forced after a few seconds.
void End(pid_t& pid) {
  // A pid of -1 would make kill signal every process this user may signal, and 0 the whole process
  // group.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  // 50 polls 100 ms apart give about five seconds. waitpid also reaps the child, so no zombie is
  // left.
  for (int i = 0; i < 50; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      pid = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  pid = -1;
}

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The frame number of a series file ("frame-000120.png"), or -1.
long long FrameOf(const std::string& name) {
  long long n = -1;
  if (std::sscanf(name.c_str(), "frame-%lld.png", &n) != 1) return -1;
  return n;
}

}  // namespace

bool CanDrive(std::string& why) {
  if (!Has("xdotool")) {
    why = "xdotool is missing (tools/deps.sh installs it)";
    return false;
  }
  if (!Has("Xvfb") && !std::getenv("DISPLAY")) {
    why = "no display: neither Xvfb nor $DISPLAY";
    return false;
  }
  return true;
}

bool RunHeadless(const fs::path& home, const std::string& args) {
  // The folder has to exist first, because the shell opens headless.txt in it before the program
  // runs. `args` reaches the shell as it stands, so callers quote what needs it.
  fs::create_directories(home);
  const std::string cmd = "SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" + Quote(home.string()) + " " + BORRAK_BINARY +
                          " --headless " + args + " >" + Quote((home / "headless.txt").string()) + " 2>&1";
  return std::system(cmd.c_str()) == 0;
}

Picture Picture::Load(const fs::path& png) {
  Picture p;
  SDL_Surface* s = IMG_Load(png.string().c_str());
  if (!s) return p;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(s);
  if (!rgb) return p;
  p.w_ = rgb->w;
  p.h_ = rgb->h;
  p.rgb_.resize(static_cast<size_t>(p.w_) * p.h_ * 3);
  // Copied row by row because an SDL surface may pad its rows: `pitch` can be more than w * 3,
  // while rgb_ is packed.
  for (int y = 0; y < p.h_; ++y)
    std::memcpy(&p.rgb_[static_cast<size_t>(y) * p.w_ * 3], static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch,
                static_cast<size_t>(p.w_) * 3);
  SDL_FreeSurface(rgb);
  return p;
}

Picture Picture::Downscaled(int factor) const {
  Picture out;
  if (Empty() || factor < 1) return out;
  // Integer division drops the remainder at the right and bottom: 1282 pixels at factor 4 give 320
  // columns, and the last 2 are ignored.
  out.w_ = w_ / factor;
  out.h_ = h_ / factor;
  out.rgb_.resize(static_cast<size_t>(out.w_) * out.h_ * 3);
  for (int y = 0; y < out.h_; ++y)
    for (int x = 0; x < out.w_; ++x)
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int dy = 0; dy < factor; ++dy)
          for (int dx = 0; dx < factor; ++dx)
            sum += rgb_[(static_cast<size_t>(y * factor + dy) * w_ + x * factor + dx) * 3 + c];
        out.rgb_[(static_cast<size_t>(y) * out.w_ + x) * 3 + c] = static_cast<uint8_t>(sum / (factor * factor));
      }
  return out;
}

Picture Picture::Cropped(int x, int y, int w, int h) const {
  Picture out;
  // The corner is clamped before the size, so the size is limited by what is left: in a picture
  // 100 wide, x = 90 and w = 30 give 10 columns.
  x = std::clamp(x, 0, w_);
  y = std::clamp(y, 0, h_);
  out.w_ = std::clamp(w, 0, w_ - x);
  out.h_ = std::clamp(h, 0, h_ - y);
  // Empty() looks at the width alone, so a crop without height is returned as a fully empty
  // picture.
  if (out.w_ == 0 || out.h_ == 0) return Picture();
  for (int row = y; row < y + out.h_; ++row) {
    const auto start = rgb_.begin() + (static_cast<size_t>(row) * w_ + x) * 3;
    out.rgb_.insert(out.rgb_.end(), start, start + out.w_ * 3);
  }
  return out;
}

double Picture::ShareDifferentFrom(const Picture& other, int tolerance) const {
  // Returning here for an empty picture also keeps the division below from having a zero divisor.
  if (Empty() || w_ != other.w_ || h_ != other.h_) return 1;
  size_t differ = 0;
  for (size_t i = 0; i < rgb_.size(); i += 3) {
    bool d = false;
    for (int c = 0; c < 3; ++c) d |= std::abs(int(rgb_[i + c]) - int(other.rgb_[i + c])) > tolerance;
    differ += d;
  }
  return static_cast<double>(differ) / static_cast<double>(rgb_.size() / 3);
}

bool Picture::Save(const fs::path& png, std::string& error) const {
  // The surface borrows rgb_ instead of copying it, so freeing the surface leaves the picture's
  // bytes alone.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgb_.data()), w_, h_, 24, w_ * 3, SDL_PIXELFORMAT_RGB24);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  const bool ok = IMG_SavePNG(s, png.string().c_str()) == 0;
  if (!ok) error = "can't write " + png.string() + ": " + SDL_GetError();
  SDL_FreeSurface(s);
  return ok;
}

Session::Session(const fs::path& work, const fs::path& home, const std::string& args)
    : work_(work), home_(home), shots_(work / "shots"), args_(args) {}

Session::~Session() {
  // The program goes first, while the display it draws on is still there.
  End(program_);
  End(xvfb_);
}

bool Session::Start(std::string& error) {
  fs::create_directories(home_);
  if (Has("Xvfb")) {
    // Xvfb picks a free display number itself and writes it to the pipe.
    int fds[2];
    if (pipe(fds) != 0) {
      error = "no pipe";
      return false;
    }
    xvfb_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x720x24", "-nolisten", "tcp"}, {},
                  work_ / "xvfb.txt");
    // With this process's copy of the write end closed, read reports the end of the pipe if Xvfb
    // exits without writing a number, and the loop stops.
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c;
    while (poll(&p, 1, kStallSeconds * 1000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (xvfb_ < 0 || number.empty()) {
      error = "the virtual display didn't start: " + Slurp(work_ / "xvfb.txt");
      return false;
    }
    display_ = ":" + number;
  } else {
    display_ = std::getenv("DISPLAY");
  }
  std::vector<std::string> argv = {BORRAK_BINARY};
  // Split at white space with no shell involved: quotes are passed on literally, and an argument
  // can't contain a space.
  std::istringstream words(args_);
  for (std::string w; words >> w;) argv.push_back(w);
  argv.insert(argv.end(), {"--frames", "1000000", "--screenshot-every", std::to_string(kEvery), "--screenshot-dir",
                           shots_.string()});
  program_ = Spawn(argv, {"DISPLAY=" + display_, "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + home_.string()},
                   work_ / "output.txt");
  if (program_ < 0) {
    error = "the program didn't start";
    return false;
  }
  // Its window, found by the program's process id.
  const std::string find = "DISPLAY=" + display_ + " timeout " + std::to_string(kStallSeconds) +
                           " xdotool search --sync --all --pid " + std::to_string(program_) + " --name '^Borrak$'";
  // --sync waits for a match and --all requires both the process id and the title to fit.
  // `timeout` bounds the wait, after which the line stays empty.
  FILE* out = popen(find.c_str(), "r");
  char line[64] = {};
  if (out) {
    if (!std::fgets(line, sizeof line, out)) line[0] = 0;
    pclose(out);
  }
  window_ = std::string(line).substr(0, std::strcspn(line, "\r\n"));
  if (window_.empty()) {
    error = "the program's window didn't show: " + Output();
    return false;
  }
  return true;
}

std::string Session::Output() const { return Slurp(work_ / "output.txt"); }

fs::path Session::FramePath(long long frame) const {
  char name[40];
  std::snprintf(name, sizeof name, "frame-%06lld.png", frame);
  return shots_ / name;
}

long long Session::Frame() const {
  // The newest file may still be being written: the one before it is complete.
  long long newest = 0;
  // With an error code, a folder that doesn't exist yet gives an empty listing, so the result is 0
  // and not an exception.
  std::error_code ec;
  for (auto& e : fs::directory_iterator(shots_, ec)) newest = std::max(newest, FrameOf(e.path().filename().string()));
  return std::max(0LL, newest - kEvery);
}

long long Session::WaitFrame(long long frame) {
  // Rounds up to a multiple of kEvery: 12 becomes (12 + 4) / 5 * 5 = 15, and 15 stays 15.
  const long long target = (frame + kEvery - 1) / kEvery * kEvery;
  if (program_ < 0 || failed_) return -1;  // after one failure the rest of the route is moot
  long long seen = Frame();
  auto progress = std::chrono::steady_clock::now();
  while (seen < target) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (waitpid(program_, nullptr, WNOHANG) == program_) {
      // waitpid has reaped the child, so its pid may be reused; clearing it keeps the destructor
      // from signalling another process.
      program_ = -1;
      failed_ = true;
      ADD_FAILURE() << "the program ended before frame " << target << ": " << Output();
      return -1;
    }
    const long long now = Frame();
    if (now != seen) {
      seen = now;
      // Each new picture restarts the stall clock, so a long wait is fine as long as frames keep
      // coming.
      progress = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - progress > std::chrono::seconds(kStallSeconds)) {
      failed_ = true;
      ADD_FAILURE() << "the program stalled at frame " << seen << " waiting for " << target << ": " << Output();
      return -1;
    }
  }
  // Older pictures are no longer needed: the series would fill the disk over a long route.
  std::error_code ec;
  for (auto& e : fs::directory_iterator(shots_, ec)) {
    const long long n = FrameOf(e.path().filename().string());
    // For target 100 the limit is 80: pictures up to 75 go, 80 and later stay. Names that aren't
    // frames give -1 and are kept.
    if (n >= 0 && n < target - 4 * kEvery) fs::remove(e.path(), ec);
  }
  return target;
}

bool Session::Xdo(const std::string& args) {
  const std::string cmd = "DISPLAY=" + display_ + " xdotool " + args;
  const bool ok = std::system(cmd.c_str()) == 0;
  EXPECT_TRUE(ok) << cmd;
  return ok;
}

// One past the last complete frame rounds up to the next screenshot: from 115 it waits for 120,
// which counts as complete once a later picture appears.
void Session::Settle() { WaitFrame(Frame() + 1); }

void Session::Click(int x, int y) {
  Xdo("mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y) + " mousedown 1");
  Settle();
  Xdo("mouseup 1");
  Settle();
}

void Session::Drag(int fromX, int fromY, int toX, int toY, int steps) {
  Xdo("mousemove --window " + window_ + " " + std::to_string(fromX) + " " + std::to_string(fromY));
  Settle();
  Xdo("mousedown 1");
  Settle();
  for (int i = 1; i <= steps; ++i) {
    // Multiplying before dividing spreads the rounding and lands the last step exactly on the
    // target: 100 to 200 in 3 steps gives 133, 166, 200.
    const int x = fromX + (toX - fromX) * i / steps, y = fromY + (toY - fromY) * i / steps;
    Xdo("mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y));
    Settle();
  }
  Xdo("mouseup 1");
  Settle();
}

}  // namespace testsupport::window
