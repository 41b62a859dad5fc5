/*
 * Maps a linear fraction to an eased one with a formula picked by a switch, and finds a curve by
 * name in a table of spellings. The functions keep no changing state, so calls don't depend on
 * each other. A new curve needs a case in the switch and a row in the name table: without the case
 * it runs linearly, without the row its name is unknown.
 */
#include "engine/tween/Ease.h"

#include <cctype>
#include <cmath>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;
// Sets how far the Back curves overshoot: with this value OutBack peaks at about 1.1, near t =
// 0.58.
constexpr float kBack = 1.70158f;

// Four arcs of one parabola. Each branch shifts t to its arc's lowest point and adds the height
// there, and neighbouring arcs meet at 1. For t = 0.5 the second branch gives 7.5625 * 0.04545^2 +
// 0.75, about 0.766.
float BounceOut(float t) {
  const float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
}  // namespace

float EaseValue(Ease e, float t) {
  // These returns also make the ends exact: the InExpo formula would give 2^-10 at 0, not 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      // The second half mirrors the first about (0.5, 0.5): 0.25 gives 0.125 and 0.75 gives 0.875.
      // The other power curves do the same.
      return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart:
      return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InExpo:
      return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InBack:
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      const float c = kBack * 1.525f;
      // Both halves give 0.5 in the middle whatever c is, so changing the constant opens no gap.
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    case Ease::OutElastic:
      // A sine of period 0.3 around 1, fading as 2^(-10t): about 1.354 at t = 0.15, then 0.875 at
      // t = 0.3.
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::OutBounce:
      return BounceOut(t);
  }
  return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
  // Templates put the direction first ("OutQuad"); UI packages put it last ("quadOut").
  static const struct {
    Ease ease;
    const char* directionFirst;
    const char* directionLast;
  } kNames[] = {
      {Ease::Linear, "Linear", "linear"},
      {Ease::InSine, "InSine", "sineIn"},
      {Ease::OutSine, "OutSine", "sineOut"},
      {Ease::InOutSine, "InOutSine", "sineInOut"},
      {Ease::InQuad, "InQuad", "quadIn"},
      {Ease::OutQuad, "OutQuad", "quadOut"},
      {Ease::InOutQuad, "InOutQuad", "quadInOut"},
      {Ease::InCubic, "InCubic", "cubicIn"},
      {Ease::OutCubic, "OutCubic", "cubicOut"},
      {Ease::InOutCubic, "InOutCubic", "cubicInOut"},
      {Ease::InQuart, "InQuart", "quartIn"},
      {Ease::OutQuart, "OutQuart", "quartOut"},
      {Ease::InOutQuart, "InOutQuart", "quartInOut"},
      {Ease::InExpo, "InExpo", "expoIn"},
      {Ease::OutExpo, "OutExpo", "expoOut"},
      {Ease::InOutExpo, "InOutExpo", "expoInOut"},
      {Ease::InBack, "InBack", "backIn"},
      {Ease::OutBack, "OutBack", "backOut"},
      {Ease::InOutBack, "InOutBack", "backInOut"},
      {Ease::OutElastic, "OutElastic", "elasticOut"},
      {Ease::OutBounce, "OutBounce", "bounceOut"},
  };
  // Equal lengths are checked first, so name[i] stays in range. The casts matter because tolower
  // is undefined for negative char values.
  auto same = [&](const char* n) {
    std::string_view s(n);
    if (s.size() != name.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(name[i])))
        return false;
    return true;
  };
  for (const auto& n : kNames)
    if (same(n.directionFirst) || same(n.directionLast)) return n.ease;
  return std::nullopt;
}

}  // namespace engine
