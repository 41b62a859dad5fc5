#pragma once
// The game's clocks. Scaled time stands still at time scale 0; unscaled (real) time does not.
// Internally kept in double so that sums over a long run stay exact enough.
namespace engine {

class Time {
 public:
  static float deltaTime() { return static_cast<float>(deltaTime_); }
  static float unscaledDeltaTime() { return static_cast<float>(unscaledDeltaTime_); }
  static float time() { return static_cast<float>(time_); }
  static double timeAsDouble() { return time_; }
  static float unscaledTime() { return static_cast<float>(unscaledTime_); }
  static double unscaledTimeAsDouble() { return unscaledTime_; }
  static float fixedTime() { return static_cast<float>(fixedTime_); }
  static float timeScale() { return timeScale_; }
  static void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  static long long frameCount() { return frameCount_; }
  static int targetFrameRate() { return targetFrameRate_; }
  static void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  static constexpr double kFixedStep = 0.02;

  // Driven by the frame loop only.
  static void BeginFrame(double realDelta);
  static void BeginFixedStep();
  static void EndFixedStep();
  // Tests: back to the state of a fresh run.
  static void Reset();

 private:
  static inline double deltaTime_ = 0, unscaledDeltaTime_ = 0, time_ = 0, unscaledTime_ = 0;
  static inline double fixedTime_ = 0, savedDelta_ = 0;
  static inline float timeScale_ = 1;
  static inline long long frameCount_ = 0;
  static inline int targetFrameRate_ = -1;
};

}  // namespace engine
