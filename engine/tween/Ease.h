#pragma once
// The engine's one set of easing curves, for tweens of objects and of the UI and for UI
// transitions: each maps the linear fraction 0..1 to the eased one, with f(0) = 0 and f(1) = 1
// (the Back and Elastic curves overshoot in between). Tweens use OutQuad unless told otherwise.
#include <optional>
#include <string_view>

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

// t outside 0..1 is clamped to it.
float EaseValue(Ease ease, float t);
// An ease by name, case-insensitive, in either word order: "OutQuad" as templates write it,
// "quadOut" as UI packages do ("Linear" / "linear"). nullopt for an unknown name.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
