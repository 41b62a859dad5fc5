#pragma once
// Item addresses of UI packages: "ui://Package/Item" (internal to the package loader).
#include <string_view>

namespace engine::ui {

// Splits an address into its package and item names; false when it is not one (both non-empty).
inline bool SplitItemURL(std::string_view url, std::string_view& pkg, std::string_view& item) {
  constexpr std::string_view kScheme = "ui://";
  if (url.substr(0, kScheme.size()) != kScheme) return false;
  url.remove_prefix(kScheme.size());
  auto slash = url.find('/');
  if (slash == std::string_view::npos || slash == 0 || slash + 1 >= url.size()) return false;
  pkg = url.substr(0, slash);
  item = url.substr(slash + 1);
  return true;
}

}  // namespace engine::ui
