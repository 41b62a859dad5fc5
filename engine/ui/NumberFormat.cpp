#include "engine/ui/NumberFormat.h"

#include <cmath>
#include <cstdio>

namespace engine::ui {

std::string FormatNumber(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";  // also for -0
  // %G switches to an exponent exactly when the general format does: below 1E-04 or at
  // 10^precision and above; it drops trailing zeros and writes at least two exponent digits.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7G", value);
  return buf;
}

}  // namespace engine::ui
