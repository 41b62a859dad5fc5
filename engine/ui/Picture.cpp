/*
 * Locates picture files and reads a PNG's size from its first bytes, which is how PictureFromFile
 * both checks a loose file and fills in its natural size.
 */
#include "engine/ui/Picture.h"

#include <string>

#include "engine/core/SafeFile.h"

#include "engine/core/Log.h"
#include "engine/core/RunSettings.h"

namespace engine::ui {

std::string Picture::FullPath() const { return RunSettings::AssetsPath() + "/" + file + ".png"; }

PicturePtr PictureFromFile(const std::string& file) {
  auto pic = std::make_shared<Picture>();
  pic->name = file;
  pic->file = file;
  if (file.empty() || !ReadPngSize(pic->FullPath(), pic->width, pic->height)) {
    Log::Error("UI: no PNG picture at " + pic->FullPath());
    return nullptr;
  }
  return pic;
}

bool ReadPngSize(const std::string& path, int& width, int& height) {
  std::string head, error;
  // 24 bytes cover the 8-byte signature, the chunk's length and type, and the two 4-byte sizes.
  if (!ReadRegularFile(path, kMaxResourceFileBytes, head, error, 24) || head.size() < 24) return false;
  const auto* h = reinterpret_cast<const unsigned char*>(head.data());
  static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (h[i] != kSig[i]) return false;
  if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return false;
  // PNG stores numbers high byte first: 00 00 01 00 is 256.
  auto be = [&](int o) {
    return (static_cast<unsigned>(h[o]) << 24) | (static_cast<unsigned>(h[o + 1]) << 16) |
           (static_cast<unsigned>(h[o + 2]) << 8) | static_cast<unsigned>(h[o + 3]);
  };
  unsigned w = be(16), hh = be(20);
  // Sizes from 1 to 65536 pass, so the casts to int can't overflow; on failure width and height
  // stay untouched.
  if (w == 0 || hh == 0 || w > 1u << 16 || hh > 1u << 16) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(hh);
  return true;
}

}  // namespace engine::ui
