/*
 * Keeps a material's values by name: the two built-in names go straight to members of their own,
 * while other names are searched for one by one in a list per value type. A setter overwrites the
 * entry it finds or appends a new one, so a name occurs at most once in each list.
 */
#include "engine/render/Material.h"

namespace engine {

void Material::SetFloat(std::string_view name, float value) {
  // Tested before the list, because dissolveValue() reads only the member and would miss a value
  // stored there.
  if (name == kDissolveValue) {
    dissolve_ = value;
    return;
  }
  for (auto& [n, v] : floats_)
    if (n == name) {
      v = value;
      return;
    }
  floats_.emplace_back(std::string(name), value);
}

float Material::GetFloat(std::string_view name) const {
  if (name == kDissolveValue) return dissolve_;
  for (auto& [n, v] : floats_)
    if (n == name) return v;
  return 0;
}

void Material::SetColor(std::string_view name, Color value) {
  if (name == kAddColor) {
    addColor_ = value;
    return;
  }
  for (auto& [n, v] : colors_)
    if (n == name) {
      v = value;
      return;
    }
  colors_.emplace_back(std::string(name), value);
}

Color Material::GetColor(std::string_view name) const {
  if (name == kAddColor) return addColor_;
  for (auto& [n, v] : colors_)
    if (n == name) return v;
  return Color::clear();
}

bool Material::HasProperty(std::string_view name) const {
  if (name == kDissolveValue || name == kAddColor) return true;
  for (auto& [n, v] : floats_)
    if (n == name) return true;
  for (auto& [n, v] : colors_)
    if (n == name) return true;
  return false;
}

}  // namespace engine
