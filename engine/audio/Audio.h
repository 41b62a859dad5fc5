#pragma once
// The sound device and the mixer channels that audio sources play on.
//
// Audio::Init opens the mixer once (44100 Hz, stereo). Having no audio device is not an error:
// Init returns false, the game says so once (a warning in the log) and every source plays
// silently, its isPlaying following the clip's length on the audio clock (Now), as it would with
// sound. Under --headless (and in a window with --fixed-frames) the audio clock is the frame clock
// and every source, heard or not, ends by it: such a run steps fixed 1/60 s frames, and whatever
// waits for a sound must see it end on the same frame in every run, window or not.
// Each audio source owns one mixer channel, handed out on its first play and given back when the
// source goes; the mixer grows its channel count as more are needed. Main thread only.
#include <functional>

namespace engine {

class Audio {
 public:
  // Opens the mixer. True when a device is open (also when it already was). Failure is logged
  // once as a warning; calling Init again after a failure retries quietly.
  static bool Init();
  // Stops every channel, frees the decoded clips (they decode again on their next play after a
  // later Init) and closes the device. Sources keep their channels.
  static void Shutdown();
  static bool isOpen();

  // Channels handed to sources: the lowest free index, growing the mixer's count as needed.
  static int AcquireChannel();
  // Stops the channel and makes it free for the next source (restoring full volume, no pan).
  static void ReleaseChannel(int channel);
  static int channelsInUse();
  // The channels the mixer has (0 while closed).
  static int mixerChannelCount();

  // Says once per Init/Shutdown cycle that the game plays without sound.
  static void WarnSilentOnce(const char* why);

  // Seconds on the audio clock, which sources' lengths are measured on: the frame clock (Time's
  // unscaled time) when RunSettings::OnFrameClock(), the real clock otherwise. Sound does not stop at
  // time scale 0 on either.
  static double Now();
  // True when the audio clock is the frame clock (RunSettings::OnFrameClock): sources then end by Now() alone,
  // also while the device plays them.
  static bool onFrameClock();
  // Tests: replace the real clock (nullptr restores it). The frame clock is not replaced.
  static void SetClockForTests(std::function<double()> clock);
  // The audio's install: its part of the run reset (RunState::ResetRun) restores the real clock.
  static void Install();
};

}  // namespace engine
