// Loading the ten shipped configuration tables through the game's loader (read the files from
// data/Sarvi/output, parse, build the records, from a cold loader each time) against reading
// the same ten files from disk and parsing them into the same JSON documents, interleaved load
// by load. What is left over is what building the records costs.
// Prints "ratio tables_load: <game / plain>".
#include <cstdio>
#include <string>

#include "Sarvi/SarviLib/SarviUtils.h"
#include "bench_ratio.h"
#include "engine/app/Application.h"

namespace {

const std::string kFolder = BORRAK_SOURCE_DIR "/data/Sarvi/output/";

std::string ReadFile(const std::string& path) {
  std::string text;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buffer[1 << 16];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    std::fclose(f);
  }
  return text;
}

benchratio::Sides LoadSides() {
  benchratio::Sides s;
  s.engine = [] {
    SarviUtils::SetSourceForTests(nullptr);  // a fresh loader: read the shipped files again
    const cfg::Tables& t = SarviUtils::Tables();
    benchmark::DoNotOptimize(&t);
  };
  s.baseline = [] {
    for (const char* name : cfg::Tables::kFileNames) {
      cfg::Json j = cfg::Json::parse(ReadFile(kFolder + name + ".json"));
      benchmark::DoNotOptimize(j);
    }
  };
  s.check = [](std::string& why) {
    for (const char* name : cfg::Tables::kFileNames)
      if (ReadFile(kFolder + name + ".json").empty()) {
        why = std::string("no table ") + name + " in " + kFolder;
        return false;
      }
    return true;
  };
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  engine::AppOptions o;
  o.dataDir = BORRAK_SOURCE_DIR "/data";
  engine::Application::SetOptions(o);
  engine::Application::SetPlatformForTests(engine::PlatformKind::Desktop);
  benchratio::Register({"tables_load", LoadSides, 100});
  return benchratio::Main(argc, argv);
}
