#pragma once
// A picture of a UI package: a PNG under the resource root, with its natural size.
#include <memory>
#include <string>

namespace engine::ui {

struct Picture {
  std::string name;           // item name in the package ("Area1")
  std::string packageName;    // "Game"
  std::string file;           // path under the resource root without extension ("Sprites/UI/Area1")
  int width = 0, height = 0;  // natural size (design units = picture pixels); 0 when unknown
  // Nine-slice borders in picture pixels (left, top, right, bottom); all 0 = stretch the whole picture.
  int border[4] = {0, 0, 0, 0};
  bool hasBorder() const { return border[0] || border[1] || border[2] || border[3]; }
  std::string url() const { return "ui://" + packageName + "/" + name; }
  // The file on disk: the resource root + "/" + file + ".png".
  std::string FullPath() const;
};
using PicturePtr = std::shared_ptr<const Picture>;

// A picture straight from a PNG under the resource root, outside any package (a sprite asset's
// file shown on the UI): `file` is the resource path without extension ("Sprites/Buff/Bleed").
// Null, with an error naming the file, when it is missing or not a PNG.
PicturePtr PictureFromFile(const std::string& file);

// Width and height from a PNG file's header, without decoding it; false when unreadable.
bool ReadPngSize(const std::string& path, int& width, int& height);

}  // namespace engine::ui
