// Every reader of a file a player or an editor may change makes the same checks: a FIFO put in a
// file's place must not hang the game in open(), a link to /dev/zero must not fill its memory, and
// a file over its reader's cap is refused before it is read. Each is refused with an error naming
// the file, and the game goes on.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Layers.h"
#include "engine/core/SafeFile.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Picture.h"
#include "engine/ui/UIPackage.h"
#include "support/engine_fixture.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

enum class Bad { Fifo, LinkToDevZero, TooLarge };
const char* Name(Bad b) {
  switch (b) {
    case Bad::Fifo:
      return "a FIFO";
    case Bad::LinkToDevZero:
      return "a link to /dev/zero";
    case Bad::TooLarge:
      return "a file over the cap";
  }
  return "";
}

// Puts the bad kind of file at `path`: a sparse file one byte over `cap` costs no disk.
void MakeBad(Bad b, const fs::path& path, long long cap) {
  fs::create_directories(path.parent_path());
  switch (b) {
    case Bad::Fifo:
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
      return;
    case Bad::LinkToDevZero:
      fs::create_symlink("/dev/zero", path);
      return;
    case Bad::TooLarge:
      std::ofstream(path, std::ios::binary) << "{";
      fs::resize_file(path, static_cast<std::uintmax_t>(cap) + 1);
      return;
  }
}

class EditableFiles : public testsupport::EngineTest {};

TEST_F(EditableFiles, EveryReaderRefusesWhatIsNotAnOrdinaryFileOfItsSizeByName) {
  struct Reader {
    const char* what;
    const char* file;  // under the resource root
    long long cap;
    std::function<void(const std::string& full)> read;  // logs or returns the error, and gives nothing
  };
  std::string scriptError;
  const Reader readers[] = {
      {"a template", "Prefabs/Bad.json", kMaxResourceFileBytes,
       [](const std::string&) { EXPECT_EQ(Resources::LoadPrefab("Prefabs/Bad"), nullptr); }},
      {"a scene", "Scenes/Bad.json", kMaxResourceFileBytes,
       [](const std::string&) { EXPECT_FALSE(prefab::LoadSceneFile("Bad")); }},
      {"a UI package", "Vimo/Bad.json", kMaxResourceFileBytes,
       [](const std::string&) { EXPECT_EQ(ui::UIPackage::AddPackage("Vimo/Bad"), nullptr); }},
      {"a picture", "Sprites/Bad.png", kMaxResourceFileBytes,
       [](const std::string&) { EXPECT_EQ(Resources::Load<Sprite>("Sprites/Bad"), nullptr); }},
      {"a UI picture's size", "Vimo/Bad.png", kMaxResourceFileBytes,
       [](const std::string& full) {
         int w = 0, h = 0;
         EXPECT_FALSE(ui::ReadPngSize(full, w, h));
         Log::Error(full + ": no size");  // this reader answers only yes or no; the caller names the file
       }},
      {"a sound", "Audio/Bad.wav", AudioClip::kMaxClipBytes,
       [](const std::string&) {
         auto clip = Resources::Load<AudioClip>("Audio/Bad");
         EXPECT_TRUE(!clip || clip->length() == 0) << "a bad sound is silence";
       }},
      {"the project settings", "ProjectSettings.json", kMaxResourceFileBytes,
       [](const std::string& full) { EXPECT_FALSE(Layers::Load(full)); }},
      {"an input script", "script.json", ScriptedInput::kMaxScriptBytes,
       [&scriptError](const std::string& full) {
         ScriptedInput script;
         EXPECT_FALSE(script.LoadFile(full, scriptError));
         EXPECT_TRUE(script.events().empty());
         Log::Error(scriptError);
       }},
  };
  for (Bad bad : {Bad::Fifo, Bad::LinkToDevZero, Bad::TooLarge})
    for (const Reader& r : readers) {
      SCOPED_TRACE(std::string(r.what) + " that is " + Name(bad));
      UseTempAssets();
      const fs::path full = fs::path(tempAssets) / r.file;
      MakeBad(bad, full, r.cap);
      log.Clear();
      r.read(full.string());  // a FIFO opened for reading would hang right here
      EXPECT_TRUE(Logged(LogLevel::Error, r.file)) << "the error names the file";
      const char* why = bad == Bad::TooLarge ? "larger than" : "not a regular file";
      if (std::string(r.what) != "a UI picture's size")
        EXPECT_TRUE(Logged(LogLevel::Error, why)) << "and says what is wrong";
      Layers::Reset();
    }
}

// The shared reader itself: a whole file, the first bytes of one, and a file that grew past its
// cap after it was looked at (caught while reading, not trusted from the size seen first).
TEST_F(EditableFiles, TheSharedReaderReadsWholeFilesAndHeadersWithinTheCap) {
  testsupport::TempDir tmp("editable");
  const fs::path file = tmp / "data.bin";
  std::ofstream(file, std::ios::binary) << std::string(5000, 'x') << "end";
  std::string out, error;
  ASSERT_TRUE(ReadRegularFile(file.string(), 5003, out, error)) << error;
  EXPECT_EQ(out.size(), 5003u);
  EXPECT_EQ(out.substr(5000), "end");
  ASSERT_TRUE(ReadRegularFile(file.string(), 5003, out, error, 24));
  EXPECT_EQ(out, std::string(24, 'x'));
  EXPECT_FALSE(ReadRegularFile(file.string(), 5002, out, error));
  EXPECT_EQ(error, "larger than 5002 bytes");
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(ReadRegularFile((tmp / "none").string(), 100, out, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(ReadRegularFile(tmp.str(), 100, out, error)) << "a folder";
  EXPECT_EQ(error, "not a regular file");
  // /proc files say they are empty and aren't: what is read counts, not what stat said.
  EXPECT_FALSE(ReadRegularFile("/proc/self/maps", 16, out, error));
  EXPECT_EQ(error, "larger than 16 bytes");
}

}  // namespace
