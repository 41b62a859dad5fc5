#pragma once
// How numbers are written on screens.
//   floats: the general format with at most seven significant digits
//           (0 -> "0", 2.5 -> "2.5", 1500 -> "1500", 9999999 -> "9999999", 10000000 -> "1E+07");
//   integers: plain decimal.
#include <concepts>
#include <string>

namespace engine::ui {

std::string FormatNumber(double value);
inline std::string FormatNumber(float value) { return FormatNumber(static_cast<double>(value)); }

template <std::integral T>
requires(!std::same_as<T, bool>) std::string FormatNumber(T value) { return std::to_string(value); }

}  // namespace engine::ui
