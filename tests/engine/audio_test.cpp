// Sound: clips, one mixer channel per source, volume and pan reaching the mixer, and the silent
// fallback when there is no audio device. Runs on SDL's dummy audio driver.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Systems.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunSettings.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "wav.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// A 16-bit PCM WAV file: a square wave of the given amplitude (0..1).
void WriteWav(const fs::path& path, double seconds, double amplitude, int rate = 22050, int channels = 1) {
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before a caller loads it. Binary mode keeps the sample bytes from being altered as line ends.
  std::ofstream(path, std::ios::binary) << testsupport::PcmWav(seconds, amplitude, rate, channels);
}

// What the mixer sends to the device, summed per side (filled on the audio thread).
struct MixMeter {
  // The audio thread writes these while the test thread polls them, hence the atomics.
  std::atomic<int> buffers{0};
  std::atomic<long long> left{0}, right{0};
  // Static because the mixer takes a plain function pointer; the meter itself comes back through
  // the first argument, as registered with Mix_SetPostMix.
  static void Callback(void* self, Uint8* stream, int len) {
    auto* m = static_cast<MixMeter*>(self);
    auto* s = reinterpret_cast<const int16_t*>(stream);
    long long l = 0, r = 0;
    // The length is in bytes and the samples are 16-bit, left and right in turn: 8 bytes are 4
    // samples, read as pairs at 0 and 2. This holds for stereo output only.
    for (int i = 0; i + 1 < len / 2; i += 2) {
      l += std::abs(s[i]);
      r += std::abs(s[i + 1]);
    }
    m->left += l;
    m->right += r;
    // Counted last, so a reader who sees n buffers also sees at least their n sums.
    ++m->buffers;
  }
  void Reset() {
    left = 0;
    right = 0;
    buffers = 0;
  }
  // Waits for a few fresh buffers mixed after now (skipping one that may be under way).
  bool Measure() {
    Reset();
    if (!WaitFor(1)) return false;
    // The buffer just waited for may have begun before the caller changed the pan, so its sums are
    // thrown away and only the four that follow are measured.
    Reset();
    return WaitFor(4);
  }
  // Polls until at least n buffers have been counted since the last reset. After five seconds it
  // gives up and returns false, so a mixer that never runs fails the test instead of hanging it.
  bool WaitFor(int n) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (buffers < n) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
};

// Gives each test a newly opened mixer on the dummy driver and an empty log, and closes the mixer
// afterwards. Tests may close or lose the device themselves, so the teardown can't assume it is
// still open.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Never a real device from the tests, however they are started.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    log.Clear();
    RunSettings s = RunSettings::Get();
    s.headless = false;  // sound on the real clock, as in a window
    RunSettings::Set(s);
    InstallEngineSystems();
    RunState::ResetRun();
    // Closed first so that Init opens the device anew, under the driver name set above, whatever
    // an earlier test left behind.
    Audio::Shutdown();
    ASSERT_TRUE(Audio::Init()) << "the dummy audio driver should open";
  }
  void TearDown() override {
    RunState::ResetRun();  // the real clock back too
    // A test that stops at a failed assertion doesn't reach its own unhooking, so the callback is
    // removed here, while the device is still open.
    if (Audio::isOpen()) Mix_SetPostMix(nullptr, nullptr);
    Audio::Shutdown();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  // Writes the tone into the temporary folder and loads it straight from the file. Whether the
  // clip comes back decoded depends on the device being open at that moment; without one only its
  // length is known. Reusing a name within a test overwrites the earlier file.
  std::shared_ptr<AudioClip> Tone(const std::string& name, double seconds, double amplitude = 0.5) {
    fs::path p = dir / (name + ".wav");
    WriteWav(p, seconds, amplitude);
    return AudioClip::LoadFile(p.string());
  }
  static AudioSource* NewSource(const std::string& name) {
    return GameObject::Create(name)->AddComponent<AudioSource>();
  }
  // Takes the audio device away, as on a machine without one.
  void LoseTheDevice() {
    Audio::Shutdown();
    // A driver name SDL doesn't know makes the opening fail. The dummy name is put back straight
    // after, so a later Init in the same test can succeed.
    setenv("SDL_AUDIODRIVER", "borrak-no-such-driver", 1);
    EXPECT_FALSE(Audio::Init());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  // As a fixture member the folder outlives TearDown, so the sound files are still there while the
  // mixer shuts down.
  testsupport::TempDir dir{"audio"};
  testsupport::LogCapture log;
  // Read from the log anew at each call, so the count covers everything since SetUp cleared it. A
  // test that expects one warning early and one at the end proves that nothing was added between.
  std::vector<std::string> warnings() const { return log.Lines(LogLevel::Warning); }
  std::vector<std::string> errors() const {  // every line but the warnings
    std::vector<std::string> out;
    for (auto& [level, line] : log.lines())
      if (level != LogLevel::Warning) out.push_back(line);
    return out;
  }
};

TEST_F(AudioTest, EverySourceGetsItsOwnChannelAndADestroyedSourceFreesIt) {
  // Two seconds is long enough for all twenty sources to be still sounding when they are checked.
  auto clip = Tone("tone", 2);
  std::vector<AudioSource*> sources;
  std::set<int> channels;
  // The sound player's sixteen, music, the character's voice and a few more.
  for (int i = 0; i < 20; ++i) {
    AudioSource* s = NewSource("source" + std::to_string(i));
    EXPECT_EQ(s->channel(), -1) << "a channel is taken on the first play";
    s->setClip(clip);
    s->Play();
    ASSERT_GE(s->channel(), 0);
    // A set drops duplicates, so two sources sharing a channel would leave fewer than twenty
    // entries.
    channels.insert(s->channel());
    sources.push_back(s);
  }
  EXPECT_EQ(channels.size(), 20u);
  // SDL_mixer starts with 8 channels, so twenty sources at once need the pool to have grown; it
  // may hold more than were asked for.
  EXPECT_GE(Audio::mixerChannelCount(), 20);
  EXPECT_EQ(Audio::channelsInUse(), 20);
  for (AudioSource* s : sources) {
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(Mix_Playing(s->channel()));
  }
  // Playing again keeps the same channel.
  int first = sources[0]->channel();
  sources[0]->Play();
  EXPECT_EQ(sources[0]->channel(), first);

  // Noted before the destruction, because the source can't be asked once the frame has ended.
  int freed = sources[5]->channel();
  Destroy(sources[5]->gameObject());
  EXPECT_EQ(Audio::channelsInUse(), 20) << "present until the end of the frame";
  World::Get().EndOfFrame();
  EXPECT_EQ(Audio::channelsInUse(), 19);
  EXPECT_FALSE(Mix_Playing(freed)) << "the destroyed source's sound stops";

  AudioSource* late = NewSource("late");
  late->setClip(clip);
  late->Play();
  // The gap is filled before the pool grows, which brings the count back to 20.
  EXPECT_EQ(late->channel(), freed);
  EXPECT_TRUE(sources[6]->isPlaying()) << "the neighbours play on";

  // A source destroyed with only its component.
  int componentChannel = sources[7]->channel();
  // The game object stays here; removing the component alone has to release the channel, taking
  // the count from 20 to 19 again.
  Destroy(sources[7]);
  World::Get().EndOfFrame();
  EXPECT_FALSE(Mix_Playing(componentChannel));
  EXPECT_EQ(Audio::channelsInUse(), 19);
}

TEST_F(AudioTest, StopPlayOneShotAndLoop) {
  // The wait below is 150 ms, three times this clip's length, so only looping can keep it playing.
  auto music = Tone("music", 0.05);
  auto blip = Tone("blip", 2);
  AudioSource* s = NewSource("s");
  s->setClip(music);
  s->setLoop(true);
  s->Play();
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_TRUE(s->isPlaying()) << "a looping clip plays past its length";
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FALSE(Mix_Playing(s->channel()));

  s->PlayOneShot(blip, 0.5f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->clip(), music) << "a one-shot leaves the source's clip alone";
  s->Stop();

  // The loop flag is still on here, and it must not make a source without a clip count as playing.
  s->setClip(nullptr);
  s->Play();
  EXPECT_FALSE(s->isPlaying()) << "no clip, nothing to play";
  s->PlayOneShot(nullptr);
  EXPECT_FALSE(s->isPlaying());
  // A missing clip is allowed, not an error: neither null call may log one.
  EXPECT_TRUE(errors().empty());
}

TEST_F(AudioTest, VolumeAndMuteReachTheChannel) {
  auto clip = Tone("tone", 2);
  AudioSource* s = NewSource("s");
  s->setClip(clip);
  s->setVolume(0.5f);
  s->Play();
  const int ch = s->channel();
  // A volume of -1 asks the mixer without changing anything. The full volume is 128, so 0.5 gives
  // 64 and 0.25 gives 32.
  EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME / 2);
  s->setVolume(0.25f);
  EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME / 4) << "a change reaches a playing sound";
  s->setMute(true);
  EXPECT_EQ(Mix_Volume(ch, -1), 0);
  // Muting leaves the source's own volume alone, so unmuting returns to 32 without setting it
  // again.
  s->setMute(false);
  EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME / 4);
  s->setVolume(7);
  EXPECT_EQ(s->volume(), 1) << "clamped";
  s->setVolume(0.5f);
  // 0.5 for the source times 0.5 for the one-shot is 0.25, so the channel stands at 32; the plain
  // Play below brings it back to 64.
  s->PlayOneShot(clip, 0.5f);
  EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME / 4) << "a one-shot's scale multiplies the volume";
  s->Play();
  EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME / 2) << "and lasts only for the one-shot";
}

TEST_F(AudioTest, PanReachesTheMixedSound) {
  static MixMeter meter;  // outlives the test body: the audio thread may still call it
  Mix_SetPostMix(&MixMeter::Callback, &meter);
  auto clip = Tone("tone", 1, 0.8);
  AudioSource* s = NewSource("s");
  s->setClip(clip);
  // Looped, so the tone lasts through all four measurements however long they take.
  s->setLoop(true);

  struct Case {
    float pan;
    const char* what;
  };
  for (const Case& c : {Case{-1, "hard left"}, Case{1, "hard right"}, Case{0, "centre"}, Case{-0.5f, "half left"}}) {
    SCOPED_TRACE(c.what);
    s->setPanStereo(c.pan);
    // Only the first case starts the sound. In the later ones the pan changes under a playing
    // channel, so this also checks that a change takes effect at once.
    if (!s->isPlaying()) s->Play();
    ASSERT_TRUE(meter.Measure()) << "the dummy driver mixes";
    double l = static_cast<double>(meter.left), r = static_cast<double>(meter.right);
    // Without this, silence would pass the hard left and hard right cases, which only ask for a
    // zero on one side.
    ASSERT_GT(l + r, 0) << "something was mixed";
    if (c.pan == -1) EXPECT_EQ(r, 0);
    if (c.pan == 1) EXPECT_EQ(l, 0);
    if (c.pan == 0) EXPECT_NEAR(l / r, 1.0, 0.02);
    // Half left keeps the right side at half the left's strength. The sums are of absolute sample
    // values, so their ratio follows the gain directly.
    if (c.pan == -0.5f) EXPECT_NEAR(r / l, 0.5, 0.05);
  }
  Mix_SetPostMix(nullptr, nullptr);
}

TEST_F(AudioTest, WithoutADeviceSourcesPlaySilentlyOnTheRealClock) {
  double now = 100;
  // The clock reads the local variable by reference: time stands still until the test adds to it,
  // and no sleeping is needed.
  Audio::SetClockForTests([&now] { return now; });
  LoseTheDevice();
  // Asserted, not just expected, because the next line reads the first entry.
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_NE(warnings()[0].find("No audio device"), std::string::npos) << warnings()[0];

  auto clip = Tone("tone", 1.5);
  auto blip = Tone("blip", 0.5);
  EXPECT_FALSE(clip->decoded());
  EXPECT_NEAR(clip->length(), 1.5, 1e-3) << "the length comes from the file's header";

  AudioSource* s = NewSource("s");
  AudioSource* other = NewSource("other");
  s->setClip(clip);
  s->Play();
  other->setClip(clip);
  other->Play();
  EXPECT_GE(s->channel(), 0);
  EXPECT_NE(s->channel(), other->channel()) << "channels are handed out as with a device";
  EXPECT_TRUE(s->isPlaying());
  Time::setTimeScale(0);  // sound runs on the real clock, whatever the game's time scale
  // The clip lasts 1.5 s: 0.75 is inside it, and the further 0.8 makes 1.55, past its end, where
  // the position goes back to 0.
  now += 0.75;
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.75, 1e-6);
  now += 0.8;
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0);

  s->PlayOneShot(blip, 0.5f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->clip(), clip);
  now += 0.6;
  EXPECT_FALSE(s->isPlaying());

  s->setLoop(true);
  s->Play();
  // Forty rounds of 1.5 s are 60 s, so the loop should stand about 0.3 s into its next round.
  now += 60.3;
  EXPECT_TRUE(s->isPlaying()) << "a loop plays until stopped";
  EXPECT_NEAR(s->time(), std::fmod(60.3, clip->length()), 1e-3);
  // With no mixer to pass them to, volume and pan changes must still go through without another
  // warning.
  s->setVolume(0.3f);
  s->setPanStereo(1);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(warnings().size(), 1u) << "the game says once that it is silent";
  EXPECT_TRUE(errors().empty());

  // When a device comes back, the same clip decodes on its next play and is heard.
  ASSERT_TRUE(Audio::Init());
  // Looping is turned off for the play that follows; the clip is the one loaded without a device,
  // so its samples have to be read now.
  s->setLoop(false);
  s->Play();
  EXPECT_TRUE(clip->decoded());
  EXPECT_TRUE(Mix_Playing(s->channel()));
}

TEST_F(AudioTest, PlayingBeforeTheDeviceIsOpenedSaysSoOnce) {
  auto clip = Tone("tone", 1);
  // Closed after the clip was loaded and not opened again: unlike a failed Init, nothing has yet
  // warned about the silence, so the first play has to. Two plays and a one-shot share that single
  // warning.
  Audio::Shutdown();
  AudioSource* s = NewSource("s");
  s->setClip(clip);
  s->Play();
  s->PlayOneShot(clip);
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(warnings().size(), 1u);
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenActivatedAndDisablingStops) {
  auto clip = Tone("tone", 2);
  GameObject* go = GameObject::Create("music");
  // Inactive before the component is added, so the source can't start before it has a clip.
  go->SetActive(false);
  auto* s = go->AddComponent<AudioSource>();
  s->setClip(clip);
  EXPECT_FALSE(s->isPlaying());
  go->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  go->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  // The first activation played without this flag being touched, so it is on by default; switched
  // off, activating again stays silent.
  s->setPlayOnAwake(false);
  go->SetActive(true);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, HeaderLengthsAgreeWithTheDecodedSound) {
  const std::string shipped = std::string(BORRAK_SOURCE_DIR) + "/assets/Audio/";
  // Twice the default rate and two channels: a header reading that forgot the channel count would
  // give 1.6 s for this 0.8 s file.
  WriteWav(dir / "stereo.wav", 0.8, 0.3, 44100, 2);
  for (const std::string& file :
       {shipped + "Music/Title.ogg", shipped + "Effect/Fail.wav", (dir / "stereo.wav").string()}) {
    SCOPED_TRACE(file);
    // Each round ends with the device closed, so it is opened again before the decoded half of the
    // comparison.
    ASSERT_TRUE(Audio::Init());
    auto decoded = AudioClip::LoadFile(file);
    EXPECT_TRUE(decoded->decoded());
    // The same file is loaded a second time without a device, which leaves the header as the
    // source of its length. The decoded clip is kept past the shutdown, and its length must still
    // be readable.
    Audio::Shutdown();
    auto header = AudioClip::LoadFile(file);
    EXPECT_FALSE(header->decoded());
    EXPECT_GT(header->length(), 0);
    EXPECT_NEAR(header->length(), decoded->length(), 0.01);
  }
}

struct BadFile {
  const char* what;
  // A std::string, since the contents include zero bytes that would end a C string early.
  std::string bytes;
  const char* message;
};

TEST_F(AudioTest, ABadSoundFileIsAClearErrorWithOrWithoutADevice) {
  // The explicit length keeps the zero bytes; without it the string would stop at the first one.
  // The pieces below are given their lengths for the same reason.
  std::string riff = std::string("RIFF\x24\0\0\0WAVE", 12);
  const BadFile cases[] = {
      {"text", "hello, this is not a sound", "not a WAV or OGG sound"},
      {"empty", "", "not a WAV or OGG sound"},
      {"no format block", riff + std::string("data\x04\0\0\0\0\0\0\0", 12), "no usable format block"},
      {"cut-short format block", riff + std::string("fmt \x10\0\0\0\x01\0", 10), "format block is cut short"},
      {"no data", riff + std::string("fmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0", 24),
       "no sound data"},
      // A well-formed header whose data block claims 4 GB: the decoder would make room for all of it.
      {"a 4 GB data block claimed",
       riff + std::string("fmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0", 24) +
           std::string("data\xf0\xff\xff\xff\0\0\0\0", 12),
       "more than a clip may have (64 MB)"},
  };
  // The pass with the device comes first because the shutdown is not undone. Both passes expect
  // the same messages, so a bad file is reported alike whether or not its sound could be decoded.
  for (bool device : {true, false}) {
    if (!device) Audio::Shutdown();
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (device ? " (device open)" : " (no device)"));
      fs::path p = dir / "bad.wav";
      // Each case replaces the same file, closed again before the load. LoadFile is called
      // directly, not through Resources, whose cache would return the first result for the path.
      std::ofstream(p, std::ios::binary) << c.bytes;
      try {
        AudioClip::LoadFile(p.string());
        // Reached only if nothing was thrown; an exception of another type isn't caught here and
        // fails the test too.
        ADD_FAILURE() << "loaded";
      } catch (const LoadError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find(p.string()), std::string::npos) << m;
        EXPECT_NE(m.find(c.message), std::string::npos) << m;
      }
    }
  }
  EXPECT_THROW(AudioClip::LoadFile((dir / "missing.wav").string()), LoadError);
}

TEST_F(AudioTest, ClipsLoadThroughResourcesAndSourcesFromFields) {
  const RunSettings saved = RunSettings::Get();
  RunSettings settings = saved;
  settings.assetsDir = dir.str();
  RunSettings::Set(settings);
  // Clips cached from the usual assets folder must not answer for paths that now mean the
  // temporary one. The cache is emptied again at the end, before the old settings return.
  Resources::ClearCache();
  fs::create_directories(dir / "Audio");
  WriteWav(dir / "Audio" / "Hit.wav", 0.5, 0.5);
  std::ofstream(dir / "Audio" / "Broken.wav") << "not a sound";

  auto hit = Resources::Load<AudioClip>("Audio/Hit");
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->name(), "Hit");
  EXPECT_EQ(Resources::Load<AudioClip>("Audio/Hit"), hit) << "one shared clip per path";
  // A sound missing or broken is silence, said once with its path: no template is refused for it.
  for (const char* path : {"Audio/Missing", "Audio/Broken"}) {
    SCOPED_TRACE(path);
    auto silent = Resources::Load<AudioClip>(path);
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->length(), 0);
    EXPECT_EQ(silent->chunk(), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>(path), silent) << "one shared clip per path";
  }
  // Four loads of two bad paths give two errors, so the silent clip is cached as well. The errors
  // come in loading order: the missing sound is named without an extension, the broken one by its
  // real file.
  ASSERT_EQ(errors().size(), 2u);
  EXPECT_NE(errors()[0].find((dir / "Audio" / "Missing").string()), std::string::npos) << errors()[0];
  EXPECT_NE(errors()[1].find((dir / "Audio" / "Broken.wav").string()), std::string::npos) << errors()[1];
  EXPECT_NE(errors()[1].find("plays as silence"), std::string::npos) << errors()[1];

  // A source made by class name, its fields read as from a template.
  GameObject* go = GameObject::Create("voice");
  // Kept inactive until the fields are read, because playOnAwake would otherwise find no clip to
  // start.
  go->SetActive(false);
  // The cast gives null if the registry made some other class, and the assertion below stops the
  // test before it is used.
  auto* s = dynamic_cast<AudioSource*>(ClassRegistry::AddComponent(*go, "AudioSource"));
  ASSERT_NE(s, nullptr);
  FieldContext ctx;
  ctx.file = "test";
  JsonFieldReader::Apply(*s, json::parse(R"({"clip": "Audio/Hit", "volume": 0.5, "panStereo": -0.25, "pitch": 1,
                                         "loop": true, "playOnAwake": true, "mute": false})"),
                         ctx);
  // The field holds only a path, yet yields the very clip loaded above, so fields go through the
  // same cache.
  EXPECT_EQ(s->clip(), hit);
  EXPECT_EQ(s->volume(), 0.5f);
  EXPECT_EQ(s->panStereo(), -0.25f);
  EXPECT_TRUE(s->loop());
  go->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(Mix_Volume(s->channel(), -1), MIX_MAX_VOLUME / 2);

  Resources::ClearCache();
  RunSettings::Set(saved);
}

}  // namespace
