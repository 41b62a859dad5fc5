#pragma once
// Easing curves for tweens: each maps the linear fraction 0..1 to the eased one, with f(0) = 0
// and f(1) = 1 (the Back and Elastic curves overshoot in between). Tweens use OutQuad unless
// told otherwise.
namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

float EaseValue(Ease ease, float t);
// "Linear", "OutQuad", ... (case-insensitive); false for an unknown name.
bool ParseEase(const char* name, Ease& out);

}  // namespace engine
