/*
 * Turns the command line into an AppOptions and publishes the options in force to the rest of the
 * engine. MakeParser binds CLI11 to an AppOptions and three text strings, and ParseArgs runs that
 * parser, converts the texts to numbers and checks the rules that span several options. ParseArgs
 * changes no shared state: its result takes effect when it is handed to SetOptions, which keeps it
 * in one process-wide copy and passes the run's part of it on to RunSettings.
 */
#include "engine/app/Application.h"

#include <SDL.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>

namespace engine {
namespace {
// The object is built on first use and assigned in place afterwards, so a reference from options()
// stays valid across SetOptions and shows the new values.
AppOptions& Opts() {
  static AppOptions o;
  return o;
}

// A whole decimal number within [min, max], nothing before or after it.
bool ParseWhole(const std::string& s, long long min, long long max, long long& out) {
  // strtoll would skip leading blanks and take a '+', so the first character is tested here. A
  // lone "-" gets through but converts nothing, which leaves end on the '-' and fails below.
  if (s.empty() || (s[0] != '-' && (s[0] < '0' || s[0] > '9'))) return false;
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so a stale error would refuse
  // a good number.
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < min || v > max) return false;
  out = v;
  return true;
}

// A check that CLI11 runs on an option's text: "" when good, else the reason.
CLI::Validator Check(std::function<std::string(const std::string&)> reason) {
  return CLI::Validator([reason = std::move(reason)](std::string& value) { return reason(value); }, "");
}
std::string NonEmpty(const std::string& v) { return v.empty() ? "needs a non-empty value" : ""; }
// A whole number of `min` or more.
CLI::Validator WholeFrom(long long min) {
  // min is captured by value because the check runs during parse, after this function has
  // returned.
  return Check([min](const std::string& v) -> std::string {
    long long n = 0;
    if (ParseWhole(v, min, std::numeric_limits<long long>::max(), n)) return "";
    return "takes a whole number of " + std::to_string(min) + " or more, not '" + v + "'";
  });
}

// The command line's one description: the options, what each takes and does. `o` receives the
// values; `seed` and `frames` their text, checked here and converted by ParseArgs.
std::unique_ptr<CLI::App> MakeParser(AppOptions& o, std::string& seed, std::string& frames, std::string& every) {
  // The parser keeps references to the four arguments and writes through them while parsing, so
  // they must outlive it.
  auto app = std::make_unique<CLI::App>("", "borrak");
  app->set_help_flag();  // --help is an option like the others: the program prints the usage itself
  app->get_formatter()->column_width(24);
  app->get_formatter()->label("Usage", "usage");
  app->get_formatter()->label("OPTIONS", "options");
  // An option given twice keeps its last value.
  app->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);

  // An option copies the defaults when it is added, so the policy above has to be set before the
  // first one.
  app->add_flag("--dev", o.dev, "developer mode: the game's developer log lines are written");
  app->add_option("--data-dir", o.dataDir, "read the configuration tables from DIR instead of data/ beside the program")
      ->type_name("DIR")
      ->check(Check([](const std::string& v) -> std::string {
        if (v.empty()) return NonEmpty(v);
        // With an error_code the test doesn't throw: a path that can't be examined counts as no
        // folder.
        std::error_code ec;
        if (!std::filesystem::is_directory(v, ec)) return "there is no folder '" + v + "'";
        return "";
      }));
  app->add_flag("--headless", o.headless, "no window (SDL dummy drivers), a 1072x603 screen, fixed 1/60 s frames");
  app->add_flag("--fixed-frames", o.fixedFrames,
                "in a window too, step fixed 1/60 s frames with sounds on the frame clock, as --headless does: "
                "with --seed and --input a windowed run repeats the headless one");
  app->add_option("--seed", seed,
                  "seed every random draw with N (0 to 4294967295); default 1 headless, else drawn at start-up")
      ->type_name("N")
      ->check(Check([](const std::string& v) -> std::string {
        long long n = 0;
        // Stricter than ParseWhole alone, which would accept "-0" as 0.
        bool digits = !v.empty() && v.find_first_not_of("0123456789") == std::string::npos;
        if (digits && ParseWhole(v, 0, 4294967295LL, n)) return "";
        return "takes a whole number from 0 to 4294967295, not '" + v + "'";
      }));
  app->add_option("--frames", frames, "quit cleanly (exit 0) after N frames")->type_name("N")->check(WholeFrom(0));
  app->add_option("--scene", o.scene,
                  "the first scene (default \"Title\"); developer scenes: BuffExample (the buff "
                  "framework's example), DevProbes, LevelTest (the test level 0)")
      ->type_name("NAME")
      ->check(Check(NonEmpty));
  app->add_option("--level", o.level, "start in that level, as if chosen on the level screen")
      ->type_name("AREA:LEVEL")
      ->check(Check([](const std::string& v) -> std::string {
        // The split is at the first colon, so "1:2:3" leaves "2:3" for the level and is refused.
        // The level may be -1, the area may not be negative.
        auto colon = v.find(':');
        long long area = 0, level = 0;
        if (colon != std::string::npos && ParseWhole(v.substr(0, colon), 0, 1000000, area) &&
            ParseWhole(v.substr(colon + 1), -1, 1000000, level))
          return "";
        return "takes AREA:LEVEL (e.g. 1:2), not '" + v + "'";
      }));
  app->add_option("--input", o.inputFile,
                  "feed frame-stamped input events from a JSON file (see README); in a window they are then "
                  "the only input (the window's own pointer and keys are ignored, but Escape still quits)")
      ->type_name("FILE")
      ->check(Check(NonEmpty));
  app->add_option("--screenshot", o.screenshotFile, "write the last drawn frame as a PNG on exit (needs a window)")
      ->type_name("FILE")
      ->check(Check(NonEmpty));
  app->add_option("--screenshot-every", every,
                  "write a PNG of every Nth frame (N, 2N, ...) into --screenshot-dir (needs a window)")
      ->type_name("N")
      ->check(WholeFrom(1));
  app->add_option("--screenshot-dir", o.screenshotDir,
                  "the folder for --screenshot-every (made if missing), one DIR/frame-NNNNNN.png per frame")
      ->type_name("DIR")
      ->check(Check([](const std::string& v) -> std::string {
        if (v.empty()) return NonEmpty(v);
        std::error_code ec;
        // A missing path passes, since Engine::Run creates the folder.
        if (std::filesystem::exists(v, ec) && !std::filesystem::is_directory(v, ec))
          return "'" + v + "' is not a folder";
        return "";
      }));
  app->add_flag("-h,--help", o.help, "this text");
  return app;
}
}  // namespace

std::string Application::Usage() {
  AppOptions o;
  std::string seed, frames, every;
  return MakeParser(o, seed, frames, every)->help();
}

std::optional<AppOptions> Application::ParseArgs(int argc, char** argv, std::string& error) {
  AppOptions o;
  std::string seed, frames, every;
  auto app = MakeParser(o, seed, frames, every);
  try {
    app->parse(argc, argv);
  } catch (const CLI::ArgumentMismatch& e) {
    // CLI11 says "--frames: 1 required N missing"; say it plainly.
    std::string what = e.what();
    // For "--frames: 1 required N missing" the colon is at index 8, which gives "option --frames
    // needs a value". This handler must stay ahead of the ParseError one, its base class. Other
    // mismatches keep CLI11's wording.
    auto colon = what.find(':');
    error = colon != std::string::npos && what.find("missing") != std::string::npos
                ? "option " + what.substr(0, colon) + " needs a value"
                : what;
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    error = e.what();
    if (error.empty()) error = "bad command line";
    return std::nullopt;
  }
  long long n = 0;
  // Empty text means the option was not given, so its field keeps the AppOptions default: no seed,
  // frames -1, screenshotEvery 0. The upper bound makes the cast to 32 bits lossless.
  if (!seed.empty() && ParseWhole(seed, 0, 4294967295LL, n)) o.seed = static_cast<uint32_t>(n);
  if (!frames.empty() && ParseWhole(frames, 0, std::numeric_limits<long long>::max(), n)) o.frames = n;
  if (!every.empty() && ParseWhole(every, 1, std::numeric_limits<long long>::max(), n)) o.screenshotEvery = n;
  if (o.screenshotEvery > 0 && o.screenshotDir.empty()) {
    error = "--screenshot-every needs --screenshot-dir DIR";
    return std::nullopt;
  }
  if (!o.screenshotDir.empty() && o.screenshotEvery == 0) {
    error = "--screenshot-dir needs --screenshot-every N";
    return std::nullopt;
  }
  // The two checks above leave both series options set or neither, so testing one covers the pair.
  if (o.headless && o.screenshotEvery > 0) {
    error = "--screenshot-every needs a window: not with --headless";
    return std::nullopt;
  }
  if (!o.level.empty()) {
    auto colon = o.level.find(':');
    long long area = 0, level = 0;
    // The results can be ignored because the --level check has already accepted this text with the
    // same bounds; change the bounds in both places together. "1:2" gives area 1 and level 2.
    ParseWhole(o.level.substr(0, colon), 0, 1000000, area);
    ParseWhole(o.level.substr(colon + 1), -1, 1000000, level);
    o.levelArea = static_cast<int>(area);
    o.levelNumber = static_cast<int>(level);
  }
  return o;
}

const AppOptions& Application::options() { return Opts(); }

void Application::SetOptions(const AppOptions& o) {
  Opts() = o;
  // Starts from the current settings so that the fields not assigned below survive the Set.
  RunSettings s = RunSettings::Get();
  s.headless = o.headless;
  s.fixedFrames = o.fixedFrames;
  // Without a seed the run settings get the default. For a windowed run Engine::Run then draws one
  // from the device and calls SetOptions again before it seeds Random.
  s.seed = o.seed.value_or(RunSettings::kDefaultSeed);
  s.dataDir = o.dataDir;
  s.assetsDir = o.assetsDir;
  RunSettings::Set(s);
}

void Application::SetKeepScreenAwake(bool on) {
  // Before SDL's video is up the request is dropped, not remembered, so it has to be made again
  // afterwards.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (on) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
  }
}

}  // namespace engine
