// The character's voice clips: every line of the five line tables, and each line the game says from
// code, has a clip where the game looks for it ("Audio/Borrak/" + type + "/" + sound name), the
// engine reads each as a sound of a plausible length, and the committed clips are what
// tools/gen_voices.py makes today (a table edited without rerunning it, or a generator that stopped
// being repeatable, shows up here).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/RunSettings.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioClip;
using engine::Resources;
using engine::RunSettings;

const std::string kAssets = BORRAK_SOURCE_DIR "/assets";

struct LineTable {
  const char* type;  // the folder the game builds from the line's type
  const char* file;
};
const LineTable kTables[] = {{"Normal", "common_borraksaynormal.json"},
                             {"Effect", "common_borraksayeffect.json"},
                             {"Select", "common_borraksayselect.json"},
                             {"Option", "common_borraksayoption.json"},
                             {"Fixed", "common_borraksayfixed.json"}};

nlohmann::json ReadJson(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  return nlohmann::json::parse(in, nullptr, false);
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The resource path of every table line's clip: its sound name, or its id when the name is empty.
std::vector<std::string> TableClipPaths() {
  std::vector<std::string> paths;
  for (const LineTable& t : kTables) {
    nlohmann::json rows = ReadJson(BORRAK_SOURCE_DIR "/data/Sarvi/output/" + std::string(t.file));
    EXPECT_TRUE(rows.is_array()) << t.file;
    if (!rows.is_array()) continue;
    for (const auto& r : rows) {
      std::string sound = r.value("sound_name", std::string());
      if (sound.empty()) sound = std::to_string(r.at("id").get<int>());
      paths.push_back("Audio/Borrak/" + std::string(t.type) + "/" + sound);
    }
  }
  return paths;
}

class VoiceClips : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = RunSettings::Get();
    RunSettings s = saved_;
    s.assetsDir = kAssets;
    RunSettings::Set(s);
    Resources::ClearCache();
  }
  void TearDown() override {
    Resources::ClearCache();
    RunSettings::Set(saved_);
  }
  RunSettings saved_;
};

TEST_F(VoiceClips, EveryLineHasASpokenClipWhereTheGameLooks) {
  std::vector<std::string> spoken = TableClipPaths();
  ASSERT_GT(spoken.size(), 50u) << "the line tables were not read";
  spoken.push_back("Audio/Borrak/Custom/150");  // the action's line "我说话"
  testsupport::LogCapture log;
  for (const std::string& path : spoken) {
    SCOPED_TRACE(path);
    auto clip = Resources::Load<AudioClip>(path);
    ASSERT_TRUE(clip);
    // A line lasts as long as its clip: speech is never a blip, and never outstays the bubble.
    EXPECT_GT(clip->length(), 0.5f);
    EXPECT_LT(clip->length(), 8.0f);
  }
  EXPECT_TRUE(log.Lines(engine::LogLevel::Error).empty()) << log.Lines(engine::LogLevel::Error).front();
}

TEST_F(VoiceClips, TheSharedCustomClipIsAShortSound) {
  // Every line made in code without a sound name plays this one clip, and a line without a time of
  // its own lasts as long as it: it must not hold the bubble open for long.
  testsupport::LogCapture log;
  auto clip = Resources::Load<AudioClip>("Audio/Borrak/Custom/1");
  ASSERT_TRUE(clip);
  EXPECT_GT(clip->length(), 0.1f);
  EXPECT_LT(clip->length(), 1.0f);
  EXPECT_TRUE(log.Lines(engine::LogLevel::Error).empty());
}

bool OnPath(const std::string& tool) { return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0; }

TEST(VoiceGenerator, RegeneratesTheCommittedClipsByteForByte) {
  if (!OnPath("espeak-ng") || !OnPath("sox"))
    GTEST_SKIP() << "espeak-ng or sox is not installed (tools/deps.sh installs both): the voice clips can't be "
                    "regenerated here";
  // A plain line; a question whose text needs a word's reading corrected; a line whose "$" is filled in
  // at run time; the action's custom line; the shared custom sound, which is made, not spoken.
  const std::vector<std::string> clips = {"Normal/1001", "Select/100", "Fixed/4021", "Custom/150", "Custom/1"};
  testsupport::TempDir out("voices");
  std::string cmd = "/usr/bin/python3 '" BORRAK_SOURCE_DIR "/tools/gen_voices.py' --out '" + out.str() + "'";
  for (const auto& c : clips) cmd += " " + c;
  cmd += " >'" + (out / "log.txt").string() + "' 2>&1";
  int rc = std::system(cmd.c_str());
  ASSERT_EQ(rc, 0) << ReadBytes(out / "log.txt");
  for (const auto& c : clips) {
    SCOPED_TRACE(c);
    std::string made = ReadBytes(out / (c + ".ogg"));
    ASSERT_FALSE(made.empty());
    EXPECT_TRUE(made == ReadBytes(kAssets + "/Audio/Borrak/" + c + ".ogg"))
        << "the committed clip differs from a fresh one: rerun tools/gen_voices.py";
  }
}

}  // namespace
