// The menu: it pauses the game at once, resumes only when its closing transition has ended (on
// real time, while the game clock stands still), whoever closes it; its sliders write the volumes.
#include "Scripts/Audio/Constant/AudioVolumeConstant.h"
#include "Scripts/Audio/Manager/AudioManager.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Vimo/Entity/UI/GameMainBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/GameMenuBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/TitleBoxEntity.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game_fixture.h"
#include "vimo_fixture.h"

namespace {

using namespace vimotest;
using Audio::Constant::AudioVolumeConstant;
using engine::Time;
using Vimo::VimoConstant;
using Vimo::VimoManager;

// Sets up what the menu acts on: a game manager to pause, an audio manager with its two sources
// for the sliders, and the title shown beneath. The tests open and close the menu in different
// ways and step frame by frame, checking on which side of the closing transition's end the game
// resumes.
class VimoMenuTest : public testsupport::GameTest {
 protected:
  // Seconds in one frame of Steps(), used to turn a transition's length into a number of frames.
  static constexpr double kDt = 1.0 / 60.0;

  void SetUp() override {
    GameTest::SetUp();
    UseTables({});  // the game manager's start reads the area table
    LoadShippedPackage();
    game = engine::GameObject::Create("GameManager")->AddComponent<Game::GameManager>();
    auto* audioObj = engine::GameObject::Create("AudioManager");
    auto* music = engine::GameObject::Create("Music");
    music->transform()->SetParent(audioObj->transform());
    musicSource = music->AddComponent<engine::AudioSource>();
    auto* say = engine::GameObject::Create("Say");
    say->transform()->SetParent(audioObj->transform());
    saySource = say->AddComponent<engine::AudioSource>();
    // No scene file links the sources here, so they are handed to the manager directly, before
    // Steps(1) runs the first frame.
    audio = audioObj->AddComponent<Audio::Manager::AudioManager>();
    audio->backgroundMusicAudioSource = musicSource;
    audio->borrakSayAudioSource = saySource;
    Vimo::VimoInitController::InitUI();
    Steps(1);
    VimoConstant::titleBox->Open();
  }
  void TearDown() override {
    GameTest::TearDown();
    UIPackage::RemoveAllPackages();
  }

  // Read from the package, so the tests keep fitting when the transition's length is changed
  // there.
  float Duration() const { return ScreenComponent("GameMenuBox")->GetTransition("t0")->duration(); }
  // Both marks of a pause must agree, the time scale and the manager's flag. When one is set
  // without the other, neither Paused() nor Resumed() holds, and a test for either fails.
  bool Paused() const { return Time::timeScale() == 0 && game->paused; }
  bool Resumed() const { return Time::timeScale() == 1 && !game->paused; }
  // Frames of real time just short of the closing transition, then just past its end.
  void RunJustShortOfTheTransition() { Steps(static_cast<int>(Duration() / kDt) - 2); }
  void RunPastTheTransition() { Steps(4); }

  engine::Ref<Game::GameManager> game;
  engine::Ref<Audio::Manager::AudioManager> audio;
  engine::Ref<engine::AudioSource> musicSource, saySource;
};

TEST_F(VimoMenuTest, OpenPausesAtOnceAndBackResumesOnlyWhenTheClosingTransitionHasEnded) {
  Click(ScreenChild("TitleBox", "option"));
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(Shown("GameMenuBox"));
  EXPECT_TRUE(Shown("TitleBox")) << "the menu opens over the title";
  Steps(30);
  EXPECT_TRUE(Paused()) << "the menu stays until it is closed";

  Click(ScreenChild("GameMenuBox", "back"));
  // The game time at the press. It must read the same when the transition is nearly over: a
  // transition on game time would stand still during the pause and never reach the end that
  // resumes the game.
  const double pressedAtGameTime = Time::timeAsDouble();
  RunJustShortOfTheTransition();
  EXPECT_TRUE(Paused()) << "still closing";
  EXPECT_TRUE(Shown("GameMenuBox"));
  EXPECT_EQ(Time::timeAsDouble(), pressedAtGameTime) << "the game clock stood still";
  RunPastTheTransition();
  EXPECT_TRUE(Resumed());
  EXPECT_FALSE(Shown("GameMenuBox"));
  EXPECT_TRUE(Shown("TitleBox")) << "closing the menu leaves the title shown";
}

TEST_F(VimoMenuTest, EveryCloseAllEndsWithTheGameRunningEvenWithTheMenuHidden) {
  // A time stop from elsewhere in the game (the time-stopping prop) is ended too.
  Time::setTimeScale(0);
  // The pause is set by hand and the menu was never opened. CloseAll() must still run the hidden
  // menu's closing transition, because the resume hangs on its end.
  game->paused = true;
  VimoManager::CloseAll();
  RunJustShortOfTheTransition();
  EXPECT_EQ(Time::timeScale(), 0);
  RunPastTheTransition();
  EXPECT_TRUE(Resumed());
  EXPECT_FALSE(Shown("GameMenuBox"));
}

TEST_F(VimoMenuTest, AMenuReopenedWhileClosingStaysPausedUntilItsNextCloseHasEnded) {
  VimoConstant::gameMenuBox->Open();
  Steps(30);
  VimoConstant::gameMenuBox->Close();
  // Five frames in, the close is under way but not finished when the menu is opened again.
  Steps(5);
  VimoConstant::gameMenuBox->Open();
  // Runs well beyond the point where the interrupted close would have ended, so a resume left over
  // from it would show.
  Steps(60);
  EXPECT_TRUE(Paused()) << "the interrupted close must not resume the game";
  EXPECT_TRUE(Shown("GameMenuBox"));

  VimoConstant::gameMenuBox->Close();
  RunJustShortOfTheTransition();
  EXPECT_TRUE(Paused());
  RunPastTheTransition();
  EXPECT_TRUE(Resumed());
  EXPECT_FALSE(Shown("GameMenuBox"));
}

TEST_F(VimoMenuTest, ASecondCloseWhileClosingResumesOnceAtTheEndOfTheLastOne) {
  VimoConstant::gameMenuBox->Open();
  VimoConstant::gameMenuBox->Close();
  Steps(5);
  // Closes again five frames into the first close. The next run is counted from here, so with a
  // length of 0.51 s it stops at frame 33 of the first close, already past its end at 30.6; still
  // being paused shows that the first close no longer resumes the game.
  VimoManager::CloseAll();
  RunJustShortOfTheTransition();
  EXPECT_TRUE(Paused()) << "the restarted close runs its full length";
  RunPastTheTransition();
  EXPECT_TRUE(Resumed());
}

TEST_F(VimoMenuTest, ToTitleClosesEverythingLoadsTheTitleAtOnceAndTheTitleSceneRuns) {
  SceneLoads loads;
  // The watched load builds the one object the checks need from the title scene, its game manager.
  loads.Watch("Title", [] { engine::GameObject::Create("GameManager")->AddComponent<Game::GameManager>(); });
  // Puts the screens as they are in a level, the display shown and the title hidden, before the
  // menu opens over them.
  VimoConstant::titleBox->Close();
  VimoConstant::gameMainBox->Open();
  VimoConstant::gameMenuBox->Open();
  Steps(30);
  Click(ScreenChild("GameMenuBox", "toTitle"));
  EXPECT_EQ(loads["Title"], 1) << "loaded at the end of the frame of the click";
  EXPECT_FALSE(Shown("GameMainBox"));
  EXPECT_TRUE(Shown("GameMenuBox")) << "its closing transition goes on over the load";
  // The load does not cut the closing transition short, so its full length has to run before the
  // game counts as resumed.
  Steps(static_cast<int>(Duration() / kDt) + 4);
  EXPECT_FALSE(Shown("GameMenuBox"));
  EXPECT_EQ(Time::timeScale(), 1);
  // Checked first, because the lines below read through Instance. The resume must reach the
  // manager that is current when the transition ends, not the one that was paused.
  ASSERT_TRUE(Game::GameManager::Instance);
  EXPECT_NE(Game::GameManager::Instance.get(), game.get()) << "the title scene's own game manager";
  EXPECT_FALSE(Game::GameManager::Instance->paused);
}

// Pairs a slider's child name with the volume it must write. The pointer is to the static volume
// itself, so each check reads its present value.
struct SliderCase {
  const char* slider;
  float* volume;
};

TEST_F(VimoMenuTest, SlidersWriteTheirVolumesAndUpdateTheSources) {
  const SliderCase cases[] = {{"music", &AudioVolumeConstant::musicVolume},
                              {"effect", &AudioVolumeConstant::effectVolume},
                              {"say", &AudioVolumeConstant::sayVolume}};
  VimoConstant::gameMenuBox->Open();
  Steps(30);
  for (const auto& c : cases) {
    auto slider = ScreenChild("GameMenuBox", c.slider)->asSlider();
    ASSERT_TRUE(slider);
    EXPECT_FLOAT_EQ(slider->min(), 0);
    EXPECT_FLOAT_EQ(slider->max(), 1);
    EXPECT_FLOAT_EQ(slider->value(), *c.volume) << c.slider << " starts at its volume";
    // A press a quarter of the way along the track (the package's "track" lies under the bar's
    // full length).
    auto track = slider->GetChild("track");
    // The point goes from the track's own coordinates to the root's and then to the screen's.
    // RootToScreen counts y from the top and ClickAt from the bottom, hence the flip below: on a
    // screen 720 high, y = 100 becomes 620.
    engine::Vector2 root = track->LocalToRoot({track->width() * 0.25f, track->height() / 2});
    engine::Vector2 px = UIRoot::Instance().RootToScreen(root);
    ClickAt({px.x, static_cast<float>(UIRoot::Instance().screenHeight()) - px.y});
    // The range is 0 to 1, so a quarter of the track is 0.25; the tolerance covers a press that
    // does not fall exactly on that point.
    EXPECT_NEAR(*c.volume, 0.25f, 0.01f) << c.slider;
    EXPECT_FLOAT_EQ(slider->value(), *c.volume) << c.slider;
  }
  // No frames are stepped after the last press, so the sources must have been updated by the
  // slider's own change.
  EXPECT_FLOAT_EQ(musicSource->volume(), AudioVolumeConstant::musicVolume) << "music follows at once";
  EXPECT_FLOAT_EQ(saySource->volume(), AudioVolumeConstant::sayVolume) << "speech follows at once";
}

TEST_F(VimoMenuTest, ASliderSetByCodeChangesNoVolume) {
  const float music = AudioVolumeConstant::musicVolume, effect = AudioVolumeConstant::effectVolume,
              say = AudioVolumeConstant::sayVolume;
  // SetValue moves the slider without a press. The volumes follow the player's input alone, so
  // filling in a slider's position cannot write back to them.
  for (const char* name : {"music", "effect", "say"}) ScreenChild("GameMenuBox", name)->asSlider()->SetValue(0.9f);
  EXPECT_EQ(AudioVolumeConstant::musicVolume, music);
  EXPECT_EQ(AudioVolumeConstant::effectVolume, effect);
  EXPECT_EQ(AudioVolumeConstant::sayVolume, say);
}

TEST_F(VimoMenuTest, ASliderMovedWithoutAnAudioManagerStillWritesItsVolume) {
  // The manager is gone after the next frames, so the slider's handler finds a null Instance. It
  // must still write the volume and skip the update of the sources.
  engine::Destroy(audio->gameObject());
  VimoConstant::gameMenuBox->Open();
  Steps(30);
  ASSERT_FALSE(Audio::Manager::AudioManager::Instance);
  auto track = ScreenChild("GameMenuBox", "effect")->asCom()->GetChild("track");
  // x = 0 is the left end of the track, which stands for volume 0.
  engine::Vector2 px = UIRoot::Instance().RootToScreen(track->LocalToRoot({0, track->height() / 2}));
  ClickAt({px.x, static_cast<float>(UIRoot::Instance().screenHeight()) - px.y});
  EXPECT_NEAR(AudioVolumeConstant::effectVolume, 0, 0.01f);
}

}  // namespace
