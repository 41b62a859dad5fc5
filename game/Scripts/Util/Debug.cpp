/*
 * Writes the game's log lines through the engine's log, with optional colour mark-up. A grouped
 * line gets its tag first and then goes through the coloured overload, which wraps it. The palette
 * list, the group map and the next colour index are static, so all callers share them; the list is
 * filled on the first grouped line.
 */
#include "Scripts/Util/Debug.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Log.h"

namespace Util {
namespace {

constexpr engine::Color kPalette[Debug::kPaletteSize] = {
    {0.92f, 0.38f, 0.27f}, {0.9f, 0.54f, 0.15f}, {0.87f, 0.69f, 0.13f}, {0.41f, 0.67f, 0.31f}, {0.22f, 0.43f, 0.85f},
    {0.53f, 0.43f, 0.87f}, {0.5f, 0.25f, 0.25f}, {0.25f, 0.5f, 0.25f},  {0.7f, 0.7f, 0.0f},    {0.7f, 0.0f, 0.5f},
    {0.0f, 0.7f, 0.5f},    {0.7f, 0.0f, 0.7f},   {0.0f, 0.7f, 0.7f},
};

int Channel(float value) {
  // Single precision on purpose: 0.7f * 255 is exactly 178.5 in float and must go to 178.
  float scaled = value * 255.0f;
  // Comes before the clamp, which lets NaN through; converting NaN to an int is undefined.
  if (std::isnan(scaled)) return 0;
  scaled = std::clamp(scaled, 0.0f, 255.0f);
  return static_cast<int>(std::nearbyint(scaled));  // default rounding mode: halves to even
}

}  // namespace

std::string Debug::ColorToHex(const engine::Color& color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(6);
  for (float c : {color.r, color.g, color.b}) {
    int v = Channel(c);
    // High digit first: 0.92 gives 234.6, rounded to 235, which is 14 and 11, so "EB".
    hex.push_back(kDigits[v >> 4]);
    hex.push_back(kDigits[v & 15]);
  }
  return hex;
}

// Position 13 gives entry 0 again.
engine::Color Debug::PaletteColor(std::size_t position) { return kPalette[position % kPaletteSize]; }

void Debug::Log(std::string_view message) {
  if (!engine::Application::isEditor()) return;
  engine::Log::Info(message);
}

void Debug::Log(std::string_view message, const engine::Color& color) {
  if (!engine::Application::isEditor()) return;
  std::string line;
  // The mark-up adds 23 characters, so the reserve covers the whole line.
  line.reserve(message.size() + 24);
  line += "<color=#";
  line += ColorToHex(color);
  line += '>';
  line += message;
  line += "</color>";
  engine::Log::Info(line);
}

void Debug::Log(std::string_view message, std::string_view groupName) {
  if (!engine::Application::isEditor()) return;
  // Must precede the colour choice below, whose remainder by the list's size would divide by zero
  // on an empty list.
  if (colorList_.empty()) InitColor();
  std::string group(groupName);
  auto it = colorDic_.find(group);
  if (it == colorDic_.end()) {
    // Past the thirteenth group the palette starts over rather than running off its end.
    engine::Color c = colorList_[static_cast<std::size_t>(colorIndex_) % colorList_.size()];
    it = colorDic_.emplace(std::move(group), c).first;
    // Advances only for a new group, so repeated lines from a known group use up no colours.
    ++colorIndex_;
  }
  std::string line;
  line.reserve(groupName.size() + message.size() + 3);
  line += '{';
  line += groupName;
  line += "} ";
  line += message;
  Log(line, it->second);
}

// Has no developer-mode check, unlike the Log overloads.
void Debug::LogError(std::string_view msg) { engine::Log::Info(msg); }

void Debug::InitColor() { colorList_.assign(std::begin(kPalette), std::end(kPalette)); }

void Debug::ResetForTests() {
  colorIndex_ = 0;
  colorList_.clear();
  colorDic_.clear();
}

// Looks the group up without adding it, so asking about an unused group takes no palette colour.
std::optional<engine::Color> Debug::GroupColorForTests(const std::string& groupName) {
  auto it = colorDic_.find(groupName);
  if (it == colorDic_.end()) return std::nullopt;
  return it->second;
}

}  // namespace Util
