// The sound player: its sixteen channels, the duplicate guard on game time, channel stealing,
// clip lists and the player's volumes. Sources play silently (no audio device) so that whether a
// channel is still playing follows a clock the test moves by hand.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Audio/Constant/AudioVolumeConstant.h"
#include "Scripts/Audio/Constant/VolumeConstant.h"
#include "Scripts/Audio/Manager/AudioManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game_fixture.h"
#include "wav.h"

namespace {

using Audio::Constant::AudioVolumeConstant;
using Audio::Manager::AudioManager;
using Clip = AudioManager::Clip;

using testsupport::SilentWav;

// Two clocks matter here and a test can part them. The manager's duplicate guard reads game time,
// which moves through Frames, while isPlaying on a source follows soundClock, which only Advance
// moves. Calls to the manager take effect at once, so most tests play, advance and look at the
// channels with no extra frame in between.
class AudioManagerTest : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Audio::Shutdown();  // silent playback: isPlaying follows the clock below
    // The lambda reads a member of this fixture, so it must not stay installed once the fixture is
    // gone; TearDown takes it out again.
    engine::Audio::SetClockForTests([this] { return soundClock; });
    UseTempAssets();
    WriteAsset("Audio/Long.wav", SilentWav(1.0));
    WriteAsset("Audio/Short.wav", SilentWav(0.25));

    auto* musicObj = engine::GameObject::Create("Music");
    // Music and speech get an object of their own. On the manager's object they would be counted
    // among its channels, which the first test expects to be exactly sixteen.
    music = musicObj->AddComponent<engine::AudioSource>();
    say = musicObj->AddComponent<engine::AudioSource>();
    music->setPlayOnAwake(false);
    say->setPlayOnAwake(false);

    // The channels exist as soon as the component is added, but the volumes are applied only
    // before the first frame. That leaves time to set the two source fields below after
    // AddComponent.
    manager = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    manager->backgroundMusicAudioSource = music;
    manager->borrakSayAudioSource = say;
  }
  void TearDown() override {
    // The clock goes first, while soundClock still exists, and only then is the rest taken down.
    engine::Audio::SetClockForTests(nullptr);
    GameTest::TearDown();
  }

  // A clip of its own (a fresh object each time, so clips compare unequal).
  Clip NewClip(bool longOne = true) {
    return engine::AudioClip::LoadFile(tempAssets + (longOne ? "/Audio/Long.wav" : "/Audio/Short.wav"));
  }
  // These are all long clips. With 1 s of sound, a one-shot is still playing after the fractions
  // of a second most tests move, so a channel falls idle only when a test stops it.
  std::vector<Clip> NewClips(int n) {
    std::vector<Clip> clips;
    for (int i = 0; i < n; ++i) clips.push_back(NewClip());
    return clips;
  }
  // One frame of `seconds`: game time moves by seconds x the time scale, sound by seconds.
  void Advance(double seconds) {
    // The frame runs before the sound clock moves, so code inside it still sees the old sound
    // time. With a time scale of 0, Advance(0.1) leaves game time alone and still plays 0.1 s of
    // sound.
    Frames(1, seconds);
    soundClock += seconds;
  }
  engine::AudioSource* Ch(int i) const { return manager->GetChannelSource(i); }
  int PlayingCount() const {
    int n = 0;
    for (int i = 0; i < AudioManager::AUDIO_CHANNEL_NUM; ++i) n += Ch(i)->isPlaying() ? 1 : 0;
    return n;
  }
  // Compares clip objects, not file contents: two loads of the same file count as different. The
  // isPlaying check is needed because the clip alone does not tell whether it is being heard.
  bool PlayingAnywhere(const Clip& c) const {
    for (int i = 0; i < AudioManager::AUDIO_CHANNEL_NUM; ++i)
      if (Ch(i)->isPlaying() && Ch(i)->clip() == c) return true;
    return false;
  }

  double soundClock = 0;
  AudioManager* manager = nullptr;
  engine::AudioSource* music = nullptr;
  engine::AudioSource* say = nullptr;
};

TEST_F(AudioManagerTest, MakesSixteenChannelsOfItsOwnAndIsTheInstance) {
  EXPECT_EQ(AudioManager::Instance.get(), manager);
  auto sources = manager->gameObject()->GetComponents<engine::AudioSource>();
  ASSERT_EQ(sources.size(), 16u);
  // The set shows that the sixteen indexes lead to sixteen sources, none of them handed out twice.
  std::set<engine::AudioSource*> distinct;
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(Ch(i)->gameObject(), manager->gameObject());
    EXPECT_EQ(manager->GetKeyOnTime(i), 0);
    distinct.insert(Ch(i));
  }
  EXPECT_EQ(distinct.size(), 16u);
  EXPECT_EQ(Ch(-1), nullptr);
  EXPECT_EQ(Ch(16), nullptr);

  auto* later = engine::GameObject::Create("Later")->AddComponent<AudioManager>();
  EXPECT_EQ(AudioManager::Instance.get(), later) << "the one created last wins";

  EXPECT_TRUE(engine::ClassRegistry::Has("Audio.Manager.AudioManager"));
}

TEST_F(AudioManagerTest, SeventeenClipsInOneFrameStealChannelZero) {
  // Moving off zero gives the started channels a key-on time of 0.5, unlike the 0 of a channel
  // that was never used. All sixteen then tie, and only the index can decide.
  Advance(0.5);
  auto clips = NewClips(17);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(manager->PlayOneShot(clips[i]), i);
  EXPECT_EQ(manager->PlayOneShot(clips[16]), 0) << "all started together: the lowest index is stolen";
  EXPECT_EQ(Ch(0)->clip(), clips[16]);
  EXPECT_TRUE(Ch(0)->isPlaying());
  EXPECT_FALSE(PlayingAnywhere(clips[0])) << "the stolen clip is cut off";
  for (int i = 1; i < 16; ++i) EXPECT_EQ(Ch(i)->clip(), clips[i]);
  EXPECT_EQ(PlayingCount(), 16);
}

TEST_F(AudioManagerTest, StealsTheOldestOneShotNeverALoop) {
  auto clips = NewClips(18);
  // Starts are 0 for channel 0 (the loop), 0.125 for channel 1 and 0.25 for channels 2 to 15. At
  // 0.375 the first steal takes channel 1 and renews its key-on time, so the next one finds 0.25
  // as the oldest and takes channel 2.
  EXPECT_EQ(manager->PlayLoop(clips[0], 0.5f, 0), 0);  // the oldest of all, but looping
  Advance(0.125);
  EXPECT_EQ(manager->PlayOneShot(clips[1]), 1);
  Advance(0.125);
  for (int i = 2; i < 16; ++i) EXPECT_EQ(manager->PlayOneShot(clips[i]), i);
  Advance(0.125);

  EXPECT_EQ(manager->PlayOneShot(clips[16]), 1) << "the one-shot that started longest ago";
  EXPECT_EQ(manager->PlayOneShot(clips[17]), 2) << "then the lowest of those that started together";
  // Steps of an eighth of a second are exact in binary, which is why this can be compared without
  // a tolerance.
  EXPECT_EQ(manager->GetKeyOnTime(1), 0.375);
  EXPECT_EQ(Ch(0)->clip(), clips[0]);
  EXPECT_TRUE(Ch(0)->isPlaying());
  EXPECT_TRUE(Ch(0)->loop());
}

TEST_F(AudioManagerTest, AnIdleChannelIsTakenBeforeAnyIsStolen) {
  auto clips = NewClips(17);
  for (int i = 0; i < 16; ++i) manager->PlayOneShot(clips[i]);
  Advance(0.25);
  // A steal would have picked channel 0, since all sixteen started together. Getting 9 back, with
  // the first clip still sounding, shows that the search for an idle channel comes first.
  manager->Stop(9);
  EXPECT_EQ(manager->PlayOneShot(clips[16]), 9);
  EXPECT_TRUE(PlayingAnywhere(clips[0]));
}

// Game time is kept in double; the starts below are those where start + 0.03 - 0.03 gives the
// start back exactly, so "exactly 0.03 s later" is what the guard compares.
TEST_F(AudioManagerTest, TheSameClipIsRefusedForThirtyMillisecondsOfGameTime) {
  // start is the game time of the first play, gap the game time until the second, and played
  // whether that second one is accepted.
  struct Case {
    double start;
    double gap;
    bool played;
  };
  // The limit itself is still refused: from a start of 0 a gap of 0.03 fails and 0.031 passes. The
  // later starts show that it is the distance between the two plays that counts, not the time of
  // day.
  const Case cases[] = {
      {0.0, 0.0, false},  {0.0, 0.01, false},  {0.0, 0.03, false},  {0.0, 0.031, true},
      {1.0, 0.03, false}, {1.0, 0.0301, true}, {0.25, 0.03, false}, {0.25, 0.5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("start " + std::to_string(c.start) + ", gap " + std::to_string(c.gap));
    // Checks the table itself. A new start value that rounds badly fails here and not as a
    // puzzling result of the guard.
    ASSERT_EQ(c.start + 0.03 - 0.03, c.start);
    // Without this, copies from the previous case would still hold channels 0 and 1, and the
    // indexes expected below would shift. Resetting game time does not end them, because sound
    // runs on its own clock.
    manager->StopAll();
    engine::Time::Reset();
    if (c.start > 0) Advance(c.start);
    ASSERT_EQ(engine::Time::timeAsDouble(), c.start);

    Clip clip = NewClip();
    ASSERT_EQ(manager->PlayOneShot(clip), 0);
    EXPECT_EQ(manager->GetKeyOnTime(0), c.start);
    // A gap of 0 means the same instant, so no frame is run at all.
    if (c.gap > 0) Advance(c.gap);
    int second = manager->PlayOneShot(clip);
    if (c.played) {
      EXPECT_EQ(second, 1) << "a second copy on another channel";
      EXPECT_TRUE(Ch(0)->isPlaying());
      EXPECT_TRUE(Ch(1)->isPlaying());
    } else {
      EXPECT_EQ(second, -1);
      EXPECT_EQ(PlayingCount(), 1);
    }
    // The new clip takes the next idle channel: 2 if the second copy got channel 1, otherwise 1.
    EXPECT_EQ(manager->PlayOneShot(NewClip()), c.played ? 2 : 1) << "another clip is never held back";
  }
}

TEST_F(AudioManagerTest, ALoopingCopyAlsoHoldsTheSameClipBack) {
  Clip clip = NewClip();
  ASSERT_EQ(manager->PlayLoop(clip, 1, 0), 0);
  EXPECT_EQ(manager->PlayOneShot(clip), -1);
  // Half a second is far past the limit, so the one-shot is let through. It lands on channel 1
  // because the loop still holds channel 0.
  Advance(0.5);
  EXPECT_EQ(manager->PlayOneShot(clip), 1);
}

TEST_F(AudioManagerTest, WhileGameTimeStandsStillAPlayingClipCannotRestartUntilItEnds) {
  Advance(0.5);
  Clip clip = NewClip(false);  // 0.25 s
  ASSERT_EQ(manager->PlayOneShot(clip), 0);
  // Game time now stays at 0.5, so the distance to the key-on time remains 0 however long the
  // sound runs.
  engine::Time::setTimeScale(0);
  Advance(0.1);
  Advance(0.1);
  EXPECT_EQ(manager->PlayOneShot(clip), -1) << "0.2 s of sound, no game time";
  // Sound reaches 0.3 s, past the clip's 0.25 s. Game time still says that no time has passed, so
  // accepting the clip below shows that the guard looks only at channels that are playing.
  Advance(0.1);
  ASSERT_FALSE(Ch(0)->isPlaying());
  EXPECT_EQ(manager->PlayOneShot(clip), 0) << "once it has ended it starts again, on the idle channel";
}

TEST_F(AudioManagerTest, WithEveryChannelLoopingNothingPlaysAndNothingStops) {
  auto clips = NewClips(17);
  for (int i = 0; i < 16; ++i) ASSERT_EQ(manager->PlayLoop(clips[i], 0.5f, 0), i);
  // Twice the length of a clip, which shows that the loops go round. It is also far beyond the
  // duplicate limit, so the refusals below come from having no channel to give.
  Advance(2.0);
  EXPECT_EQ(manager->PlayLoop(clips[16], 0.5f, 0), -1);
  EXPECT_EQ(manager->PlayOneShot(clips[16]), -1);
  EXPECT_EQ(manager->PlayOneShot(clips), -1);
  EXPECT_EQ(PlayingCount(), 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Ch(i)->clip(), clips[i]);

  EXPECT_EQ(manager->PlayLoop(nullptr, 0.5f, 0), -1);
  EXPECT_EQ(manager->PlayOneShot(Clip()), -1);
}

TEST_F(AudioManagerTest, StopIgnoresIdsOutsideTheChannels) {
  auto clips = NewClips(16);
  for (int i = 0; i < 16; ++i) manager->PlayOneShot(clips[i]);
  // Covers the first id on either side of the range, some further out and both ends of int. Only 0
  // to 15 may reach a channel.
  for (int id : {-1, 16, 17, 1000, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(id);
    manager->Stop(id);
    EXPECT_EQ(PlayingCount(), 16);
  }
  manager->Stop(3);
  EXPECT_FALSE(Ch(3)->isPlaying());
  EXPECT_EQ(PlayingCount(), 15);
  manager->StopAll();
  EXPECT_EQ(PlayingCount(), 0);
}

TEST_F(AudioManagerTest, AListPlaysOneOfItsClipsEachInTurnReachable) {
  // The type is spelled out so that the list overload is called and not the one for a single clip.
  EXPECT_EQ(manager->PlayOneShot(std::vector<Clip>{}), -1);
  EXPECT_EQ(manager->PlayOneShot(std::vector<Clip>{nullptr}), -1) << "a null clip in a list plays nothing";
  EXPECT_EQ(PlayingCount(), 0);

  auto list = NewClips(3);
  std::set<engine::AudioClip*> picked;
  // With an even draw, the chance that 60 rounds miss one of the three clips is about 3 x
  // (2/3)^60, less than one in ten billion.
  for (int round = 0; round < 60; ++round) {
    // Game time stands still in this loop, so a clip drawn twice would be refused by the duplicate
    // guard if its earlier copy were still playing. Stopping everything also makes channel 0 the
    // expected answer each time.
    manager->StopAll();
    int ch = manager->PlayOneShot(list, -1, 0, 1);
    ASSERT_EQ(ch, 0);
    engine::AudioClip* played = Ch(0)->clip().get();
    ASSERT_TRUE(played == list[0].get() || played == list[1].get() || played == list[2].get());
    picked.insert(played);
  }
  EXPECT_EQ(picked.size(), 3u) << "every clip of the list, the last one too, can be drawn";
}

TEST_F(AudioManagerTest, VolumesReachTheSources) {
  // Two classes hold volumes under the same names. The player uses AudioVolumeConstant: music
  // comes out at 0.2 further down, not at the 0.3 of VolumeConstant. The defaults are checked
  // first because this test overwrites some of them later.
  EXPECT_FLOAT_EQ(AudioVolumeConstant::musicVolume, 0.2f);
  EXPECT_FLOAT_EQ(AudioVolumeConstant::effectVolume, 0.2f);
  EXPECT_FLOAT_EQ(AudioVolumeConstant::sayVolume, 0.8f);
  EXPECT_FLOAT_EQ(Audio::Constant::VolumeConstant::musicVolume, 0.3f);
  EXPECT_FLOAT_EQ(Audio::Constant::VolumeConstant::effectVolume, 0.8f);
  EXPECT_FLOAT_EQ(Audio::Constant::VolumeConstant::sayVolume, 0.8f);

  EXPECT_FLOAT_EQ(music->volume(), 1.0f);
  Advance(1.0 / 60);  // before its first frame the player applies the volumes
  EXPECT_FLOAT_EQ(music->volume(), 0.2f);
  EXPECT_FLOAT_EQ(say->volume(), 0.8f);

  int first = manager->PlayOneShot(NewClip());
  EXPECT_FLOAT_EQ(Ch(first)->volume(), 0.2f) << "volume -1 is the effect volume";
  int loud = manager->PlayOneShot(NewClip(), 0.5f, -0.25f, 1.5f);
  EXPECT_FLOAT_EQ(Ch(loud)->volume(), 0.5f);
  EXPECT_FLOAT_EQ(Ch(loud)->panStereo(), -0.25f);
  EXPECT_FLOAT_EQ(Ch(loud)->pitch(), 1.5f);
  EXPECT_FALSE(Ch(loud)->loop());

  // The menu writes the volumes, then asks for them to be applied.
  AudioVolumeConstant::musicVolume = 0.6f;
  AudioVolumeConstant::sayVolume = 0.1f;
  AudioVolumeConstant::effectVolume = 0.9f;
  // Writing the static reaches no source by itself; the old volume stands until UpdateVolume is
  // called.
  EXPECT_FLOAT_EQ(music->volume(), 0.2f);
  manager->UpdateVolume();
  EXPECT_FLOAT_EQ(music->volume(), 0.6f);
  EXPECT_FLOAT_EQ(say->volume(), 0.1f);
  EXPECT_FLOAT_EQ(Ch(first)->volume(), 0.2f) << "an effect already playing keeps its volume";
  int later = manager->PlayOneShot(NewClip());
  EXPECT_FLOAT_EQ(Ch(later)->volume(), 0.9f) << "effects started afterwards take the new one";

  manager->backgroundMusicAudioSource = nullptr;
  manager->borrakSayAudioSource = nullptr;
  AudioVolumeConstant::musicVolume = 0.3f;
  manager->UpdateVolume();  // with neither source set there is nothing to change
  // The source is still at 0.6 and not at the 0.3 just written, because the player no longer
  // points to it.
  EXPECT_FLOAT_EQ(music->volume(), 0.6f);
}

}  // namespace
