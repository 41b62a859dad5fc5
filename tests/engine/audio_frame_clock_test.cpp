// Sound under --headless, and in a window with --fixed-frames, follows the frame clock: frames of
// 1/60 s stepped as fast as the machine goes (or slower), a source's clip ends after its length in
// frame time, with or without a device, whatever the wall clock did meanwhile.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunSettings.h"
#include "engine/core/Time.h"
#include "engine_fixture.h"
#include "wav.h"

namespace {

using namespace engine;

// The two runs that step fixed frames: headless, and a window with --fixed-frames.
struct Clocked {
  const char* name;
  bool headless, fixedFrames;
};
void PrintTo(const Clocked& c, std::ostream* os) { *os << c.name; }

class AudioFrameClockTest : public testsupport::EngineTest, public ::testing::WithParamInterface<Clocked> {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // never a real device from the tests
    EngineTest::SetUp();
    AppOptions o = Application::options();
    o.headless = GetParam().headless;
    o.fixedFrames = GetParam().fixedFrames;
    Application::SetOptions(o);
    UseTempAssets();
    ASSERT_TRUE(RunSettings::OnFrameClock());
    WriteAsset("Half.wav", testsupport::PcmWav(0.5, 0.5));
  }
  void TearDown() override {
    EngineTest::TearDown();  // destroys the sources, restores the real clock
    Audio::Shutdown();
  }
  AudioSource* Playing(bool loop = false) {
    auto clip = AudioClip::LoadFile(tempAssets + "/Half.wav");
    EXPECT_NEAR(clip->length(), 0.5, 1e-6);
    auto* s = GameObject::Create("voice")->AddComponent<AudioSource>();
    s->setClip(clip);
    s->setLoop(loop);
    s->Play();
    return s;
  }
};

TEST_P(AudioFrameClockTest, ASilentHalfSecondClipPlaysForThirtyFramesWhateverTheWallClockDid) {
  // The wall clock races ahead: a minute passes between any two looks at it.
  double wall = 0;
  Audio::SetClockForTests([&wall] { return wall += 60; });
  ASSERT_FALSE(Audio::isOpen());
  AudioSource* s = Playing();
  AudioSource* loop = Playing(true);
  Time::setTimeScale(0);  // sound does not stop with the game's time
  Frames(29);
  EXPECT_TRUE(s->isPlaying()) << "29 frames are 0.483 s";
  EXPECT_NEAR(s->time(), 29.0 / 60, 1e-4);
  Frames(2);
  EXPECT_FALSE(s->isPlaying()) << "31 frames are 0.517 s";
  EXPECT_EQ(s->time(), 0);
  EXPECT_TRUE(loop->isPlaying()) << "a loop plays until stopped";
}

TEST_P(AudioFrameClockTest, AHeardClipEndsOnTheFrameClockTooNotWhenTheDeviceHasPlayedIt) {
  ASSERT_TRUE(Audio::Init()) << "the dummy audio driver should open";
  AudioSource* fast = Playing();
  ASSERT_TRUE(Mix_Playing(fast->channel())) << "the device plays it";
  Frames(31);  // far quicker than half a second of wall time
  EXPECT_FALSE(fast->isPlaying()) << "ended by the frame clock, though the mixer may still be playing it";

  AudioSource* slow = Playing();
  Frames(29);
  std::this_thread::sleep_for(std::chrono::milliseconds(650));  // the device has played it all
  EXPECT_TRUE(slow->isPlaying()) << "29 frames are not half a second, however long they took";
  Frames(2);
  EXPECT_FALSE(slow->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(FixedFrames, AudioFrameClockTest,
                         ::testing::Values(Clocked{"Headless", true, false}, Clocked{"FixedFramesWindow", false, true}),
                         [](const ::testing::TestParamInfo<Clocked>& i) { return std::string(i.param.name); });

TEST(AudioClock, AWindowWithoutFixedFramesKeepsTheRealClock) {
  RunSettings saved = RunSettings::Get(), windowed = saved;
  windowed.headless = windowed.fixedFrames = false;
  RunSettings::Set(windowed);
  EXPECT_FALSE(Audio::onFrameClock());
  windowed.fixedFrames = true;
  RunSettings::Set(windowed);
  EXPECT_TRUE(Audio::onFrameClock());
  RunSettings::Set(saved);
}

}  // namespace
