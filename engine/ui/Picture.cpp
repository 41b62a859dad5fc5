#include "engine/ui/Picture.h"

#include <fstream>

#include "engine/core/RunSettings.h"

namespace engine::ui {

std::string Picture::FullPath() const { return RunSettings::AssetsPath() + "/" + file + ".png"; }

bool ReadPngSize(const std::string& path, int& width, int& height) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  unsigned char h[24];
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
  static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (h[i] != kSig[i]) return false;
  if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return false;
  auto be = [&](int o) {
    return (static_cast<unsigned>(h[o]) << 24) | (static_cast<unsigned>(h[o + 1]) << 16) |
           (static_cast<unsigned>(h[o + 2]) << 8) | static_cast<unsigned>(h[o + 3]);
  };
  unsigned w = be(16), hh = be(20);
  if (w == 0 || hh == 0 || w > 1u << 16 || hh > 1u << 16) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(hh);
  return true;
}

}  // namespace engine::ui
