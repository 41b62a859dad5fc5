#pragma once
// Easing curves for transitions and tweens: f(0) = 0, f(1) = 1.
#include <optional>
#include <string_view>

namespace engine::ui {

enum class Ease {
  Linear,
  QuadIn, QuadOut, QuadInOut,
  CubicIn, CubicOut, CubicInOut,
  SineIn, SineOut, SineInOut,
  BackIn, BackOut, BackInOut,
  ElasticOut, BounceOut,
};

float EaseValue(Ease ease, float t);
// "linear", "quadOut", ... (case-insensitive); nullopt for an unknown name.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine::ui
