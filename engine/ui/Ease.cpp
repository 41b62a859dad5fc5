/*
 * Maps linear progress to eased progress and curve names to curves. EaseValue settles the two ends
 * first, so the formulas only see values strictly between 0 and 1, and hands the bounce to a
 * helper. ParseEase folds case and searches a small table. Nothing here keeps state between calls.
 */
#include "engine/ui/Ease.h"

#include <cctype>
#include <cmath>
#include <string>

namespace engine::ui {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

// Four parabolas of one steepness, 7.5625 = 2.75 * 2.75, so the first reaches 1 exactly at t = 1 /
// 2.75. Each later one is shifted to its own low point and raised. For t = 0.5 the second applies:
// t becomes about -0.0455 and the result is 0.0156 + 0.75 = 0.7656.
float BounceOutValue(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}
}  // namespace

float EaseValue(Ease ease, float t) {
  if (t <= 0) return 0;
  // ElasticOut needs this: its formula gives about 1.0005 at t = 1.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::QuadIn: return t * t;
    case Ease::QuadOut: return t * (2 - t);
    case Ease::QuadInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::CubicIn: return t * t * t;
    case Ease::CubicOut: { float u = 1 - t; return 1 - u * u * u; }
    case Ease::CubicInOut: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = 1 - t;
      return 1 - 4 * u * u * u;
    }
    case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
    case Ease::SineOut: return std::sin(t * kPi / 2);
    case Ease::SineInOut: return 0.5f * (1 - std::cos(t * kPi));
    // Dips below 0 before rising: t = 0.5 gives about -0.088, so callers must accept results
    // outside 0..1.
    case Ease::BackIn: return t * t * ((kBack + 1) * t - kBack);
    case Ease::BackOut: { float u = t - 1; return u * u * ((kBack + 1) * u + kBack) + 1; }
    case Ease::BackInOut: {
      float s = kBack * 1.525f;
      float u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
      // The second half runs on u from -1 to 0; at t = 0.5 it starts at 0.5, where the first half
      // ends.
      u -= 2;
      return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    case Ease::ElasticOut:
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::BounceOut: return BounceOutValue(t);
  }
  return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
  // Names here must be lower case, because the input is lowered before the comparison.
  static const struct { const char* name; Ease ease; } kNames[] = {
      {"linear", Ease::Linear},       {"quadin", Ease::QuadIn},       {"quadout", Ease::QuadOut},
      {"quadinout", Ease::QuadInOut}, {"cubicin", Ease::CubicIn},     {"cubicout", Ease::CubicOut},
      {"cubicinout", Ease::CubicInOut}, {"sinein", Ease::SineIn},     {"sineout", Ease::SineOut},
      {"sineinout", Ease::SineInOut}, {"backin", Ease::BackIn},       {"backout", Ease::BackOut},
      {"backinout", Ease::BackInOut}, {"elasticout", Ease::ElasticOut}, {"bounceout", Ease::BounceOut},
  };
  std::string lower;
  // The unsigned char cast matters: tolower is undefined for negative char values.
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& n : kNames)
    if (lower == n.name) return n.ease;
  return std::nullopt;
}

}  // namespace engine::ui
