#pragma once
// The game's own log. Plain lines, lines wrapped in a colour mark-up, and lines tagged with a
// group name, each group keeping one colour for the whole run. Everything but LogError is a
// developer aid: it writes only in developer mode (--dev), and does nothing at all otherwise.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace Util {

class Debug {
 public:
  // The text as it is. Developer mode only.
  static void Log(std::string_view message);
  // "<color=#RRGGBB>" + text + "</color>". Developer mode only.
  static void Log(std::string_view message, const engine::Color& color);
  // "{group} " + text, in the group's colour. A group takes the next palette colour the first
  // time it is used and keeps it; after the thirteenth group the palette starts over.
  // An empty message gives the tag alone. Developer mode only.
  static void Log(std::string_view message, std::string_view groupName);
  // Always written, as a plain line at the ordinary level.
  static void LogError(std::string_view msg);

  // Six upper-case hex digits, red, green, blue: each channel times 255 (single precision),
  // rounded to nearest with halves to even, clamped to 0..255. Alpha is dropped.
  static std::string ColorToHex(const engine::Color& color);

  static constexpr std::size_t kPaletteSize = 13;
  static engine::Color PaletteColor(std::size_t position);  // position from 0, wraps around

  // Test seams: forget every group and the palette, as at program start; look at the state.
  static void ResetForTests();
  static std::size_t PaletteSizeForTests() { return colorList_.size(); }
  static int ColorIndexForTests() { return colorIndex_; }
  static std::optional<engine::Color> GroupColorForTests(const std::string& groupName);

 private:
  static void InitColor();

  static inline int colorIndex_ = 0;
  static inline std::vector<engine::Color> colorList_;
  static inline std::unordered_map<std::string, engine::Color> colorDic_;
};

}  // namespace Util
